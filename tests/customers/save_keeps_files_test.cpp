// A save writes all or leaves every file as it was.
#include "customer_page_support.h"

#include "platform/files/cp932.h"
#include "support/file_size_limit.h"
#include "support/old_files.h"
#include "support/read_only_folders.h"
#include "text/core/text_numbers.h"

#include <QDirIterator>
#include <QFileInfo>
#include <map>

using platform::dialogs::Answer;

namespace {

// Every entry below `root`, with each file's bytes.
std::map<QString, QByteArray> treeOf(const QString& root)
{
    std::map<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Folders get a fixed word in place of bytes, so an empty folder that was added or left
        // behind also makes two trees differ.
        tree[path.mid(root.size())] = QFileInfo(path).isFile() ? readFile(path) : QByteArray("<folder>");
    }
    return tree;
}

// Each test opens customer 1 "Alpha", edits it on the page, saves under some hindrance and
// compares treeOf() from before and after. expectAlphaOpens then shows that the files are not only
// the same but still load.
class SaveKeepsFilesTest : public CustomerPageTest {
protected:
    // Open on its first page.
    void openAlpha()
    {
        storeCustomer("1", "Alpha", {"roof"});
        open("1");
    }
    bool save()
    {
        // Starts as true, so a handler that gives no result is not taken for a refused save.
        bool saved = true;
        asHandler([&] { saved = page().CmdBtn0_Click(true); });
        return saved;
    }
    // Opens from its files as they were stored.
    void expectAlphaOpens()
    {
        asHandler([&] { page().UserListIni(true); });
        open("1");
        EXPECT_EQ(page().TxtIn[1].Text(), "Alpha");
        EXPECT_EQ(page().TxtIn[11].Text(), "roof");
    }
};

} // namespace

TEST_F(SaveKeepsFilesTest, ARefusedSaveAfterARenameLeavesEveryFileAsItWas)
{
    // Each case adds one reason to refuse on top of the same rename from Alpha to Gamma.
    struct Case {
        const char* road;
        std::function<void()> arrange;
        int refusal;
        QString subject; // what the warning names, when it names something
    };
    const Case cases[] = {
        {"a history named on another page with no folder name",
         [this] {
             // Alpha has one history, so page 2 is the new page. Stepping back puts the bad name
             // out of sight, and the save has to find it all the same.
             asHandler([&] { page().CmdScl_Click(customers::CustomerPage::NextPage); });
             page().TxtIn[11].setText("x:y");
             asHandler([&] { page().CmdScl_Click(customers::CustomerPage::PreviousPage); });
         },
         texts::HistoryNameForbiddenCharacter, "x:y"},
        {"the new name taken", [this] { storeCustomer("1", "Gamma"); }, texts::FolderExists, {}},
        {"a damaged customer file",
         [this] { state().DamagedFiles.insert(customers::damagedFileKey(-1, "MakerData.csv")); },
         texts::DamagedFile, {}},
        {"an address code page 932 cannot hold",
         [this] { page().TxtIn[5].setText(QString::fromUtf8("M\u00FCllerstra\u00DFe 1")); },
         texts::UnwritableText, "Address"},
        {"a contractor code page 932 cannot hold",
         [this] { page().TxtCompanyCharge[2].setText(QString::fromUtf8("caf\u00E9")); }, texts::UnwritableText,
         "Person in charge 3 (Page 1)"},
        {"a memo that code page 932 would give back changed",
         [this] { page().TxtIn[12].setText(QString::fromUtf8("Inverter \u00A3120")); }, texts::UnwritableText,
         "Memo (Page 1)"},
        {"a memo on the new page without a history name",
         [this] {
             // The memo box on show is page 2, and the warning names it with a no-break space
             // before the number.
             asHandler([&] { page().CmdScl_Click(customers::CustomerPage::NextPage); });
             page().TxtIn[12].setText("typed on the new page");
         },
         texts::UnnamedHistoryWithMemo, "Page\u00A02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        openAlpha();
        // Saving this would turn the folder "1_Alpha" into "1_Gamma". A check made only after the
        // rename would leave the folder moved, which the comparison below would show.
        page().TxtIn[1].setText("Gamma");
        c.arrange();
        // Taken after arrange(), because the case with the name taken stores a second customer,
        // and that folder must stay as well.
        const auto before = treeOf(users());
        dialogs().clear();
        dialogs().answer(Answer::Ok, text(c.refusal));
        EXPECT_FALSE(save());
        EXPECT_EQ(treeOf(users()), before);
        ASSERT_EQ(asked().size(), 1);
        // Cases without a subject are checked by the refusal text alone, through the answer queued
        // for it.
        if (!c.subject.isEmpty()) {
            EXPECT_TRUE(asked()[0].endsWith("[" + c.subject + "]")) << asked()[0].toStdString();
        }
        EXPECT_EQ(page().TxtIn[1].Text(), "Gamma"); // the edits stay on the page
        // The box shows the new name while the record still holds the stored one, which is the
        // name of the folder on disk.
        EXPECT_EQ(state().CurUser.Name, "Alpha");
        dialogs().clear();
        expectAlphaOpens();
        // The next case stores Alpha again and needs an empty folder, without the Gamma that one
        // of the cases stored.
        QDir(users()).removeRecursively();
        QDir().mkpath(users());
        state().DamagedFiles.clear();
    }
}

// Free text to the Windows program, however written.
TEST_F(SaveKeepsFilesTest, ARegistrationDateIsStoredAsTyped)
{
    // Japanese year, era year, hyphens, full-width digits with middle dots, and a month 13 with
    // day 45: none is converted, reordered or turned down.
    for (const char* date : {"2024\u5E744\u67081\u65E5", "\u4EE4\u548C6\u5E744\u67081\u65E5", "2024-04-01",
                             "\uFF12\uFF10\uFF12\uFF14\u30FB\uFF10\uFF14\u30FB\uFF10\uFF11", "25/13/45"}) {
        const QString typed = QString::fromUtf8(date);
        SCOPED_TRACE(typed.toStdString());
        openAlpha();
        page().TxtIn[9].setText(typed);
        dialogs().clear();
        EXPECT_TRUE(save()) << asked().join('|').toStdString();
        // Checked twice: through the reader, and as raw code page 932 bytes, so a spelling that
        // only this reader could turn back would fail.
        EXPECT_EQ(customers::readUserFile(users() + "/1_Alpha").user.RegDate, typed);
        EXPECT_TRUE(readFile(users() + "/1_Alpha/UserData.csv").contains(platform::files::encodeCp932(typed)));
        QDir(users()).removeRecursively();
        QDir().mkpath(users());
    }
}

TEST_F(SaveKeepsFilesTest, AFullDiskPutsBackTheFolderAndEveryFileWritten)
{
    // The limit stops the array file, after the history.
    struct Case {
        // failLate picks the limit: 0 stops the very first write, while a limit just under the
        // size of MakerData.csv lets the smaller history files through first.
        const char* road;
        bool newCustomer;
        bool failLate;
    };
    for (const Case& c : {Case{"rename, first write fails", false, false},
                          Case{"rename, fails after the history's files", false, true},
                          Case{"new customer", true, false}}) {
        SCOPED_TRACE(c.road);
        if (c.newCustomer) {
            // Nothing is stored in this case, so putting back means that no folder at all is left
            // for the new customer.
            mainWindow();
            click(MainButton::NewCustomer);
            page().TxtIn[0].setText("1");
            page().TxtIn[11].setText("roof");
        } else {
            openAlpha();
            page().TxtIn[12].setText("a memo written before the failure");
            // An unchanged file is not written again.
            state().CurArray.PmMaxText = "12.3";
        }
        page().TxtIn[1].setText("Gamma");
        const auto before = treeOf(users());
        // Read before the save, while the file still has its stored size. A new customer has no
        // such file, and its case uses the limit 0 anyway.
        const qint64 makerSize = c.newCustomer ? 0 : QFileInfo(users() + "/1_Alpha/MakerData.csv").size();
        dialogs().clear();
        dialogs().answer(Answer::Ok, "ERROR No:61 Disk full");
        {
            // The limit holds to the end of this block, so the save has to put everything back
            // while it is still in force. The checks after the block run without it.
            const FileSizeLimit disk(c.failLate ? makerSize - 1 : 0);
            EXPECT_FALSE(save());
        }
        EXPECT_EQ(treeOf(users()), before);
        EXPECT_EQ(page().TxtIn[1].Text(), "Gamma");
        // For a new customer there is nothing stored to open.
        if (!c.newCustomer)
            expectAlphaOpens();
        QDir(users()).removeRecursively();
        QDir().mkpath(users());
    }
}

// Not told as in use; every file written goes back.
TEST_F(SaveKeepsFilesTest, ARenameInAReadOnlyCustomersFolderSaysItIsReadOnly)
{
    openAlpha();
    page().TxtIn[1].setText("Gamma");
    // Gives the save a history file to write besides the rename, so there is something to put back
    // when the rename fails.
    page().TxtIn[12].setText("a memo written before the failure");
    const auto before = treeOf(users());
    dialogs().clear();
    dialogs().answer(Answer::Ok, "ERROR No:70");
    {
        // Renaming a customer's folder changes an entry of the folder above it, so write
        // permission is needed on users() and not just on "1_Alpha".
        const ReadOnlyFolders readOnly({users()});
        EXPECT_FALSE(save());
    }
    ASSERT_EQ(asked().size(), 1);
    // The message has to give the folder that refused and the cause from the language's own list,
    // not the number alone.
    EXPECT_EQ(asked()[0], "ERROR No:70 Permission denied: " + users() + "\n"
                              + program().dialogs().language().faultCauses.at(platform::error::PermissionDenied));
    EXPECT_EQ(treeOf(users()), before);
    EXPECT_EQ(page().TxtIn[1].Text(), "Gamma");
    expectAlphaOpens();
}

// Only a temporary a killed run left is swept.
TEST_F(SaveKeepsFilesTest, FilesTheUserPutBesideTheCustomersStayThroughASave)
{
    const QString alpha = users() + "/1_Alpha/";
    // From an earlier run, before this run lists it.
    const QString stale = alpha + ".UserData.csv.kvt2700-AbC123.tmp";
    writeOldFile(stale, "killed half-way");
    openAlpha();
    // Names chosen close to the save's own: stored file names with something added, and one ending
    // in six characters much like the tail of a temporary. A sweep going by a loose pattern would
    // take some of them.
    const QStringList userFiles{"UserData.csv.backup",        "UserData.csv.2024v1",
                                "MakerData.csv.old001",       "1_roof/MeasData.csv.backup",
                                "1_roof/Pictures/photo1.jpg", "1_roof/Pictures/photo1.jpg.edited",
                                "1_roof/Pictures/photo1.jpg.a1b2c3"};
    for (const QString& name : userFiles)
        writeOldFile(alpha + name, "the user's " + name.toUtf8());
    const auto before = treeOf(users());

    // A real change, so that the save writes files and does not pass just because it had nothing
    // to do.
    page().TxtIn[12].setText("a memo written now");
    ASSERT_TRUE(save());
    for (const QString& name : userFiles)
        EXPECT_EQ(readFile(alpha + name), "the user's " + name.toUtf8()) << name.toStdString();
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_NE(treeOf(users()), before); // the save did write
    expectAlphaOpens();
}
