/*
 * Runs the file helpers against real files and folders below a root made for the test. The
 * fixture's small builders set up each tree, then a helper is called and its result is compared
 * with what is left on disk and with the dialogs that were logged. Answers to dialogs have to be
 * queued before the call that raises them. Failures surface in different ways: a box plus an error
 * number, zero or false, an empty text, a thrown RuntimeError, or the end of the program.
 */
#include "platform/errors.h"
#include "platform/files/path_map.h"
#include "platform/sys/shell_open.h"
#include "services/file_helpers.h"
#include "support/program_fixture.h"
#include "support/time_zone.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

using namespace services;
using platform::dialogs::Answer;
using platform::dialogs::Buttons;
using platform::dialogs::Icon;

namespace {

// Paths given to make() and folder() are relative to root(), while the helpers under test get full
// paths.
class FileHelpersTest : public ProgramFixture {
protected:
    QString root() const { return path("root"); }
    // Returns the full path, ready to hand to a helper. Parent folders are left to writeFile, so a
    // nested name such as DATA/Memo.txt works without calling folder() first.
    QString make(const QString& relative, const QByteArray& bytes = {})
    {
        const QString file = root() + '/' + relative;
        writeFile(file, bytes);
        return file;
    }
    QString folder(const QString& relative)
    {
        const QString made = root() + '/' + relative;
        QDir().mkpath(made);
        return made;
    }
    void makeReadOnly(const QString& file) { QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup); }
    // Made of folders, so no single name is too long.
    QString pathOfLength(int length)
    {
        // Each pass adds 100 characters while more than 101 are needed, which leaves 2 to 101 for
        // the last part: a slash and at least one letter. With a root of 55 characters and a
        // length of 255, 200 are needed; one pass leaves 100, filled by a slash and 99 letters.
        // The length must exceed the root's by at least 2.
        QString result = root();
        while (length - result.size() > 101)
            result += '/' + QString(99, 'd');
        result += '/' + QString(length - result.size() - 1, 'f');
        return result;
    }
};

TEST_F(FileHelpersTest, GetFileLineGivesLineEndsPlusOne)
{
    // Three CR LF pairs give 4, two give 3 and none gives 1. A CR LF pair counts once, and a line
    // feed alone counts as well.
    const struct {
        const char* name;
        QByteArray bytes;
        std::int32_t line;
    } cases[] = {
        {"three lines with a final line end", "a\r\nb\r\nc\r\n", 4},
        {"three lines without a final line end", "a\r\nb\r\nc", 3},
        {"empty file", "", 1},
        {"lone line feeds", "a\nb\n", 3},
    };
    // The case name doubles as the file name, so names have to differ and be valid in a path.
    for (const auto& c : cases)
        EXPECT_EQ(GetFileLine(program(), make(c.name, c.bytes)), c.line) << c.name;
}

TEST_F(FileHelpersTest, GetFileLineReadsAReadOnlyFileWithoutAQuestion)
{
    const QString file = make("locked.csv", "a\r\nb\r\n");
    makeReadOnly(file);
    EXPECT_EQ(GetFileLine(program(), file), 3);
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(FileHelpersTest, GetFileLineOfAMissingFileShowsErrorBox)
{
    // The box is answered with Ok and the helper then returns 0, a value that no readable file
    // gives, since even an empty one counts as 1.
    dialogs().answer(Answer::Ok, "ERROR No:53 File not found");
    EXPECT_EQ(GetFileLine(program(), root() + "/missing.csv"), 0);
    EXPECT_EQ(dialogs().log().at(0).title, "GetFileLine");
}

// A folder as the file: unreadable even for root.
TEST_F(FileHelpersTest, GetFileLineAsksAgainOnRetryAndEndsOnCancel)
{
    const QString unreadable = folder("busy.csv");
    dialogs().answer(Answer::Retry).answer(Answer::Cancel);
    // Stays false only if GetFileLine does not come back to its caller, which is how Cancel
    // differs from an ordinary error return.
    bool returned = false;
    asHandler([&] {
        GetFileLine(program(), unreadable);
        returned = true;
    });
    EXPECT_TRUE(ended());
    EXPECT_FALSE(returned);
    // One box for the first try and one for the try after Retry; Cancel on the second ends the
    // program.
    ASSERT_EQ(dialogs().log().size(), 2u);
    for (const auto& logged : dialogs().log()) {
        EXPECT_EQ(logged.title, "GetFileLine");
        EXPECT_EQ(logged.buttons, Buttons::RetryCancel);
        EXPECT_EQ(logged.icon, Icon::Question);
    }
}

TEST_F(FileHelpersTest, ExistenceTests)
{
    const QString file = make("DATA/Memo.txt");
    // Names starting with a period exist on disk but are reported by neither check, as file or as
    // folder.
    const QString dotFile = make("DATA/.secret");
    const QString data = root() + "/DATA";
    folder("DATA/.git");
    const QString long255 = pathOfLength(255);
    writeFile(long255, "x");
    const QString long256 = pathOfLength(256);
    writeFile(long256, "x");
    // A folder path of 256 characters. It ends in d where the file long256 ends in f, so both can
    // exist side by side.
    QDir().mkpath(pathOfLength(255) + "d");
    ASSERT_EQ(long255.size(), 255);

    const struct {
        QString path;
        QString file;
        QString folder;
    } cases[] = {
        {file, "Memo.txt", ""},
        {data, "", "DATA"},
        {data + '/', "", "DATA"},
        {dotFile, "", ""},
        {data + "/.git", "", ""},
        {root() + "/nothing", "", ""},
        {"", "", ""},
        {long255, QFileInfo(long255).fileName(), ""},
        {long256, "", ""},
        {long255 + "d", "", ""},
    };
    // Both checks run on each path, so a file must also be no folder and the reverse. A hit gives
    // the bare name, without the path and without a trailing separator.
    for (const auto& c : cases) {
        EXPECT_EQ(FileCheck(c.path), c.file) << c.path.toStdString();
        EXPECT_EQ(FolderCheck(c.path), c.folder) << c.path.toStdString();
    }
}

TEST_F(FileHelpersTest, MkFolMakesParentsAndReportsExistence)
{
    // A plain file in the place of a parent folder, so nothing can be made below it.
    const QString blocker = make("plain-file");
    const struct {
        QString path;
        bool exists;
    } cases[] = {
        {root() + "/a/b/c", true},
        {root() + "/a/b/c/", true},
        {blocker + "/sub", false},
        {pathOfLength(256), false},
    };
    // The order matters: the first case makes a/b/c and the second meets it already there, still
    // giving true. The result tells whether the folder exists afterwards, not whether this call
    // made it.
    for (const auto& c : cases)
        EXPECT_EQ(MkFol(c.path), c.exists) << c.path.toStdString();
    // The path is one character over the limit, and it must be refused rather than made and then
    // reported as false.
    EXPECT_FALSE(QFileInfo::exists(pathOfLength(256)));
}

TEST_F(FileHelpersTest, DlFolDeletesTheTreeButNotWhatALinkPointsTo)
{
    const QString outside = make("outside/keep.txt", "keep");
    make("victim/1_Roof/MeasData.csv", "x");
    // The link leads out of the tree being deleted; following it would take keep.txt along.
    QFile::link(root() + "/outside", root() + "/victim/link");
    EXPECT_EQ(DlFol(program(), root() + "/victim/"), 0);
    EXPECT_FALSE(QFileInfo::exists(root() + "/victim"));
    EXPECT_EQ(readFile(outside), "keep");
}

TEST_F(FileHelpersTest, DlFolRefusesAFolderHoldingAReadOnlyFile)
{
    // A writable file next to the locked one's folder. It must survive too, which shows that the
    // refusal comes before anything is deleted.
    const QString other = make("customer/UserData.csv", "x");
    const QString locked = make("customer/1_Roof/picture.jpg", "x");
    // On POSIX systems a read-only file can still be removed from a writable folder, so the
    // refusal has to come from a check in DlFol itself.
    makeReadOnly(locked);
    dialogs().answer(Answer::Ok, "ERROR No:70 Permission denied");
    EXPECT_EQ(DlFol(program(), root() + "/customer"), 70);
    EXPECT_EQ(dialogs().log().at(0).title, "DlFol");
    EXPECT_TRUE(QFileInfo::exists(locked));
    EXPECT_TRUE(QFileInfo::exists(other));
}

TEST_F(FileHelpersTest, DlFolOfAMissingFolderGivesPathNotFound)
{
    dialogs().answer(Answer::Ok, "ERROR No:76");
    EXPECT_EQ(DlFol(program(), root() + "/missing"), 76);
}

TEST_F(FileHelpersTest, FolCopyFillsTheDestinationItself)
{
    // A and B share UserData.csv, which gets overwritten, while extra.txt exists only in B and
    // must stay: the copy merges and does not replace the folder.
    make("A/UserData.csv", "new");
    make("A/1_Roof/.hidden", "h");
    make("B/UserData.csv", "old");
    make("B/extra.txt", "stays");
    make("elsewhere/secret.txt", "s");
    QFile::link(root() + "/elsewhere", root() + "/A/link");

    EXPECT_TRUE(FolCopy(program(), root() + "/A/", root() + "/B/", true));
    EXPECT_EQ(readFile(root() + "/B/UserData.csv"), "new");
    EXPECT_EQ(readFile(root() + "/B/extra.txt"), "stays");
    EXPECT_EQ(readFile(root() + "/B/1_Roof/.hidden"), "h");
    // The contents of A go straight into B; no folder named A appears inside it.
    EXPECT_FALSE(QFileInfo::exists(root() + "/B/A"));
    // Copied as a link, not as what it points to.
    EXPECT_EQ(QFileInfo(root() + "/B/link").symLinkTarget(), root() + "/elsewhere");
}

TEST_F(FileHelpersTest, FolCopyFailuresShowTheBoxAndReportFalse)
{
    make("A/UserData.csv", "new");
    make("B/UserData.csv", "old");
    // In turn: an existing destination without overwrite, a missing source, and a destination
    // inside its own source, where a copy would run into itself.
    const struct {
        QString source;
        QString destination;
        bool overwrite;
        const char* error;
    } cases[] = {
        {root() + "/A", root() + "/B", false, "ERROR No:58"},
        {root() + "/missing", root() + "/C", true, "ERROR No:76"},
        {root() + "/A", root() + "/A/inside", true, "ERROR No:75"},
    };
    for (const auto& c : cases) {
        // Empties the log, so that at(0) below is the box of this case and not of the one before.
        dialogs().clear();
        dialogs().answer(Answer::Ok, c.error);
        EXPECT_FALSE(FolCopy(program(), c.source, c.destination, c.overwrite)) << c.error;
        EXPECT_EQ(dialogs().log().at(0).title, "FolCopy");
    }
    // The refused copies left no trace: B keeps its old text, and no folder was begun inside A.
    EXPECT_EQ(readFile(root() + "/B/UserData.csv"), "old");
    EXPECT_FALSE(QFileInfo::exists(root() + "/A/inside"));
}

TEST_F(FileHelpersTest, FileTimeGetShowsJapanTimeInEveryZone)
{
    const QString file = make("QTA.MOT", "S0");
    QFile handle(file);
    ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
    // 20:30:05 UTC plus nine hours is 05:30:05 on the next day, so the expected text also crosses
    // into a new year. setFileTime needs the file open.
    ASSERT_TRUE(handle.setFileTime(QDateTime(QDate(2023, 12, 31), QTime(20, 30, 5), QTimeZone::utc()),
                                   QFileDevice::FileModificationTime));
    handle.close();
    // Tokyo, New York, UTC, Auckland (summer time on that date).
    for (const char* zone : {"JST-9", "EST5EDT,M3.2.0,M11.1.0", "UTC0", "NZST-12NZDT,M9.5.0,M4.1.0/3"}) {
        // Lives for one pass of the loop, so each zone is tried by itself. In these POSIX zone
        // texts the sign is reversed: JST-9 is nine hours ahead of UTC.
        const ScopedTimeZone inZone(zone);
        EXPECT_EQ(FileTimeGet(file), "2024/01/01 05:30:05") << zone;
    }
    EXPECT_EQ(FileTimeGet(root() + "/missing"), "");
}

TEST_F(FileHelpersTest, SubFolderExistsIgnoresLetterCase)
{
    folder("X/USER_DATA");
    // A file, not a folder. The name matches apart from its case, so the false below is due to its
    // kind alone.
    make("X/module_data");
    EXPECT_TRUE(SubFolderExists(root() + "/X", "user_data"));
    EXPECT_FALSE(SubFolderExists(root() + "/X", "MODULE_DATA"));
    // A missing parent folder is thrown as error 76 and not returned as false, so callers can tell
    // it from a missing subfolder.
    try {
        SubFolderExists(root() + "/missing", "user_data");
        ADD_FAILURE() << "a missing folder is the caller's fault to handle";
    } catch (const platform::RuntimeError& error) {
        EXPECT_EQ(error.number(), 76);
    }
}

TEST_F(FileHelpersTest, RunSubSystemOpensOnlyExistingFiles)
{
    auto opener = std::make_unique<platform::sys::RecordingShellOpen>();
    // Taken before the move, which leaves opener empty. The object itself lives on in
    // program().runtime, so the reference stays valid.
    auto& opened = opener->opened;
    program().runtime.shellOpen = std::move(opener);
    const QString photo = make("photo.jpg", "x");
    RunSubSystem(program(), "");
    RunSubSystem(program(), root() + "/missing.jpg");
    RunSubSystem(program(), photo);
    // One entry in all: the empty path and the missing file were dropped before reaching the
    // opener.
    EXPECT_EQ(opened, QStringList{photo});
}

TEST_F(FileHelpersTest, ProgramPathsReachTheHelpersThroughTheMap)
{
    // The map places drive C: at the home folder and turns backslashes into slashes. Drive Q:
    // leads to no place where a folder can be made, so MkFol gives false.
    const platform::files::PathMap map(system());
    ASSERT_TRUE(MkFol(map.toNative(u"C:\\DURID_ERAZ\\KVL_SOFTWARE\\USER_DATA")));
    EXPECT_EQ(FolderCheck(home() + "/DURID_ERAZ/KVL_SOFTWARE/USER_DATA"), "USER_DATA");
    EXPECT_FALSE(MkFol(map.toNative(u"Q:\\NoSuchDrive")));
}

} // namespace
