/*
 * Runs the main window's backup and import commands on a data root on disk, then checks both the
 * files left there and the message boxes shown. A test lays out files, queues its dialog answers,
 * runs the command to its end and reads the dialog log, in that order, because the boxes are
 * answered while the command runs. The fixture supplies the starting folders and the two helpers
 * that queue and run. Failures are staged with file permissions, a file size limit, folders moved
 * aside and a callback that throws. Tests that run several cases share one data root, so a case
 * has to put back or make again what the next one needs.
 */
#include "catalogue/ui/catalogue_page.h"
#include "shell/full_backup.h"
#include "shell/ui/main_window.h"
#include "support/folder_snapshot.h"
#include "support/file_size_limit.h"
#include "support/old_files.h"
#include "support/program_fixture.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <map>

using platform::dialogs::Answer;
using platform::dialogs::Icon;

namespace {

// Starts a test with English texts, empty data folders and one maker with one model file, M1.dat,
// whose seven bytes several tests compare or make fail.
class BackupImportTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        loadEnglishWithDataRoot();
        // mkpath makes the parents too. BACKUP_DATA lies in the data root but is not one of the
        // four folders a backup copies, so the listings below would show it if it were.
        for (const char* folder : {"USER_DATA/1_A", "MODULE_DATA/Maker", "POWER_CONDITIONER_DATA", "FORWARD_DATA",
                                   "BACKUP_DATA/20260101_000000"})
            QDir().mkpath(dataRoot() + "/" + folder);
        writeFile(dataRoot() + "/MODULE_DATA/Maker/M1.dat", "VER.8\r\n");
    }
    // Tests that remove or lock catalogue files call this first, so that the window's own reading
    // of the catalogue is over before the disk is changed.
    shell::FrmMain& mainWindow() { return program().windows.FrmMain.get(); }
    // `answers` go to the messages after the folder.
    void backupInto(const QString& folder, std::initializer_list<Answer> answers)
    {
        // The folder dialog takes the first place in the log: texts().at(0) is its title, and the
        // messages start at 1.
        dialogs().answerFolder(folder);
        for (Answer answer : answers)
            dialogs().answer(answer);
        // The command runs to its end inside this call, so the answers must be queued by now and
        // the log can be read right after.
        asHandler([&] { mainWindow().MnuBackup_Click(); });
    }
    void importFrom(const QString& folder, std::initializer_list<Answer> answers)
    {
        dialogs().answerFolder(folder);
        for (Answer answer : answers)
            dialogs().answer(answer);
        // Which catalogue is imported follows the sheet chosen on SSTab2. Tests that leave the
        // sheet alone import modules.
        asHandler([&] { mainWindow().MnuInport_Click(); });
    }
    // The log must hold an entry, as back() has no meaning on an empty one.
    QString lastMessage() { return dialogs().log().back().text; }
};

} // namespace

TEST_F(BackupImportTest, BackupCopiesTheFourFoldersIntoAStampedFolder)
{
    QDir().mkpath(path("backups"));
    backupInto(path("backups"), {Answer::Ok});
    const QStringList made = QDir(path("backups")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // A fatal check, because made[0] is read next.
    ASSERT_EQ(made.size(), 1);
    // A match is KVT, eight digits, an underscore and six digits, such as KVT20260101_000000. The
    // anchors also rule out the .unfinished ending.
    EXPECT_TRUE(QRegularExpression("^KVT\\d{8}_\\d{6}$").match(made[0]).hasMatch()) << made[0].toStdString();
    // The completion names the backup's folder.
    EXPECT_EQ(lastMessage(), "The backup is complete.\n" + path("backups/" + made[0]));
    const QDir backup(path("backups/" + made[0]));
    // entryList sorts by name, so the expected names stand in alphabetical order, not in the order
    // of copying.
    EXPECT_EQ(backup.entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"FORWARD_DATA", "MODULE_DATA", "POWER_CONDITIONER_DATA", "USER_DATA"}));
    EXPECT_EQ(readFile(backup.filePath("MODULE_DATA/Maker/M1.dat")), "VER.8\r\n");
    // 1_A holds no file here, so this shows that empty folders are copied too.
    EXPECT_TRUE(QDir(backup.filePath("USER_DATA/1_A")).exists());
}

// Missing, a file, or a dead link: named in the error box
// and the closing message; the others are copied. A link
// to a folder counts as that folder.
TEST_F(BackupImportTest, AMissingDataFolderIsNamedAndTheBackupIsNeverTakenForAWholeOne)
{
    // With a file in each of the four folders (MODULE_DATA has M1.dat from SetUp), an empty copy
    // cannot pass for a full one in the snapshots.
    writeOldFile(dataRoot() + "/USER_DATA/1_A/UserData.csv", "name\r\n");
    writeOldFile(dataRoot() + "/POWER_CONDITIONER_DATA/Maker/P1.dat", "1\r\n");
    writeOldFile(dataRoot() + "/FORWARD_DATA/0001_1_01.csv", "1\r\n");
    enum class StandIn { Nothing, File, LinkToNowhere, LinkToTheFolder };
    // Indexed by the value of StandIn, so the two lists must keep the same order.
    const char* const standInNames[] = {"gone", "a file", "a link to nowhere", "a link to the folder"};
    const struct {
        const char* folder;
        StandIn standIn; // what stands at the folder's place
    } cases[] = {
        {"USER_DATA", StandIn::Nothing},
        {"MODULE_DATA", StandIn::Nothing},
        {"POWER_CONDITIONER_DATA", StandIn::Nothing},
        {"FORWARD_DATA", StandIn::Nothing},
        {"FORWARD_DATA", StandIn::File},
        {"USER_DATA", StandIn::LinkToNowhere},
        {"MODULE_DATA", StandIn::LinkToTheFolder},
    };
    const QString cause = program().langText(texts::PathNotFoundCause);
    mainWindow(); // its load would make the catalogue folders again
    // QDir::rename does not make the parent of the new name, so it has to exist beforehand.
    QDir().mkpath(path("aside"));
    // The number n gives each case its own backup folder, so exactly one folder is expected in it.
    for (int n = 0; n < int(std::size(cases)); ++n) {
        const auto& c = cases[n];
        const QString folder = c.folder;
        SCOPED_TRACE(folder.toStdString() + ": " + standInNames[int(c.standIn)]);
        const QString source = dataRoot() + "/" + folder;
        const QString aside = path("aside/" + folder);
        // Moved, not deleted: the contents are needed for the link case and for putting the folder
        // back at the end of the round.
        ASSERT_TRUE(QDir().rename(source, aside));
        if (c.standIn == StandIn::File)
            writeFile(source, "not a folder");
        if (c.standIn == StandIn::LinkToNowhere) {
            // Nothing is ever made at `nowhere`, so the link exists while its target does not.
            ASSERT_TRUE(QFile::link(path("nowhere"), source));
        }
        if (c.standIn == StandIn::LinkToTheFolder) {
            ASSERT_TRUE(QFile::link(aside, source));
        }
        // The link to the moved folder still leads to the real contents, so that case expects a
        // complete backup.
        const bool missing = c.standIn != StandIn::LinkToTheFolder;
        const QString backups = path(QString("backups%1").arg(n));
        QDir().mkpath(backups);
        dialogs().clear();
        dialogs().answerFolder(backups);
        // Queues two answers for a missing folder, one for the error box and one for the closing
        // message, and a single one otherwise.
        for (int box = 0; box <= int(missing); ++box)
            dialogs().answer(Answer::Ok);
        asHandler([&] { mainWindow().MnuBackup_Click(); });

        const QStringList made = QDir(backups).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(made.size(), 1);
        const QString backup = backups + "/" + made[0];
        // Starts from the program's own list and takes out the folder that could not be copied;
        // the rest must match their sources in full.
        QStringList copied = shell::backedUpFolders();
        if (missing)
            copied.removeOne(folder);
        for (const QString& other : copied) {
            EXPECT_EQ(folderSnapshot(backup + "/" + other), folderSnapshot(dataRoot() + "/" + other))
                << other.toStdString();
        }
        // entryList returns sorted names while backedUpFolders has its own order, so the list is
        // sorted before comparing.
        copied.sort();
        // QDir::System makes Qt list dead links as well, so a link to nowhere carried into the
        // backup would show up here.
        EXPECT_EQ(QDir(backup).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  copied);
        if (missing) {
            EXPECT_TRUE(QRegularExpression("^KVT\\d{8}_\\d{6}\\.unfinished$").match(made[0]).hasMatch())
                << made[0].toStdString();
            // The whole log in order: the folder dialog, the error box naming the source path,
            // then the closing message naming the folder and the unfinished backup.
            EXPECT_EQ(dialogs().texts(),
                      (QStringList{program().langText(texts::BackupTitle),
                                   "ERROR No:76 Path not found: " + source + "\n" + cause,
                                   "The backup could not be completed. Some folders were not copied.\n"
                                   "Folders not copied in full: " + folder + "\n"
                                   "Backup folder: " + backup + "\n" + cause}));
            EXPECT_EQ(dialogs().log().at(1).title, "FolCopy");
        } else {
            EXPECT_EQ(dialogs().texts().back(), "The backup is complete.\n" + backup);
        }
        QFile::remove(source);
        // The place must be free for this rename, and the next case starts from the full set of
        // folders.
        ASSERT_TRUE(QDir().rename(aside, source));
    }
}

TEST_F(BackupImportTest, FailedBackupNeverSaysItIsComplete)
{
    // A model file that cannot be read.
    const QString unreadable = dataRoot() + "/MODULE_DATA/Maker/M1.dat";
    mainWindow(); // its catalogue read would tell the file it cannot read
    // With write permission alone the owner can no longer open the file for reading.
    QFile::setPermissions(unreadable, QFile::WriteOwner);
    // The two answers are for the error box about the file and for the closing message.
    backupInto(path(""), {Answer::Ok, Answer::Ok});
    // Given back before the second backup, so that one can fail through its destination alone.
    QFile::setPermissions(unreadable, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(dialogs().texts().at(1).startsWith("ERROR No:70 Permission denied: " + unreadable));
    EXPECT_TRUE(lastMessage().startsWith(program().langText(texts::BackupFailed) + '\n')) << lastMessage().toStdString();
    dialogs().clear();
    // The chosen folder does not exist, so no file is reached and the closing message is the one
    // box to answer.
    backupInto(path("no/such/place"), {Answer::Ok});
    EXPECT_NE(lastMessage(), program().langText(texts::BackupDone));
}

// No empty copies, and no word of a complete backup.
TEST_F(BackupImportTest, BackupOntoAFullDiskSaysWhichFileAndWhy)
{
    QDir().mkpath(path("backups"));
    {
        // The limit lasts until the closing brace, so it covers the command and not the checks.
        // With 3 as the limit, the 7 bytes of M1.dat do not fit.
        const FileSizeLimit full(3);
        backupInto(path("backups"), {Answer::Ok, Answer::Ok});
    }
    const QStringList made = QDir(path("backups")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    // The working name: never taken for a whole one.
    EXPECT_TRUE(QRegularExpression("^KVT\\d{8}_\\d{6}\\.unfinished$").match(made[0]).hasMatch()) << made[0].toStdString();
    const QString backup = path("backups/" + made[0]);
    const QString diskFull = "The disk is full. Free some space on it, then try again.";
    EXPECT_EQ(dialogs().texts(),
              (QStringList{program().langText(texts::BackupTitle),
                           "ERROR No:61 Disk full: " + backup + "/MODULE_DATA/Maker/M1.dat\n" + diskFull,
                           "The backup could not be completed. Some folders were not copied.\n"
                           "Folders not copied in full: MODULE_DATA\n"
                           "Backup folder: " + backup + "\n" + diskFull}));
    // The maker's folder must hold nothing, hidden files included: neither a cut copy of M1.dat
    // nor a temporary.
    EXPECT_EQ(QDir(backup + "/MODULE_DATA/Maker").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{});
}

// The message gives the cause too.
TEST_F(BackupImportTest, FailedBackupNamesTheFoldersLeftOutAndTheBackupFolder)
{
    writeFile(dataRoot() + "/FORWARD_DATA/0001_1_01.csv", "1\r\n");
    // The two files lie in different data folders, so two folder copies fail and two error boxes
    // come up.
    const QStringList unreadable{dataRoot() + "/MODULE_DATA/Maker/M1.dat", dataRoot() + "/FORWARD_DATA/0001_1_01.csv"};
    const QString readOnly = "The disk or folder is read-only, or you are not permitted to change it. "
                             "Check its permissions, then try again.";
    const QString missing = "A folder on this path does not exist. Check that the disk is connected and the folder "
                            "is there.";
    struct Case {
        QString chosen;    // the folder picked for the backup
        int errorBoxes;    // one for each folder whose copy failed
        QString notCopied; // as the message lists them
        QString cause;
    };
    // In the first case two folders fail one by one, with a box for each. In the second there is
    // no place to copy to, so no error box comes, and the closing message lists all four folders.
    const QList<Case> cases{
        {path("backups"), 2, "MODULE_DATA, FORWARD_DATA", readOnly},
        {path("no/such/place"), 0, "USER_DATA, MODULE_DATA, POWER_CONDITIONER_DATA, FORWARD_DATA", missing},
    };
    QDir().mkpath(path("backups"));
    mainWindow(); // its catalogue read would tell the file it cannot read
    // Both files stay unreadable through both cases; the loop at the end of the test gives the
    // permissions back.
    for (const QString& file : unreadable)
        QFile::setPermissions(file, QFile::WriteOwner);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        dialogs().clear();
        dialogs().answerFolder(c.chosen);
        // One answer more than there are error boxes, for the closing message: 2 boxes take 3
        // answers, 0 boxes take 1.
        for (int box = 0; box <= c.errorBoxes; ++box)
            dialogs().answer(Answer::Ok);
        asHandler([&] { mainWindow().MnuBackup_Click(); });
        const QStringList made = QDir(c.chosen).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Where no folder was made, its stamped name cannot be read from the disk. The check then
        // stops at the prefix KVT, which is enough for startsWith.
        const QString target = made.size() == 1 ? c.chosen + "/" + made[0] : c.chosen + "/KVT";
        // The folder dialog and the closing message add two entries to the error boxes, so the
        // cases expect 4 and 2.
        ASSERT_EQ(dialogs().log().size(), std::size_t(c.errorBoxes + 2));
        EXPECT_TRUE(lastMessage().startsWith("The backup could not be completed. Some folders were not copied.\n"
                                             "Folders not copied in full: " + c.notCopied + "\n"
                                             "Backup folder: " + target))
            << lastMessage().toStdString();
        // The cause is the last line of the message, after the path that the check above may know
        // only in part.
        EXPECT_TRUE(lastMessage().endsWith('\n' + c.cause)) << lastMessage().toStdString();
        EXPECT_EQ(dialogs().log().back().icon, Icon::Warning);
    }
    for (const QString& file : unreadable)
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

// A name taken meanwhile stays its owner's; a cut run
// leaves the working name. Copies keep bytes and times,
// links where they lead.
TEST_F(BackupImportTest, BackupTakesItsNameOnlyWhenItIsOnTheDisk)
{
    // A type of the test's own, so the catch below stops nothing but the cut and any other
    // exception still fails the test.
    struct Cut {}; // the run stops, as a kill stops it
    writeOldFile(dataRoot() + "/USER_DATA/1_A/UserData.csv", "name\r\n");
    writeOldFile(dataRoot() + "/USER_DATA/1_A/1_roof/0001_1_01.csv", "1\r\n");
    // The target is relative, so it is looked up from the link's own folder and leads to the
    // UserData.csv beside it.
    ASSERT_TRUE(QFile::link("UserData.csv", dataRoot() + "/USER_DATA/1_A/latest"));
    writeOldFile(dataRoot() + "/FORWARD_DATA/0002_1_01.csv", "2\r\n");
    enum class Midway { Nothing, NameTaken, Cut };
    // Each row gives the conditions of one run, then what must stand on the disk and in the
    // result.
    const struct {
        const char* name;
        bool unreadableModel;
        Midway midway; // after the last folder, before the name is given
        bool finalName;
        QStringList leftOut;
        QString message; // "" for a complete backup
    } cases[] = {
        {"complete", false, Midway::Nothing, true, {}, ""},
        {"a folder failing", true, Midway::Nothing, false, {"MODULE_DATA"},
         "The backup could not be completed. Some folders were not copied.\n"
         "Folders not copied in full: MODULE_DATA\nBackup folder: %1\n"
         "The disk or folder is read-only, or you are not permitted to change it. Check its permissions, then try "
         "again."},
        {"the name taken meanwhile", false, Midway::NameTaken, false, {},
         "The backup is complete, but it could not be given its final name.\nBackup folder: %1\n"
         "A folder of that name was made while the backup ran, and was left as it is."},
        {"cut short before the name", false, Midway::Cut, false, {}, ""},
    };
    const QString model = dataRoot() + "/MODULE_DATA/Maker/M1.dat";
    for (int n = 0; n < int(std::size(cases)); ++n) {
        const auto& c = cases[n];
        SCOPED_TRACE(c.name);
        dialogs().clear();
        // The name is fixed here instead of taken from the clock, so the final name, the working
        // name and the text of the message are known beforehand.
        const QString target = path(QString("backups%1/KVT20260101_000000").arg(n));
        const QString working = target + ".unfinished";
        QDir().mkpath(path(QString("backups%1").arg(n)));
        // copyDataFolders shows the error box for the failed folder but no closing message, so one
        // answer is enough.
        if (c.unreadableModel) {
            dialogs().answer(Answer::Ok);
            QFile::setPermissions(model, QFile::WriteOwner);
        }
        // Acts from step 4 on, when the four folders have been copied but the backup still has its
        // working name.
        const auto midway = [&](int step) {
            if (step < 4)
                return;
            // Writing the file also makes the folder `target`, so the final name is taken just
            // before the backup would get it.
            if (c.midway == Midway::NameTaken)
                writeFile(target + "/mine.txt", "mine");
            if (c.midway == Midway::Cut)
                throw Cut{};
        };
        // Stays empty if the callback throws, which is how the checks below recognise a cut run.
        std::optional<shell::BackupResult> result;
        try {
            result = shell::copyDataFolders(program(), target, midway, [] {});
        } catch (const Cut&) {
        }
        // Placed after the catch so that it also runs after a cut; the next case needs a readable
        // model.
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(result.has_value(), c.midway != Midway::Cut);
        // A backup that did not get its final name must still be found under the working one, with
        // its copies in it.
        const QString standing = c.finalName ? target : working;
        EXPECT_EQ(QFileInfo::exists(working), !c.finalName);
        // The final name also exists in the taken case, but there the folder belongs to someone
        // else.
        EXPECT_EQ(QFileInfo::exists(target), c.finalName || c.midway == Midway::NameTaken);
        for (const QString& folder : shell::backedUpFolders()) {
            if (!c.leftOut.contains(folder)) {
                EXPECT_EQ(folderSnapshot(standing + "/" + folder), folderSnapshot(dataRoot() + "/" + folder))
                    << folder.toStdString();
            }
        }
        // A cut run returns nothing to check, but what it left on the disk has been compared
        // above.
        if (!result)
            continue;
        EXPECT_EQ(result->folder, standing);
        EXPECT_EQ(result->shortfall.folders, c.leftOut);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(result->complete());
            // A complete copy shows no box at this level.
            EXPECT_EQ(dialogs().log().size(), 0u);
        } else {
            EXPECT_FALSE(result->complete());
            // The %1 in the expected text becomes the folder that really stands, here the one
            // ending in .unfinished.
            EXPECT_EQ(shell::backupFailedMessage(program(), *result), c.message.arg(standing));
        }
        if (c.midway == Midway::NameTaken) {
            // The other owner's folder holds its one file and nothing from the backup was mixed
            // into it.
            EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"mine.txt"});
        }
    }
}

TEST_F(BackupImportTest, ImportOntoAFullDiskKeepsTheModelFileAndSaysWhy)
{
    // 7 bytes for the first line and 23 times 3 for the rest make 76. The old file is well over
    // the limit of 3, so an attempt to write it back under the limit would fail as well.
    const QByteArray model = QByteArray("VER.8\r\n") + QByteArray("1\r\n").repeated(23); // 76 bytes
    ASSERT_EQ(model.size(), 76);
    writeFile(dataRoot() + "/MODULE_DATA/Maker/M1.dat", model);
    writeFile(path("other/MODULE_DATA/Maker/M1.dat"), "VER.8\r\nimported\r\n");
    {
        const FileSizeLimit full(3);
        // The last answer is for the error box that ends the import.
        importFrom(path("other/MODULE_DATA"), {Answer::Yes /* merge */, Answer::Yes /* replace */, Answer::Ok});
    }
    EXPECT_EQ(readFile(dataRoot() + "/MODULE_DATA/Maker/M1.dat"), model);
    EXPECT_EQ(lastMessage(), "ERROR No:61 Disk full: " + dataRoot() + "/MODULE_DATA/Maker/M1.dat\n"
                             + program().langText(texts::DiskFullCause));
    EXPECT_FALSE(dialogs().texts().contains(program().langText(texts::ImportDone)));
    // Hidden files are listed too, so a temporary left beside the model would be seen.
    EXPECT_EQ(QDir(dataRoot() + "/MODULE_DATA/Maker").entryList(QDir::Files | QDir::Hidden), QStringList{"M1.dat"});
}

// Removed by hand or unplugged. A data folder that lacks
// only the catalogue folder gets it from the import.
TEST_F(BackupImportTest, CommandsIntoAVanishedDataFolderNameItAndMakeNothing)
{
    writeFile(path("other/MODULE_DATA/NewMaker/N1.dat"), "VER.8\r\n");
    writeFile(path("other/POWER_CONDITIONER_DATA/NewMaker/P1.dat"), "1\r\n");
    QDir().mkpath(path("backups"));
    const QString missing = "ERROR No:76 Path not found: " + dataRoot() + "\n"
        + program().langText(texts::PathNotFoundCause);
    const struct {
        const char* road;
        bool rootGone; // else only the catalogue folder is gone
        int sheet;     // -1 the backup, else the catalogue sheet of the import
        QString catalogue;
    } roads[] = {
        {"backup", true, -1, {}},
        {"module import", true, 0, "MODULE_DATA"},
        {"power conditioner import", true, 1, "POWER_CONDITIONER_DATA"},
        {"module import, the catalogue folder alone gone", false, 0, "MODULE_DATA"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        // An earlier round may have removed the whole data root.
        QDir().mkpath(dataRoot());
        // Done before the removal, because loading the window makes the catalogue folders again.
        // The backup's -1 becomes sheet 0, which has no effect on it.
        asHandler([&] { mainWindow().cataloguePage().SSTab2.setTab(std::max(road.sheet, 0)); });
        QDir(road.rootGone ? dataRoot() : dataRoot() + "/" + road.catalogue).removeRecursively();
        dialogs().clear();
        // One answer is enough on each road: a single error box, or the completion message. With
        // no catalogue folder there is nothing to merge into, so that question does not come.
        if (road.sheet < 0)
            backupInto(path("backups"), {Answer::Ok});
        else
            importFrom(path("other/" + road.catalogue), {Answer::Ok});
        if (road.rootGone) {
            EXPECT_EQ(dialogs().log().back().title, road.sheet < 0 ? "MnuBackup_Click" : "MnuInport_Click");
            EXPECT_EQ(lastMessage(), missing);
            EXPECT_FALSE(QFileInfo::exists(dataRoot()));
            // The backup must not leave even an unfinished folder behind when there is no data
            // root to copy.
            EXPECT_EQ(QDir(path("backups")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
        } else {
            EXPECT_EQ(lastMessage(), program().langText(texts::ImportDone));
            EXPECT_TRUE(QFile::exists(dataRoot() + "/MODULE_DATA/NewMaker/N1.dat"));
        }
    }
}

namespace {

// Empty when there is no folder.
std::map<std::string, std::string> treeOrNothing(const QString& folder)
{
    // A missing folder and an empty one give the same result, which the second round of the next
    // test relies on.
    return QFileInfo(folder).isDir() ? folderSnapshot(folder) : std::map<std::string, std::string>{};
}

} // namespace

// Into the existing catalogue or one it made itself;
// what was there before stays.
TEST_F(BackupImportTest, ImportOntoAFullDiskTakesBackWhatItMade)
{
    writeFile(path("other/MODULE_DATA/Maker/M2.dat"), "ab");                // fits
    writeFile(path("other/MODULE_DATA/NewMaker/N1.dat"), "VER.8\r\nnew\r\n"); // does not
    // Like M2.dat, this file fits under the limit, so the import can have finished files to take
    // back when N1.dat fails.
    writeFile(path("other/MODULE_DATA/NewMaker/N0.dat"), "a");
    const QString catalogue = dataRoot() + "/MODULE_DATA";
    // The order matters: the second round deletes the catalogue that the first one merges into.
    for (const bool catalogueThere : {true, false}) {
        SCOPED_TRACE(catalogueThere ? "merging into the catalogue" : "a catalogue folder the import makes");
        if (!catalogueThere)
            QDir(catalogue).removeRecursively();
        // Taken after the removal, so in the second round it is empty.
        const auto before = treeOrNothing(catalogue);
        dialogs().clear();
        {
            const FileSizeLimit full(3);
            // The merge question comes only when a catalogue is there; both ways end with the Ok
            // for the error box.
            if (catalogueThere)
                importFrom(path("other/MODULE_DATA"), {Answer::Yes /* merge */, Answer::Ok});
            else
                importFrom(path("other/MODULE_DATA"), {Answer::Ok});
        }
        EXPECT_EQ(lastMessage(), "ERROR No:61 Disk full: " + catalogue + "/NewMaker/N1.dat\n"
                                     + program().langText(texts::DiskFullCause));
        // The reader makes a missing one, empty.
        EXPECT_EQ(treeOrNothing(catalogue), before);
        // The list in memory must agree with the disk: NewMaker must not appear in it, and Maker
        // stays if it was there.
        EXPECT_EQ(program().catalogue.ModuleCatalog.makerNames(), catalogueThere ? QStringList{"Maker"} : QStringList{});
    }
}

TEST_F(BackupImportTest, BackupInsideACopiedFolderIsRefused)
{
    // 1_A lies inside USER_DATA, so a backup made there would be part of what it copies.
    backupInto(dataRoot() + "/USER_DATA/1_A", {Answer::Ok});
    EXPECT_EQ(lastMessage(), program().langText(texts::BackupInsideData));
    EXPECT_EQ(QDir(dataRoot() + "/USER_DATA/1_A").entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
}

TEST_F(BackupImportTest, ImportTakesAFolderNamedLikeTheCatalogueInAnyCase)
{
    writeFile(path("other/module_data/NewMaker/N1.dat"), "VER.8\r\n");
    importFrom(path("other/module_data"), {Answer::Yes /* add to the existing catalogue */, Answer::Ok});
    EXPECT_EQ(lastMessage(), program().langText(texts::ImportDone));
    EXPECT_TRUE(QFile::exists(dataRoot() + "/MODULE_DATA/NewMaker/N1.dat"));
    // The new maker shows in the program at once, so the catalogue was read again after the
    // import.
    EXPECT_EQ(program().catalogue.ModuleCatalog.makerNames(), (QStringList{"Maker", "NewMaker"}));
}

TEST_F(BackupImportTest, ImportRefusesOtherNamesAndTheDataRootsOwnFolder)
{
    // Also makes `other`, the second folder tried below.
    QDir().mkpath(path("other/MODULE_DATA_OLD"));
    // The first two folders have the wrong name. The third has the right one but is the catalogue
    // itself, so it is refused with a different text.
    for (const auto& [folder, text] : {std::pair{path("other/MODULE_DATA_OLD"), 731}, std::pair{path("other"), 731},
                                       std::pair{dataRoot() + "/MODULE_DATA", 804}}) {
        importFrom(folder, {Answer::Ok});
        // The log is not cleared between rounds, so the check looks at the newest entry alone.
        EXPECT_EQ(lastMessage(), program().langText(text)) << folder.toStdString();
        EXPECT_EQ(dialogs().log().back().icon, Icon::Warning);
    }
}

TEST_F(BackupImportTest, CancelledImportSaysNothingAndKeepsExistingFiles)
{
    // Has the name of a model already there, so the import has to ask about replacing it.
    writeFile(path("other/MODULE_DATA/Maker/M1.dat"), "imported\r\n");
    // A No to merging ends the command without another box, so no further answer is queued.
    importFrom(path("other/MODULE_DATA"), {Answer::No /* no merge */});
    EXPECT_EQ(dialogs().texts(),
              (QStringList{program().langText(texts::ImportModulesTitle), program().langText(texts::MergeQuestion)}));
    dialogs().clear();
    // A No to replacing does not stop the import: it goes on to its completion message and leaves
    // the existing M1.dat alone.
    importFrom(path("other/MODULE_DATA"), {Answer::Yes, Answer::No /* keep existing files */, Answer::Ok});
    EXPECT_EQ(dialogs().texts(),
              (QStringList{program().langText(texts::ImportModulesTitle), program().langText(texts::MergeQuestion),
                           program().langText(texts::ReplaceQuestion), program().langText(texts::ImportDone)}));
    EXPECT_EQ(readFile(dataRoot() + "/MODULE_DATA/Maker/M1.dat"), "VER.8\r\n");
}

namespace {

// All from before this run.
const QStringList ProgramFiles{"USER_DATA/1_A/UserData.csv", "USER_DATA/1_A/MakerData.csv",
                               "USER_DATA/1_A/1_roof/MeasData.csv", "USER_DATA/1_A/1_roof/Pictures/photo1.jpg",
                               "MODULE_DATA/Maker/SR-250.csv"};
// Endings that a loose rule for temporaries could mistake for the program's own, such as the six
// characters of .a1b2c3.
const QStringList UserFiles{"USER_DATA/1_A/UserData.csv.backup",
                            "USER_DATA/1_A/UserData.csv.2024v1",
                            "USER_DATA/1_A/MakerData.csv.old001",
                            "USER_DATA/1_A/1_roof/MeasData.csv.backup",
                            "USER_DATA/1_A/1_roof/Pictures/photo1.jpg.edited",
                            "USER_DATA/1_A/1_roof/Pictures/photo1.jpg.a1b2c3",
                            "MODULE_DATA/Maker/SR-250.csv.backup"};

} // namespace

// Only temporaries a killed run left are left out.
TEST_F(BackupImportTest, BackupHoldsEveryFileTheUserNamedAndNoTemporaryOfTheProgram)
{
    // Each file holds its own path as its contents, so a copy that lands under a wrong name is
    // noticed.
    for (const QString& name : ProgramFiles + UserFiles)
        writeOldFile(dataRoot() + "/" + name, name.toUtf8());
    // Unlike the user's names, this one has a leading dot, the program's mark before the six
    // characters, and .tmp at the end.
    const QString stale = "USER_DATA/1_A/.UserData.csv.kvt2700-AbC123.tmp";
    writeOldFile(dataRoot() + "/" + stale, "killed half-way");
    QDir().mkpath(path("backups"));
    backupInto(path("backups"), {Answer::Ok});
    const QStringList made = QDir(path("backups")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(lastMessage(), "The backup is complete.\n" + path("backups/" + made[0]));
    const QString backup = path("backups/" + made[0]) + "/";
    for (const QString& name : ProgramFiles + UserFiles)
        EXPECT_EQ(readFile(backup + name), name.toUtf8()) << name.toStdString();
    EXPECT_FALSE(QFileInfo::exists(backup + stale));
    // QDir::Hidden is needed to see names with a leading dot; without it a copied temporary would
    // go unnoticed.
    EXPECT_EQ(QDir(backup + "USER_DATA/1_A").entryList(QDir::Files | QDir::Hidden),
              (QStringList{"MakerData.csv", "MakerData.csv.old001", "UserData.csv", "UserData.csv.2024v1",
                           "UserData.csv.backup"}));
}

// Yes to replacing. The chosen folder's temporaries stay
// out; the catalogue's own stale one is swept.
TEST_F(BackupImportTest, ImportTakesEveryFileTheUserNamedAndKeepsTheOthers)
{
    const QString maker = dataRoot() + "/MODULE_DATA/Maker/";
    const QString chosen = path("other/MODULE_DATA");
    // Two of these names also come with the import and one, .2024v1, exists only here. The
    // contents tell which side a file came from.
    for (const char* name : {"SR-250.csv", "SR-250.csv.backup", "SR-250.csv.2024v1"})
        writeOldFile(maker + name, QByteArray("here: ") + name);
    writeOldFile(maker + ".SR-250.csv.kvt2700-AbC123.tmp", "killed half-way");
    for (const char* name : {"SR-250.csv", "SR-250.csv.backup", "SR-250.csv.a1b2c3"})
        writeOldFile(chosen + "/Maker/" + name, QByteArray("imported: ") + name);
    writeOldFile(chosen + "/Maker/.SR-250.csv.kvt2700-Zz9Yy8.tmp", "killed half-way");

    importFrom(chosen, {Answer::Yes /* merge */, Answer::Yes /* replace */, Answer::Ok});
    EXPECT_EQ(lastMessage(), program().langText(texts::ImportDone));
    // M1.dat comes from SetUp. The list is the union of both sides without either temporary.
    EXPECT_EQ(QDir(maker).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"M1.dat", "SR-250.csv", "SR-250.csv.2024v1", "SR-250.csv.a1b2c3", "SR-250.csv.backup"}));
    EXPECT_EQ(readFile(maker + "SR-250.csv"), "imported: SR-250.csv");
    EXPECT_EQ(readFile(maker + "SR-250.csv.backup"), "imported: SR-250.csv.backup");
    EXPECT_EQ(readFile(maker + "SR-250.csv.a1b2c3"), "imported: SR-250.csv.a1b2c3");
    // Yes to replacing touches only names that the import brings, so this file keeps its contents.
    EXPECT_EQ(readFile(maker + "SR-250.csv.2024v1"), "here: SR-250.csv.2024v1");
}
