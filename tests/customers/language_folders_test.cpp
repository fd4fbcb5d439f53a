#include "customer_page_support.h"

#include <QImage>

namespace {

// Folders named by the language keep working after the language changes: the shipped English
// file is row 0 of the list, the Japanese file row 1.
class LanguageFoldersTest : public CustomerPageTest {
protected:
    void switchLanguage(int row)
    {
        text::LanguageRead(program(), row);
        ASSERT_FALSE(dialogs().pending());
    }
    QString picture(const QString& name)
    {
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
    asHandler([&] { page().CmdPicReg_Click(0); });
    const QString stored = customer + "/1_roof/Pictures/roof.jpg";
    ASSERT_TRUE(QFile::exists(stored));
    ASSERT_EQ(folders(customer), (QStringList{"1_roof", "Documents"}));

    switchLanguage(1);
    ASSERT_EQ(text(540), QString::fromUtf8("写真"));
    asHandler([&] { page().UserListIni(true); });
    open("1");
    EXPECT_EQ(state().WorkHistoryList[0].Picture[0], stored);
    page().TxtIn[2].setText("kana");
    click(0);
    click(11);
    EXPECT_EQ(shellOpened(), QStringList{customer + "/Documents"});
    EXPECT_EQ(folders(customer), (QStringList{"1_roof", "Documents"}));
    EXPECT_EQ(folders(customer + "/1_roof"), QStringList{"Pictures"});
}

TEST_F(LanguageFoldersTest, AFolderOfAnotherLanguageWithADifferentCaseIsTakenAsItIs)
{
    const QString maker = dataRoot() + "/MODULE_DATA/Maker";
    writeFile(maker + "/M1.dat", QByteArray("\r\n").repeated(20));
    writeFile(maker + "/" + QString::fromUtf8("モジュール資料") + "/spec.pdf", "pdf");
    writeFile(maker + "/module DOCUMENTS/old.pdf", "pdf");
    mainWindow();
    mainWindow().cataloguePage().ModuleDataRead();
    program().catalogue.ModuleMakerCur = 0;
    // The loaded language's own name wins when both exist; letter case is as on disk.
    click(17);
    switchLanguage(1);
    click(17);
    EXPECT_EQ(shellOpened(), (QStringList{maker + "/module DOCUMENTS", maker + "/" + QString::fromUtf8("モジュール資料")}));
}
