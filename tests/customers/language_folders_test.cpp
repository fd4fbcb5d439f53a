/*
 * Checks that folders named in one language are found again after a switch to another, and that
 * texts unfit as folder names are replaced before anything is created with them. The first fixture
 * switches languages and makes pictures to register; the second builds on it, spoils three texts
 * of the English file and runs with and without the Japanese file. The tests register pictures and
 * click the folder buttons, then compare the disk with the paths handed to the shell. Answers must
 * be queued before the action that asks, and the language files changed before the list is rebuilt
 * and read.
 */
#include "customer_page_support.h"

#include "text/core/text_numbers.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>

using catalogue::PictureButton;
using platform::dialogs::Answer;

namespace {

// Shipped English is list row 0, Japanese row 1.
class LanguageFoldersTest : public CustomerPageTest {
protected:
    // Reads the texts of the given list row. The assertion ends just this helper, not the calling
    // test, which runs on with the failure recorded.
    void switchLanguage(int row)
    {
        text::LanguageRead(program(), row);
        ASSERT_FALSE(dialogs().pending());
    }
    QString picture(const QString& name)
    {
        // Lies in the home folder, outside the customer's, so the page has to make its own copy.
        const QString path = home() + "/" + name;
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::blue);
        EXPECT_TRUE(image.save(path));
        return path;
    }
};

} // namespace

TEST_F(LanguageFoldersTest, PicturesAndDocumentsMadeInOneLanguageAreFoundInAnother)
{
    storeCustomer("1", "a", {"roof"});
    open("1");
    const QString customer = users() + "/1_a";
    dialogs().answerFile(picture("roof.png"));
    asHandler([&] { page().CmdPicReg_Click(PictureButton::Customer); });
    // The chosen roof.png is stored as roof.jpg in the folder named by the English text.
    const QString stored = customer + "/1_roof/Pictures/roof.jpg";
    ASSERT_TRUE(QFile::exists(stored));
    ASSERT_EQ(folders(customer), (QStringList{"1_roof", "Documents"}));

    switchLanguage(1);
    // Proves that the switch took effect; with the English text still loaded, the checks below
    // would pass without testing anything.
    ASSERT_EQ(text(texts::PicturesFolder), QString::fromUtf8("写真"));
    asHandler([&] { page().UserListIni(true); });
    open("1");
    EXPECT_EQ(state().WorkHistoryList[0].Picture[0], stored);
    page().TxtIn[2].setText("kana");
    click(MainButton::SaveCustomer);
    click(MainButton::CustomerDocuments);
    EXPECT_EQ(shellOpened(), QStringList{customer + "/Documents"});
    // Neither the save nor the button may add a second folder under the Japanese name beside the
    // existing one.
    EXPECT_EQ(folders(customer), (QStringList{"1_roof", "Documents"}));
    EXPECT_EQ(folders(customer + "/1_roof"), QStringList{"Pictures"});
}

TEST_F(LanguageFoldersTest, AFolderOfAnotherLanguageWithADifferentCaseIsTakenAsItIs)
{
    const QString maker = dataRoot() + "/MODULE_DATA/Maker";
    writeFile(maker + "/M1.dat", QByteArray("\r\n").repeated(20));
    writeFile(maker + "/" + QString::fromUtf8("モジュール資料") + "/spec.pdf", "pdf");
    // Both languages' folders exist side by side, the English one in unusual case, so each click
    // has two to choose from.
    writeFile(maker + "/module DOCUMENTS/old.pdf", "pdf");
    mainWindow();
    mainWindow().cataloguePage().ModuleDataRead();
    // Maker is the one folder stored here, so index 0 selects it for the button.
    program().catalogue.ModuleMakerCur = 0;
    // The loaded language's name wins; case as found.
    click(MainButton::ModuleDocuments);
    switchLanguage(1);
    click(MainButton::ModuleDocuments);
    EXPECT_EQ(shellOpened(), (QStringList{maker + "/module DOCUMENTS", maker + "/" + QString::fromUtf8("モジュール資料")}));
}

namespace {

// Texts 520, 521, 540 lead out of their folders.
struct UnusableNamesCase {
    bool japaneseListed;
    QString documents, marker, pictures; // the names used instead
};

class UnusableNamesTest : public LanguageFoldersTest, public ::testing::WithParamInterface<UnusableNamesCase> {
protected:
    // Returns the English file's row.
    int listEnglishWithUnusableNames()
    {
        const QString languages = programFolder() + "/LANGUAGE/";
        // Splitting at \n leaves a \r at the end of a line, which is why the replacement text
        // brings its own.
        QList<QByteArray> lines = readFile(languages + "English.txt").split('\n');
        for (int number : {520, 521, 540})
            lines[number] = "../../../x\r"; // text N is line N + 1
        writeFile(languages + "English.txt", lines.join('\n'));
        if (!GetParam().japaneseListed)
            QFile::remove(languages + "Japanese.txt");
        // The list is rebuilt after both file changes, and the row then looked up by file name,
        // because removing a language can shift the rows.
        text::buildLanguageList(program().lang);
        for (int row = 0; row < int(program().lang.LangList.size()); ++row)
            if (program().lang.LangList[std::size_t(row)].file == "English.txt")
                return row;
        // The caller's ASSERT_GE stops on this before it is used as a row.
        return -1;
    }
    // Every entry named "x" in the temporary folder.
    QStringList escaped()
    {
        QStringList found;
        // Takes in folders, files and hidden entries, as a bad name could end up as a folder or as
        // the marker file.
        QDirIterator it(path(""), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            if (const QString entry = it.next(); QFileInfo(entry).fileName() == "x")
                found << entry;
        return found;
    }
};

} // namespace

TEST_P(UnusableNamesTest, SafeNamesStandInTheUserIsToldOnceAndNothingIsMadeOutside)
{
    const UnusableNamesCase& c = GetParam();
    const int english = listEnglishWithUnusableNames();
    ASSERT_GE(english, 0);
    // One answer for two reads: the second read of the same language must stay silent.
    dialogs().answer(Answer::Ok, "../../../x");
    text::LanguageRead(program(), english);
    text::LanguageRead(program(), english); // the main window reads its captions again
    ASSERT_EQ(asked().size(), 1);
    const QString warning = asked()[0];
    EXPECT_TRUE(warning.startsWith(text(texts::UnusableNames)));
    EXPECT_TRUE(warning.contains(programFolder() + "/LANGUAGE/English.txt"));
    // Each text needs its own line in the warning, for instance 520: "../../../x" → "Documents",
    // and text() must return the same replacement.
    for (const auto& [number, used] : {std::pair{520, c.documents}, {521, c.marker}, {540, c.pictures}}) {
        EXPECT_TRUE(warning.contains(QString::number(number) + ": \"../../../x\" \u2192 \"" + used + "\"")) << number;
        EXPECT_EQ(text(number), used);
    }

    storeCustomer("1", "a", {"roof"});
    open("1");
    const QString customer = users() + "/1_a";
    dialogs().answerFile(picture("roof.png"));
    asHandler([&] { page().CmdPicReg_Click(PictureButton::Customer); });
    click(MainButton::CustomerDocuments);
    EXPECT_EQ(shellOpened(), QStringList{customer + '/' + c.documents});
    // The marker is a file inside the documents folder, so both replaced names are used in one
    // path.
    EXPECT_TRUE(QFileInfo(customer + '/' + c.documents + '/' + c.marker).isFile());
    EXPECT_TRUE(QFileInfo(customer + "/1_roof/" + c.pictures + "/roof.jpg").isFile());
    EXPECT_EQ(escaped(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(LanguageFolders, UnusableNamesTest,
                         ::testing::Values(UnusableNamesCase{true, QString::fromUtf8("資料"),
                                                             QString::fromUtf8("資料.txt"), QString::fromUtf8("写真")},
                                           UnusableNamesCase{false, "Documents", "Documents.txt", "Pictures"}),
                         [](const auto& info) { return info.param.japaneseListed ? "OtherLanguageListed" : "OnlyThisLanguage"; });
