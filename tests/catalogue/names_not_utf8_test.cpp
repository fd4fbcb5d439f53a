// Code page 932 names from a Windows PC: left out,
// told once with how to convert, never renamed.
#include "catalogue_page_support.h"

#include "support/names_by_bytes.h"
#include "text/core/text_numbers.h"

using platform::dialogs::Answer;

TEST_F(CataloguePageTest, NamesNotUtf8AreLeftOutAndToldOncePerCatalogue)
{
    const QByteArray nihon("\x93\xFA\x96\x7B");   // 日本
    const QByteArray roof("\x89\xAE\x8D\xAA.dat"); // 屋根.dat
    writeFile(modules() + "/Sun Works/A-1.dat", moduleBytes("1"));
    // Written by raw bytes, because a QString path would reach the disk as UTF-8 and the name
    // would be a valid one.
    writeFileBytes(pathBytes(modules() + "/Sun Works", roof), moduleBytes("1"));
    makeFolderBytes(pathBytes(modules(), nihon));
    writeFileBytes(pathBytes(modules(), nihon) + "/B-2.dat", moduleBytes("2"));
    writeFile(powCons() + "/Grid Co/P-1.dat", QByteArray("\r\n").repeated(25));

    // The message shows the names decoded from code page 932. The folder is listed once for
    // itself, and B-2.dat inside it gets no entry.
    const QString message = skippedNamesMessage(
        program().langText(texts::NamesNotUtf8),
        {modules() + QString::fromUtf8("/日本"), modules() + QString::fromUtf8("/Sun Works/屋根.dat")},
        program().langText(texts::HowToConvertNames), modules());
    dialogs().answer(Answer::Ok, message);
    mainWindow(); // both catalogues are read as the window loads
    EXPECT_EQ(gridTexts(page().MfgMakerList[0]), QStringList{"Sun Works"});
    clickMaker(0, 1);
    EXPECT_EQ(gridTexts(page().MfgSerialNoList[0]), QStringList{"A-1"});
    // Still one message after a maker was clicked, so showing a maker's models does not tell it
    // again.
    EXPECT_EQ(dialogs().texts(), QStringList{message});

    // Looked up by the same bytes: both names are still on disk as they were.
    EXPECT_TRUE(existsBytes(pathBytes(modules() + "/Sun Works", roof)));
    EXPECT_TRUE(existsBytes(pathBytes(modules(), nihon) + "/B-2.dat"));
    removeTreeBytes(pathBytes(modules() + "/Sun Works", roof));
    removeTreeBytes(pathBytes(modules(), nihon));
}
