// The received folder's point names: the lines they are read from, and each write keeping only
// the names of files that are there.
#include "received/core/point_names.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using received::PointNames;

const QString A = "250630_100100_0001-01-01.csv";
const QString B = "250630_100200_0001-01-02.csv";
const QString C = "250701_100100_0001-01-01.csv";

TEST(PointNames, EachLineNamesOneMeasurementFile)
{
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
    EXPECT_EQ(received::pointNameLines({{A, "a\r\nb"}, {B, "x"}}), (QStringList{A + ",a  b", B + ",x"}));
}

class PointNamesFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        for (const QString& name : {A, B})
            writeFile(path(name), "VER,8.6\r\n");
    }
    QString folder() const { return dir_.path(); }
    QString path(const QString& name) const { return folder() + '/' + name; }
    QByteArray stored() const
    {
        QFile file(received::pointNamesPath(folder()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    QTemporaryDir dir_;
};

TEST_F(PointNamesFolder, EveryWriteKeepsTheNamesOfTheFilesThere)
{
    // Nothing to keep: no file is made.
    EXPECT_TRUE(received::storePointName(folder(), A, ""));
    EXPECT_TRUE(received::dropVanishedPointNames(folder()));
    EXPECT_EQ(stored(), "(none)");

    ASSERT_TRUE(received::storePointName(folder(), B, "East"));
    ASSERT_TRUE(received::storePointName(folder(), A, QString::fromUtf8("西側")));
    EXPECT_EQ(stored(), A.toLatin1() + ",\x90\xbc\x91\xa4\r\n" + B.toLatin1() + ",East\r\n");
    EXPECT_EQ(received::readPointNames(folder()), (PointNames{{A, QString::fromUtf8("西側")}, {B, "East"}}));

    // A renamed: its entry goes with it.
    ASSERT_TRUE(QFile::rename(path(A), path(C)));
    ASSERT_TRUE(received::storePointName(folder(), C, QString::fromUtf8("西側"), A));
    EXPECT_EQ(received::readPointNames(folder()), (PointNames{{B, "East"}, {C, QString::fromUtf8("西側")}}));

    // C gone: dropped with the next write, and so is a name cleared.
    QFile::remove(path(C));
    ASSERT_TRUE(received::storePointName(folder(), B, ""));
    EXPECT_EQ(stored(), "");

    ASSERT_TRUE(received::storePointName(folder(), B, "East"));
    QFile::remove(path(B));
    ASSERT_TRUE(received::dropVanishedPointNames(folder()));
    EXPECT_EQ(stored(), "");
}

TEST_F(PointNamesFolder, AFileTooLargeOrUnreadableGivesNoNames)
{
    const QByteArray line = A.toLatin1() + ",West\r\n";
    writeFile(received::pointNamesPath(folder()), line.repeated(int(received::MaxPointNamesBytes / line.size())));
    EXPECT_EQ(received::readPointNames(folder()), (PointNames{{A, "West"}}));
    writeFile(received::pointNamesPath(folder()), line.repeated(int(received::MaxPointNamesBytes / line.size()) + 1));
    EXPECT_TRUE(received::readPointNames(folder()).empty());

    QFile::remove(received::pointNamesPath(folder()));
    ASSERT_TRUE(QDir().mkpath(received::pointNamesPath(folder())));
    EXPECT_TRUE(received::readPointNames(folder()).empty());
    EXPECT_FALSE(received::storePointName(folder(), A, "West"));
}

} // namespace
