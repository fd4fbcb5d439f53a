// A failed new-customer save leaves the disk as it was.
#include "customer_page_support.h"

#include "support/file_size_limit.h"
#include "text/core/text_numbers.h"

#include <QDirIterator>
#include <functional>
#include <sys/stat.h>

using platform::dialogs::Answer;

namespace {

// Gives the path of each file and folder below root, hidden ones too, so a leftover temporary file
// would show. The root is cut off, and the list is sorted because the iterator promises no order.
QStringList entriesBelow(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next().mid(root.size());
    entries.sort();
    return entries;
}

void setMode(const QString& path, mode_t mode) { ::chmod(QFile::encodeName(path).constData(), mode); }

class FailedNewCustomerTest : public CustomerPageTest {
protected:
    // Number, name, a history with memo and contractor.
    void typeNewCustomer(const QString& historyName)
    {
        mainWindow();
        click(MainButton::NewCustomer);
        page().TxtIn[0].setText("7");
        page().TxtIn[1].setText("Gamma");
        page().TxtIn[11].setText(historyName);
        page().TxtIn[12].setText("south roof");
        page().TxtCompanyName[0].setText("Builder");
    }
    // Saves without the save-OK window. The result starts as true, so a failed save is seen only
    // if the handler returned false.
    bool save()
    {
        bool saved = true;
        asHandler([&] { saved = page().CmdBtn0_Click(false); });
        return saved;
    }
    // Expects the history name "roof", so it fits only after typeNewCustomer("roof").
    void expectTypedValuesOnPage()
    {
        EXPECT_EQ(page().TxtIn[0].Text(), "7");
        EXPECT_EQ(page().TxtIn[1].Text(), "Gamma");
        EXPECT_EQ(page().TxtIn[11].Text(), "roof");
        EXPECT_EQ(page().TxtIn[12].Text(), "south roof");
        EXPECT_EQ(page().TxtCompanyName[0].Text(), "Builder");
    }
    // The folder name is the typed number and name joined by an underscore.
    QString customer() const { return users() + "/7_Gamma"; }
};

} // namespace

// Each case saves twice with the same typed values: once on the broken disk, then on the mended
// one without typing again. The second save would fail if the first had left a folder or lost a
// value.
TEST_F(FailedNewCustomerTest, AFailedSaveLeavesNothingAndTheNextSaveListsTheCustomer)
{
    struct Case {
        const char* road;
        std::function<void()> arrange;     // the data folder before the save
        std::function<void()> breakDisk;   // run just before the save
        std::function<void()> mendDisk;    // run just after it
    };
    // Optional, so that one case can start and end the limit in separate functions. It is declared
    // outside the cases because their functions refer to it.
    std::optional<FileSizeLimit> fullDisk;
    const Case cases[] = {
        // A fresh data folder: USER_DATA is made too. The
        // limit passes the history, stops the array file.
        {"disk full at the array file, no customer folder yet", [this] { QDir(users()).removeRecursively(); },
         [&] { fullDisk.emplace(200); }, [&] { fullDisk.reset(); }},
        // The documents button made the folder first.
        {"customer folder made earlier, now read-only",
         [this] {
             // The button needs a number and a name for the folder, which is why the values are
             // typed before arrange() runs.
             click(MainButton::CustomerDocuments);
             ASSERT_TRUE(QFileInfo(customer() + "/Documents").isDir());
         },
         [this] { setMode(customer(), 0555); }, [this] { setMode(customer(), 0755); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        typeNewCustomer("roof");
        c.arrange();
        // Taken after arrange(), so a customer folder made by the documents button counts as part
        // of what must remain.
        const QStringList before = entriesBelow(dataRoot());
        dialogs().clear();
        // Only the start of the text is given, because the error number and path depend on the way
        // the disk fails.
        dialogs().answer(Answer::Ok, "ERROR No:");
        c.breakDisk();
        EXPECT_FALSE(save());
        // The disk has to work again before the second save.
        c.mendDisk();
        EXPECT_EQ(entriesBelow(dataRoot()), before);
        expectTypedValuesOnPage();

        dialogs().clear();
        // No answer is queued this time, since a good save has nothing to ask. If it fails, the
        // messages shown are printed.
        ASSERT_TRUE(save()) << asked().join('\n').toStdString();
        EXPECT_TRUE(asked().isEmpty());
        ASSERT_EQ(column(0), QStringList{"7"});
        expectTypedValuesOnPage(); // read back from the files the second save wrote
        // "Builder" has seven characters and the line end two, so nine bytes are the whole first
        // line.
        EXPECT_EQ(readFile(customer() + "/1_roof/ConstructionContractor.csv").left(9), "Builder\r\n");
        // The next case types the same number and name and must not find this customer's folder.
        QDir(users()).removeRecursively();
        QDir().mkpath(users());
    }
}

TEST_F(FailedNewCustomerTest, AHistoryNameTheDiskWouldRefuseIsRefusedBeforeAnyFolderIsMade)
{
    // 254 bytes; "1_" + title is 256, one too many.
    const QString title = QString(84, QChar(0x3042)) + "ab";
    // The character takes three bytes in UTF-8, so 84 of them and "ab" make 252 + 2 = 254. The
    // title alone would fit in the usual 255-byte name; only the page number in front makes it too
    // long.
    ASSERT_EQ(title.toUtf8().size(), 254);
    // Without USER_DATA, a check that came too late would leave at least that folder behind.
    QDir(users()).removeRecursively();
    typeNewCustomer(title);
    const QStringList before = entriesBelow(dataRoot());
    dialogs().answer(Answer::Ok, text(texts::HistoryNameForbiddenCharacter));
    EXPECT_FALSE(save());
    ASSERT_EQ(asked().size(), 1);
    // The message must end with the title in brackets, so the user can tell which name was
    // refused.
    EXPECT_TRUE(asked()[0].endsWith("[" + title + "]")) << asked()[0].toStdString();
    EXPECT_EQ(entriesBelow(dataRoot()), before);
    EXPECT_EQ(page().TxtIn[11].Text(), title);
}
