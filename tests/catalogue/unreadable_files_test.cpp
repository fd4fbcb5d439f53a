// Pipes and dead links: never waited on.
#include "catalogue_page_support.h"

#include "support/folder_snapshot.h"
#include "support/unreadable_files.h"
#include "text/core/text_numbers.h"

using platform::dialogs::Answer;

// Opening a pipe that has no writer would block, so the file's kind has to be known before it is
// opened. One maker holds a plain file, a link to a plain file and three that cannot be read.
TEST_F(CataloguePageTest, UnreadableModelFilesAreNamedAndTheRestIsRead)
{
    const QString elsewhere = path("elsewhere");
    const QString maker = modules() + "/Sun Works";
    writeFile(maker + "/A-1.dat", moduleBytes("1"));
    // A link to a regular file is followed and read like the file itself, so B-2 appears in the
    // list below.
    makeStanding(Standing::LinkToFile, maker + "/B-2.dat", elsewhere, moduleBytes("2"));
    const struct {
        const char* name;
        Standing standing;
    } unreadable[] = {{"/C-3.dat", Standing::Pipe}, {"/D-4.dat", Standing::LinkToPipe}, {"/E-5.dat", Standing::LinkNowhere}};
    QStringList entries;
    for (const auto& file : unreadable) {
        makeStanding(file.standing, maker + file.name, elsewhere);
        entries << unreadableEntry(maker + file.name, file.standing, program().langText(texts::NotARegularFile),
                                   program().langText(texts::CannotBeRead));
    }
    writeFile(powCons() + "/Grid Co/P-1.dat", QByteArray("\r\n").repeated(25));
    makeStanding(Standing::Pipe, powCons() + "/Grid Co/P-2.dat", elsewhere);
    // Taken after all files are in place and compared at the end: reading and reporting may not
    // change the data folder or the link targets.
    const auto before = std::pair(folderSnapshot(dataRoot()), folderSnapshot(elsewhere));

    const QString modulesTold = unreadableFilesMessage(program().langText(texts::FilesNotRead), entries);
    // The power conditioner catalogue gets its own message. Its one entry is a pipe, so the
    // wording for files that cannot be read is left empty.
    const QString powConsTold = unreadableFilesMessage(
        program().langText(texts::FilesNotRead),
        {unreadableEntry(powCons() + "/Grid Co/P-2.dat", Standing::Pipe, program().langText(texts::NotARegularFile), {})});
    // Answers are used in this order, modules first.
    dialogs().answer(Answer::Ok, modulesTold).answer(Answer::Ok, powConsTold);
    mainWindow(); // both catalogues are read as the window loads
    clickMaker(0, 1);
    EXPECT_EQ(gridTexts(page().MfgSerialNoList[0]), (QStringList{"A-1", "B-2"}));
    EXPECT_EQ(dialogs().texts(), (QStringList{modulesTold, powConsTold}));
    EXPECT_EQ(std::pair(folderSnapshot(dataRoot()), folderSnapshot(elsewhere)), before);
}
