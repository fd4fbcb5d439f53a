// Each write keeps only names of files still there.
#include "received/core/point_names.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using received::PointNames;

// A and C differ in the date alone, so one can stand for the other's new name. By name they sort
// A, B, C, the order in which stored lines are expected.
const QString A = "250630_100100_0001-01-01.csv";
const QString B = "250630_100200_0001-01-02.csv";
const QString C = "250701_100100_0001-01-01.csv";

TEST(PointNames, EachLineNamesOneMeasurementFile)
{
    // Neither the first nor the last comma can be taken as the separator:
    // "25,630_100100_0001-01-01.csv,N" has one inside the file name, and "East, 2," has two inside
    // the point name. The split that fits both is the comma right after ".csv". Ending in ".csv"
    // is not enough to be kept, as MeasData.csv shows.
    const struct {
        const char* what;
        QByteArray bytes;
        PointNames names;
    } cases[] = {
        {"one line", "250630_100100_0001-01-01.csv,West\r\n", {{A, "West"}}},
        {"no final line end, LF and CR", "250630_100100_0001-01-01.csv,W\n250630_100200_0001-01-02.csv,E\r250701_100100_0001-01-01.csv,S",
         {{A, "W"}, {B, "E"}, {C, "S"}}},
        {"commas in the name", "250630_100100_0001-01-01.csv,East, 2,\r\n", {{A, "East, 2,"}}},
        {"a comma in the file name", "25,630_100100_0001-01-01.csv,N\r\n", {{"25,630_100100_0001-01-01.csv", "N"}}},
        {"code page 932", "250630_100100_0001-01-01.csv,\x90\xbc\x91\xa4\r\n", {{A, QString::fromUtf8("西側")}}},
        {"empty name", "250630_100100_0001-01-01.csv,\r\n", {}},
        {"no measurement file", "MeasData.csv,x\r\n250630_100100_0001-01-01.csv.bak,y\r\n,z\r\nWest\r\n", {}},
        {"a line not code page 932 costs itself only", "250630_100100_0001-01-01.csv,\x82\r\n250630_100200_0001-01-02.csv,E\r\n",
         {{B, "E"}}},
        {"the later of two", "250630_100100_0001-01-01.csv,W\r\n250630_100100_0001-01-01.csv,E\r\n", {{A, "E"}}},
        {"blank lines", "\r\n\r\n250630_100100_0001-01-01.csv,W\r\n\r\n", {{A, "W"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(received::parsePointNames(c.bytes), c.names);
    }
    // A line break inside a name would start a new line in the file. CR and LF become one space
    // apiece, so "a\r\nb" is written as "a", two spaces, "b".
    EXPECT_EQ(received::pointNameLines({{A, "a\r\nb"}, {B, "x"}}), (QStringList{A + ",a  b", B + ",x"}));
}

class PointNamesFolder : public ::testing::Test {
protected:
    // A and B exist before each test and C does not, which decides whose names survive a write.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        for (const QString& name : {A, B})
            writeFile(path(name), "VER,8.6\r\n");
    }
    QString folder() const { return dir_.path(); }
    QString path(const QString& name) const { return folder() + '/' + name; }
    QByteArray stored() const { return readBack(received::pointNamesPath(folder())); }

    // The "(none)" text keeps a file that can't be opened apart from an empty one, so a test
    // expecting "" also proves that the file is there.
    static QByteArray readBack(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    QTemporaryDir dir_;
    // Lies outside the names folder, so a link's target survives when that folder is emptied
    // between cases.
    QTemporaryDir outside_;
};

TEST_F(PointNamesFolder, EveryWriteKeepsTheNamesOfTheFilesThere)
{
    // Nothing to keep: no file is made.
    EXPECT_TRUE(received::storePointName(folder(), {A}, ""));
    // Succeeds with no names file present, and must not create one.
    EXPECT_TRUE(received::dropVanishedPointNames(folder()));
    EXPECT_EQ(stored(), "(none)");

    // B is stored before A, yet A's line comes first below: lines follow the file names, not the
    // order of typing.
    ASSERT_TRUE(received::storePointName(folder(), {B}, "East"));
    ASSERT_TRUE(received::storePointName(folder(), {A}, QString::fromUtf8("西側")));
    EXPECT_EQ(stored(), A.toLatin1() + ",\x90\xbc\x91\xa4\r\n" + B.toLatin1() + ",East\r\n");
    EXPECT_EQ(received::readPointNames(folder()), (PointNames{{A, QString::fromUtf8("西側")}, {B, "East"}}));

    // A about to become C: both keep it until A is gone.
    ASSERT_TRUE(received::storePointName(folder(), {A, C}, QString::fromUtf8("西側")));
    EXPECT_EQ(received::readPointNames(folder()),
              (PointNames{{A, QString::fromUtf8("西側")}, {B, "East"}, {C, QString::fromUtf8("西側")}}));
    // This is the order a rename needs: store the name under both files, rename, then drop what
    // vanished. Storing for C after the rename instead would leave a moment in which the
    // measurement has no name.
    ASSERT_TRUE(QFile::rename(path(A), path(C)));
    ASSERT_TRUE(received::dropVanishedPointNames(folder()));
    EXPECT_EQ(received::readPointNames(folder()), (PointNames{{B, "East"}, {C, QString::fromUtf8("西側")}}));

    // C gone: dropped at the next write, as cleared names.
    QFile::remove(path(C));
    // Clearing B rewrites the file, and that write also loses C, whose file is gone. The names
    // file itself stays, with no bytes in it.
    ASSERT_TRUE(received::storePointName(folder(), {B}, ""));
    EXPECT_EQ(stored(), "");

    ASSERT_TRUE(received::storePointName(folder(), {B}, "East"));
    QFile::remove(path(B));
    // Here the drop has something to remove, so it writes without a name being stored.
    ASSERT_TRUE(received::dropVanishedPointNames(folder()));
    EXPECT_EQ(stored(), "");
}

// Readable lines are carried into a fresh file; a file
// merely odd keeps its usable lines in place.
TEST_F(PointNamesFolder, ADamagedFileIsSetAsideWholeAndNeverWrittenOver)
{
    const QString file = received::pointNamesPath(folder());
    const QByteArray good = A.toLatin1() + ",West\r\n";
    // The bytes are copied into the returned function because the parameter is gone by the time a
    // case runs. The path is held by reference and outlives the table.
    const auto asFile = [&](const QByteArray& bytes) { return [&, bytes] { writeFile(file, bytes); }; };
    const struct {
        const char* what;
        std::function<void()> make;
        // A damaged file yields no names to a plain read. What could be rescued from it is
        // reported apart, in carried, and becomes current once the file is set aside.
        bool damaged;
        PointNames names;
        PointNames carried = {};
    } cases[] = {
        {"missing", [] {}, false, {}},
        {"empty", asFile(""), false, {}},
        {"blank lines", asFile("\r\n\n"), false, {}},
        {"a line for no file among good ones", asFile("MeasData.csv,x\r\n" + good), false, {{A, "West"}}},
        {"a junk line among good ones", asFile("\xff\xfe,,\r\n" + good), true, {}, {{A, "West"}}},
        {"a line not code page 932 among code page 932 ones",
         asFile(B.toLatin1() + ",\x82\r\n" + A.toLatin1() + ",\x90\xbc\x91\xa4\r\n"), true, {},
         {{A, QString::fromUtf8("西側")}}},
        // 北 fails as code page 932; 東側 decodes wrongly.
        {"saved as UTF-8",
         asFile(good + B.toLatin1() + ",\xe5\x8c\x97\r\n" + C.toLatin1() + ",\xe6\x9d\xb1\xe5\x81\xb4\r\n"), true, {},
         {{A, "West"}}},
        // The mark is the file's, not its first line's; it marks UTF-8.
        {"saved as UTF-8 with a byte order mark", asFile("\xef\xbb\xbf" + good), true, {}, {{A, "West"}}},
        {"saved as UTF-8 with a byte order mark, a later line not code page 932",
         asFile("\xef\xbb\xbf" + good + B.toLatin1() + ",\xe5\x8c\x97\r\n"), true, {}, {{A, "West"}}},
        {"junk bytes", asFile("\x81\r\n\xff\xfe,,,\r\n250630_100100_0001-01-01.csv\r\n"), true, {}},
        {"zero bytes", asFile(QByteArray(4096, '\0')), true, {}},
        {"not code page 932", asFile("250630_100100_0001-01-01.csv,\x82\r\n"), true, {}},
        {"a name for no file only", asFile("MeasData.csv,x\r\n"), true, {}},
        {"as large as taken", asFile(good.repeated(int(received::MaxPointNamesBytes / good.size()))), false, {{A, "West"}}},
        {"too large", [&] {
             // The content starts out good, so the size alone makes this case damaged: one byte
             // over the limit, and not even the readable first line is carried.
             writeFile(file, good);
             QFile grown(file);
             ASSERT_TRUE(grown.resize(received::MaxPointNamesBytes + 1)); // sparse: no time spent
         }, true, {}},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(file)); }, true, {}},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); }, true, {}},
        {"a link to good names elsewhere", [&] {
             // The names behind the link are readable, but the link itself counts as damage and
             // nothing is carried from it.
             writeFile(outside_.path() + "/names.csv", good);
             ASSERT_TRUE(QFile::link(outside_.path() + "/names.csv", file));
         }, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh folder, since the one before may have left a pipe, a
        // folder or set-aside files under the same names.
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        for (const QString& name : {A, B})
            writeFile(path(name), "VER,8.6\r\n");
        c.make();
        // The System filter is needed to list the named pipe. The same listing later shows that
        // reading and refused writes add or remove nothing.
        const QStringList before = QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        const QFileInfo damaged(file);
        // Only a plain file is read here: opening the pipe would wait for a writer, and isFile()
        // follows links. For the other kinds the array stays null, which skips the byte comparison
        // at the end.
        const QByteArray damagedBytes = damaged.isFile() && !damaged.isSymLink() ? readBack(file) : QByteArray();
        const received::PointNamesRead read = received::readPointNamesFile(folder());
        EXPECT_EQ(read.damaged, c.damaged);
        EXPECT_EQ(read.carried, c.carried);
        EXPECT_EQ(received::readPointNames(folder()), c.names);
        EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
        if (!c.damaged) {
            // With no damage there is nothing to move, and the empty result says so.
            EXPECT_FALSE(received::setDamagedPointNamesAside(folder()));
            continue;
        }
        // Nothing writes it before it is set aside.
        EXPECT_FALSE(received::storePointName(folder(), {B}, "East"));
        // Dropping reports success although it leaves the damaged file alone, while storing above
        // reports failure because the typed name would be lost.
        EXPECT_TRUE(received::dropVanishedPointNames(folder()));
        EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
        // Two names taken already: the third is free.
        writeFile(folder() + "/PointNames.damaged.csv", "older");
        writeFile(folder() + "/PointNames.damaged-2.csv", "older");
        // PointNames.damaged.csv and PointNames.damaged-2.csv are taken, so the first free name is
        // the one with -3.
        const auto aside = received::setDamagedPointNamesAside(folder());
        ASSERT_TRUE(aside);
        const QString kept = folder() + "/PointNames.damaged-3.csv";
        EXPECT_EQ(aside->setAside, kept);
        EXPECT_EQ(aside->namesCarried, !c.carried.empty());
        // A new names file appears at once only if there are names to carry. Otherwise the path
        // stays free until the next store. The link test matters because isFile() alone would
        // accept a link to a file.
        EXPECT_EQ(QFileInfo(file).isFile() && !QFileInfo(file).isSymLink(), !c.carried.empty());
        EXPECT_EQ(readBack(folder() + "/PointNames.damaged.csv"), "older");
        // Fresh names but those carried; bytes stay.
        EXPECT_EQ(received::readPointNames(folder()), c.carried);
        // The store refused before now works, and it must add to the carried names rather than
        // replace them.
        EXPECT_TRUE(received::storePointName(folder(), {B}, "East"));
        PointNames names = c.carried;
        names.insert_or_assign(B, "East");
        EXPECT_EQ(received::readPointNames(folder()), names);
        if (!damagedBytes.isNull()) {
            // Lines that could not be read survive in the set-aside file, byte for byte.
            EXPECT_EQ(readBack(kept), damagedBytes);
        }
    }
    // The link was moved, not what it points to.
    EXPECT_TRUE(QFileInfo(folder() + "/PointNames.damaged-3.csv").isSymLink());
    EXPECT_EQ(readBack(outside_.path() + "/names.csv"), good);
}

} // namespace
