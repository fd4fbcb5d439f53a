#include "platform/files/cp932.h"
#include "platform/files/file_fault.h"
#include "platform/files/folder_tree.h"
#include "platform/files/listing.h"
#include "platform/files/path_map.h"
#include "platform/files/replacing_write.h"
#include "platform/files/text_file.h"
#include "support/file_size_limit.h"
#include "support/names_by_bytes.h"
#include "support/old_files.h"
#include "support/program_fixture.h"
#include "support/read_only_folders.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>


using namespace platform::files;

namespace {

struct Cp932Case {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

TEST(Cp932, FilesRoundTripByteForByte)
{
    const Cp932Case cases[] = {
        {"circled digit", "\x87\x40\r\n", {QString(QChar(0x2460))}},
        {"fullwidth tilde", "\x81\x60\r\n", {QString(QChar(0xFF5E))}},
        {"backslash stays a backslash", "C:\\DATA\\A\r\n", {"C:\\DATA\\A"}},
        {"0x5C as a trail byte", "\x95\x5C\r\n", {QString(QChar(0x8868))}},
        {"memo of several lines", "Memo\r\n\x83\x81\x83\x82\r\n\r\nend\r\n",
         {"Memo", QString(QChar(0x30E1)) + QChar(0x30E2), "", "end"}},
    };
    QTemporaryDir dir;
    for (const Cp932Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString in = dir.filePath("in.txt"), out = dir.filePath("out.txt");
        writeFile(in, c.bytes);
        const TextRead read = textLinesOf(readFile(in));
        EXPECT_TRUE(read.validEncoding);
        EXPECT_EQ(read.lines, c.lines);
        ASSERT_TRUE(writeTextLines(out, read.lines));
        EXPECT_EQ(readFile(out), c.bytes);
    }
}

TEST(Cp932, InvalidBytesBecomeReplacementCharacters)
{
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"\x81", QString(QChar(0xFFFD))},
        {"a\x81\x20" "b", QString("a") + QChar(0xFFFD) + " b"},
        {"\x87\x40\x82", QString(QChar(0x2460)) + QChar(0xFFFD)},
    };
    for (const auto& c : cases) {
        bool ok = true;
        EXPECT_EQ(decodeCp932(c.bytes, &ok), c.text) << c.bytes.toHex().toStdString();
        EXPECT_FALSE(ok);
    }
}

TEST(Cp932, CharactersOutsideTheCodePageAreFlagged)
{
    EXPECT_TRUE(fitsCp932(QString(QChar(0x2460)) + QChar(0xFF5E) + "\\~"));
    const QString emoji = QString::fromUtf8("a\xF0\x9F\x98\x80" "b");
    bool ok = true;
    EXPECT_EQ(encodeCp932(emoji, &ok), "a?b");
    EXPECT_FALSE(ok);
    EXPECT_FALSE(fitsCp932(emoji));
}

// iconv's CP932 writes some characters as others' bytes,
// which would read back changed.
TEST(Cp932, TextIsAcceptedOnlyWhenItReadsBackAsTyped)
{
    const struct {
        const char* name;
        QString text;
        bool accepted;
    } cases[] = {
        {"pound sign, written as the full-width one", QString::fromUtf8("\u00A3 5"), false},
        {"cent sign, written as the full-width one", QString::fromUtf8("\u00A2"), false},
        {"not sign, written as the full-width one", QString::fromUtf8("\u00AC"), false},
        {"yen sign, written as a backslash", QString::fromUtf8("\u00A5" "100"), false},
        {"overline, written as a tilde", QString::fromUtf8("\u203E"), false},
        {"double vertical line, written as parallel to", QString::fromUtf8("\u2016"), false},
        {"parallel to", QString::fromUtf8("\u2225"), true},
        {"minus sign, written as the full-width hyphen-minus", QString::fromUtf8("\u2212" "5"), false},
        {"full-width hyphen-minus", QString::fromUtf8("\uFF0D"), true},
        {"em dash, written as the horizontal bar", QString::fromUtf8("\u2014"), false},
        {"horizontal bar", QString::fromUtf8("\u2015"), true},
        {"wave dash, written as the full-width tilde", QString::fromUtf8("\u301C"), false},
        {"full-width tilde", QString::fromUtf8("\uFF5E"), true},
        {"full-width pound sign", QString::fromUtf8("\uFFE1"), true},
        {"accented letter", QString::fromUtf8("caf\u00E9"), false},
        {"emoji", QString::fromUtf8("a\xF0\x9F\x98\x80"), false},
        {"plain Japanese", QString::fromUtf8("\u5C4B\u6839\u306E\u70B9\u691C\u3001\u30D1\u30CD\u30EB"), true},
        {"circled digit", QString::fromUtf8("\u2460"), true},
        {"backslash", "C:\\DATA", true},
        {"plain ASCII", "Roof 2, east ~ west", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitsCp932(c.text), c.accepted);
        bool ok = !c.accepted;
        const QByteArray bytes = encodeCp932(c.text, &ok);
        EXPECT_EQ(ok, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(decodeCp932(bytes), c.text);
        }
    }
}

TEST(TextFile, LineEndsAreCountedAsTheyAreSplit)
{
    const struct {
        QByteArray text;
        QStringList lines;
        qint64 lineEnds;
    } cases[] = {
        {"", {}, 0},
        {"a\r\nb\r\n", {"a", "b"}, 2},
        {"a\r\nb", {"a", "b"}, 1},
        {"a\nb\n", {"a", "b"}, 2}, // lone LF
        {"a\rb", {"a", "b"}, 1},   // lone CR
        {"a\r\r\nb", {"a", "", "b"}, 2},
        {"\r\n\r\n", {"", ""}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(splitLines(QString::fromLatin1(c.text)), c.lines);
        QBuffer buffer;
        buffer.setData(c.text);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(countLineEnds(buffer), c.lineEnds);
    }
}

// Joined with CR LF, the lines are the bytes again.
TEST(TextFile, SplittingAtCrLfOnlyKeepsLoneLineEnds)
{
    const struct {
        QByteArray bytes;
        QList<QByteArray> lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc\r\n\r\nd", {"a\rb\nc", "", "d"}},
        {"\r\r\n", {"\r"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::files::splitCrLfLines(c.bytes), c.lines) << c.bytes.toStdString();
}

TEST(TextFile, CrLfSplitAcrossReadsCountsOnce)
{
    QByteArray text(64 * 1024 - 1, 'x');
    text += "\r\n";
    QBuffer buffer(&text);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_EQ(countLineEnds(buffer), 1);
}

TEST(TextFile, FailedWriteLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("UserData.csv");
    writeFile(path, "old\r\n");
    // Past Qt's buffer, and within (only the flush fails).
    for (int lines : {2000, 200}) {
        {
            // Out of room part-way, as on a full disk.
            const FileSizeLimit limit(4096);
            EXPECT_FALSE(writeTextLines(path, QStringList(lines, QString(40, 'x')))) << lines;
        }
        EXPECT_EQ(readFile(path), "old\r\n") << lines;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"UserData.csv"});
    }

    ASSERT_TRUE(writeTextLines(path, {"new"}));
    EXPECT_EQ(readFile(path), "new\r\n");
}

TEST(TextFile, WriteIntoReadOnlyFolderFailsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    writeFile(path, "old\r\n");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(writeTextLines(path, {"new"}));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readFile(path), "old\r\n");
}

TEST(FileFault, ErrnoTellsTheClassicNumber)
{
    const std::pair<int, int> cases[] = {{ENOSPC, 61}, {EDQUOT, 61}, {EFBIG, 61},  {EROFS, 70},  {EACCES, 70},
                                         {EPERM, 70},  {ENOENT, 76}, {ENOTDIR, 76}, {EIO, 75}, {0, 75}};
    for (const auto& [value, number] : cases)
        EXPECT_EQ(faultNumber(value), number) << value;
}

TEST(FileFault, AFailedWriteTellsWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.csv");
    writeFile(path, "old\r\n");
    {
        const FileSizeLimit full(2);
        const FileResult written = writeBytesAtomically(path, "new\r\n");
        ASSERT_FALSE(written);
        EXPECT_EQ(written.number(), 61);
    }
    {
        const ReadOnlyFolders readOnly({dir.path()});
        const FileResult written = writeBytesAtomically(path, "new\r\n");
        ASSERT_FALSE(written);
        EXPECT_EQ(written.number(), 70);
        EXPECT_EQ(makeFolders(dir.filePath("new/inner")), 70);
    }
    const FileResult written = writeBytesAtomically(dir.filePath("none/a.csv"), "new\r\n");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.number(), 76);
    EXPECT_EQ(readFile(path), "old\r\n");
    EXPECT_EQ(makeFolders(dir.filePath("new/inner")), 0);
    EXPECT_TRUE(QFileInfo(dir.filePath("new/inner")).isDir());
}

TEST(FolderTree, ACopyOntoAFullDiskKeepsTheTargetAndNamesIt)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("from/Maker/M1.dat"), QByteArray("imported\r\n"));
    writeFile(dir.filePath("to/Maker/M1.dat"), QByteArray("old model\r\n"));
    try {
        const FileSizeLimit full(3);
        copyFolderTree(dir.filePath("from"), dir.filePath("to"), ExistingFiles::Replace);
        ADD_FAILURE() << "the copy said nothing";
    } catch (const platform::RuntimeError& error) {
        EXPECT_EQ(error.number(), 61);
        EXPECT_EQ(error.description(), "Disk full: " + dir.filePath("to/Maker/M1.dat"));
    }
    EXPECT_EQ(readFile(dir.filePath("to/Maker/M1.dat")), "old model\r\n");
    EXPECT_EQ(QDir(dir.filePath("to/Maker")).entryList(QDir::Files | QDir::Hidden), QStringList{"M1.dat"});
}

// Writes sweep, and copies skip, only own temporaries.
// One under a day old may be a write in progress
// (here or elsewhere) and stays.
TEST(OwnTemporaries, OnlyTheProgramsOwnAreSweptOrLeftOut)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("history");
    const QStringList users{"MeasData.csv",
                            "MeasData.csv.YnnRPL", // as earlier builds named their temporaries
                            "MeasData.csv.a1B2c3",
                            "MeasData.csv.backup",
                            "MeasData.csv.old",
                            ".MeasData.csv.YnnRPL",
                            ".MeasData.csv.kvt2700-AbC12.tmp",
                            ".MeasData.csv.kvt2700-AbC1-3.tmp",
                            "MeasData.csv.kvt2700-AbC123.tmp",
                            ".MeasData.csv.kvt2700-AbC123.tmp.csv",
                            "UserData.csv.YnnRPL"};
    for (const QString& name : users)
        writeOldFile(folder + "/" + name, name.toUtf8());
    const QString othersStale = ".UserData.csv.kvt2700-Zz9Yy8.tmp";
    const QString inProgress = ".MeasData.csv.kvt2700-QbTzWk.tmp";
    writeOldFile(folder + "/" + othersStale, "killed half-way");
    const struct {
        QString name;
        int hoursBack;
        bool stays;
    } marked[] = {
        {inProgress, 0, true},
        {".MeasData.csv.kvt2700-Other2.tmp", 2, true},
        {".MeasData.csv.kvt2700-Days02.tmp", 48, false},
        {".MeasData.csv.kvt2700-AbC123.tmp", 7 * 24, false}, // an earlier run killed half-way
    };
    QStringList staying;
    for (const auto& m : marked) {
        writeFile(folder + "/" + m.name, "in progress");
        QFile file(folder + "/" + m.name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * m.hoursBack),
                                     QFileDevice::FileModificationTime));
        if (m.stays)
            staying.append(m.name);
    }

    auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };
    auto namesIn = [&](const QString& path) { return sorted(QDir(path).entryList(QDir::Files | QDir::Hidden)); };
    QTemporaryDir copied;
    copyFolderTree(folder, copied.path(), ExistingFiles::Refuse);
    EXPECT_EQ(namesIn(copied.path()), sorted(users));
    for (const QString& name : users)
        EXPECT_EQ(readFile(copied.filePath(name)), name.toUtf8()) << name.toStdString();

    // A copy meets a file only where one it carries stands.
    QTemporaryDir meeting;
    writeFile(meeting.filePath(inProgress), "");
    EXPECT_FALSE(copyWouldMeetFiles(folder, meeting.path()));
    writeFile(meeting.filePath("MeasData.csv.a1B2c3"), "");
    EXPECT_TRUE(copyWouldMeetFiles(folder, meeting.path()));

    ASSERT_TRUE(writeBytesAtomically(folder + "/MeasData.csv", "new\r\n"));
    EXPECT_EQ(namesIn(folder), sorted(users + staying));
    EXPECT_EQ(readFile(folder + "/MeasData.csv"), "new\r\n");
    for (const QString& name : users.mid(1))
        EXPECT_EQ(readFile(folder + "/" + name), name.toUtf8()) << name.toStdString();
}

// Hidden from every listing; two writes never share one.
TEST(ReplacingWrite, TheTemporaryIsHiddenAndCarriesTheMarker)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("UserData.csv");
    writeFile(path, "old\r\n");
    ReplacingWrite first(path), second(path);
    ASSERT_TRUE(first.open());
    ASSERT_TRUE(second.open());
    const QStringList temporaries = QDir(dir.path()).entryList({".UserData.csv.kvt2700-*.tmp"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(temporaries.size(), 2);
    for (const QString& name : temporaries)
        EXPECT_TRUE(QRegularExpression("^\\.UserData\\.csv\\.kvt2700-[A-Za-z0-9]{6}\\.tmp$").match(name).hasMatch())
            << name.toStdString();
    for (const char* pattern : {"*", "*.csv", "*.tmp", "*.csv*"})
        EXPECT_FALSE(listNames(dir.path(), pattern, EntryKind::Files).contains(temporaries[0])) << pattern;
    ASSERT_TRUE(first.write("first\r\n") && first.commit());
    ASSERT_TRUE(second.write("second\r\n") && second.commit());
    EXPECT_EQ(readFile(path), "second\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"UserData.csv"});
}

// Cut between characters; a stale one is still swept and
// left out of copies.
TEST(OwnTemporaries, ALongNameShortensItsOwnPartAndKeepsTheMarker)
{
    const QString kana(QChar(0x3042)); // 3 bytes in UTF-8
    const struct {
        QString name;
        QString ownPart; // 255 bytes less 20 for the dot and marker
    } cases[] = {
        {QString(251, 'a') + ".csv", QString(235, 'a')},
        {kana.repeated(83) + ".csv", kana.repeated(78)},
        {QString(231, 'b') + ".csv", QString(231, 'b') + ".csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.size());
        QTemporaryDir dir;
        const QString path = dir.filePath(c.name);
        // There before this run first lists the folder.
        const QString stale = "." + c.ownPart + ".kvt2700-AbC123.tmp";
        writeOldFile(dir.filePath(stale), "killed half-way");
        writeFile(path, "first\r\n");

        QTemporaryDir copied;
        copyFolderTree(dir.path(), copied.path(), ExistingFiles::Refuse);
        EXPECT_EQ(QDir(copied.path()).entryList(QDir::Files | QDir::Hidden), QStringList{c.name});

        ASSERT_TRUE(writeBytesAtomically(path, "second\r\n"));
        EXPECT_EQ(readFile(path), "second\r\n");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{c.name});
    }
}

// A new file gets 0666 less the umask.
TEST(ReplacingWrite, ModesAreKept)
{
    QTemporaryDir dir;
    const mode_t savedMask = ::umask(022);
    const struct {
        const char* name;
        std::optional<QFile::Permissions> before;
        QFile::Permissions after;
    } cases[] = {
        {"new", std::nullopt, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther},
        {"private", QFile::ReadOwner | QFile::WriteOwner, QFile::ReadOwner | QFile::WriteOwner},
        {"group writes", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        if (c.before) {
            writeFile(path, "old");
            QFile::setPermissions(path, *c.before);
        }
        ASSERT_TRUE(writeBytesAtomically(path, "new")) << c.name;
        EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), c.after)
            << c.name;
    }
    ::umask(savedMask);
}

TEST(Listing, NamesInWindowsOrderWithHiddenLeftOut)
{
    QTemporaryDir dir;
    for (const char* name : {"b.txt", "a2.TXT", "A.txt", "_x.txt", ".hidden.txt", "c.csv", "README"})
        writeFile(dir.filePath(name), "");
    QDir(dir.path()).mkdir("Sub.txt");
    QDir(dir.path()).mkdir(".git");

    const struct {
        const char* pattern;
        EntryKind kind;
        QStringList names;
    } cases[] = {
        {"*.txt", EntryKind::Files, {"A.txt", "a2.TXT", "b.txt", "_x.txt"}},
        {"*.TXT", EntryKind::Folders, {"Sub.txt"}},
        {"*.txt", EntryKind::Both, {"A.txt", "a2.TXT", "b.txt", "Sub.txt", "_x.txt"}},
        {"?.*", EntryKind::Files, {"A.txt", "b.txt", "c.csv"}},
        {"*.*", EntryKind::Files, {"A.txt", "a2.TXT", "b.txt", "c.csv", "README", "_x.txt"}},
        {"*.dat", EntryKind::Both, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listNames(dir.path(), c.pattern, c.kind), c.names) << c.pattern;
    EXPECT_TRUE(listNames(dir.filePath("missing"), "*", EntryKind::Both).isEmpty());
    EXPECT_TRUE(listNames("", "*", EntryKind::Both).isEmpty());
}

// Windows copies keep cp932 bytes, which no decoded name opens;
// they come back untouched where their cp932 reading matches.
TEST(Listing, NamesThatAreNotUtf8AreSkippedAndToldWithTheirCodePage932Reading)
{
    QTemporaryDir dir;
    const QByteArray yamada("\x8E\x52\x93\x63"); // 山田
    const QByteArray roof("\x89\xAE\x8D\xAA");   // 屋根
    const QByteArray memo("\x83\x81\x83\x82");   // メモ
    makeFolderBytes(pathBytes(dir.path(), "2_" + yamada));
    makeFolderBytes(pathBytes(dir.path(), "1_Alpha"));
    for (const QByteArray& file : {QByteArray("3_") + roof + ".dat", memo + ".txt", QByteArray("4_plain.dat")})
        writeFileBytes(pathBytes(dir.path(), file), {});

    const struct {
        const char* pattern;
        EntryKind kind;
        QStringList names;
        QList<QByteArray> skipped;
        QStringList readable;
    } cases[] = {
        {"*_*", EntryKind::Folders, {"1_Alpha"}, {"2_" + yamada}, {dir.path() + QString::fromUtf8("/2_山田")}},
        {"*_*", EntryKind::Files, {"4_plain.dat"}, {"3_" + roof + ".dat"}, {dir.path() + QString::fromUtf8("/3_屋根.dat")}},
        {"*.txt", EntryKind::Both, {}, {memo + ".txt"}, {dir.path() + QString::fromUtf8("/メモ.txt")}},
        {"?_??*", EntryKind::Both, {"1_Alpha", "4_plain.dat"}, {"2_" + yamada, "3_" + roof + ".dat"},
         {dir.path() + QString::fromUtf8("/2_山田"), dir.path() + QString::fromUtf8("/3_屋根.dat")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const Listing listing = listFolder(dir.path(), c.pattern, c.kind);
        EXPECT_EQ(listing.names, c.names);
        QList<QByteArray> bytes;
        QStringList readable;
        for (const SkippedName& skipped : listing.skipped) {
            bytes << skipped.bytes;
            readable << skipped.readable();
            EXPECT_EQ(skipped.folder, dir.path());
        }
        EXPECT_EQ(bytes, c.skipped);
        EXPECT_EQ(readable, c.readable);
    }
    // Nothing was renamed.
    for (const QByteArray& name : {"2_" + yamada, "3_" + roof + ".dat", memo + ".txt"}) {
        EXPECT_TRUE(existsBytes(pathBytes(dir.path(), name))) << name.toHex().constData();
        removeTreeBytes(pathBytes(dir.path(), name));
    }
}

TEST(Listing, MeasurementFilePattern)
{
    // Pieced together so no "??-" reads as a trigraph.
    const QString pattern = QString("??????_??????_????") + "-" + "??" + "-" + "??.csv";
    const struct {
        const char* name;
        bool matches;
    } cases[] = {
        {"240131_235959_0001-02-03.csv", true},
        {"240131_235959_0001-02-03.CSV", true},
        {"240131_235959_0001-02-3.csv", false},
        {"240131_235959_0001-02-03.csv.bak", false},
        {"MeasData.csv", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchesPattern(QString(c.name), pattern), c.matches) << c.name;
}

TEST(PathMap, WindowsPathsLandInHomeAndCache)
{
    const PathMap map("/home/u/", "/home/u/.cache/Orvanta/KVT-2700");
    const struct {
        const char* program;
        const char* native;
    } cases[] = {
        {"C:\\DURID_ERAZ\\KVL_SOFTWARE", "/home/u/DURID_ERAZ/KVL_SOFTWARE"},
        {"c:\\QTA.MOT", "/home/u/QTA.MOT"},
        {"C:\\", "/home/u/"},
        {"C:", "/home/u"},
        {"C:\\ProgramData\\tmp.bmp", "/home/u/.cache/Orvanta/KVT-2700/tmp.bmp"},
        {"C:\\programdata\\", "/home/u/.cache/Orvanta/KVT-2700/"},
        {"C:\\ProgramDataX\\a", "/home/u/ProgramDataX/a"},
        {"D:\\B\\", ""},
        {"/home/u/data/USER_DATA", "/home/u/data/USER_DATA"},
        {"USER_DATA\\0001_Name", "USER_DATA/0001_Name"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.toNative(QString(c.program)), QString(c.native)) << c.program;
}

TEST(PathMap, JoinKeepsOneSeparatorBetweenParts)
{
    EXPECT_EQ(joinPath({u"/data", u"USER_DATA", u"0001_A"}), "/data/USER_DATA/0001_A");
    EXPECT_EQ(joinPath({u"/data/", u"\\USER_DATA\\"}), "/data/USER_DATA/");
    EXPECT_EQ(joinPath({u"/data", u"1_Roof\\MeasData.csv"}), "/data/1_Roof/MeasData.csv");
    EXPECT_EQ(joinPath({u"/data", u""}), "/data");
}

TEST(PathMap, LimitIsTwoHundredFiftySixCharacters)
{
    EXPECT_TRUE(withinPathLimit(QString(255, 'a')));
    EXPECT_FALSE(withinPathLimit(QString(256, 'a')));
}

} // namespace
