/*
 * Checks how a history's folder and its measurement files are found on disk. The lookups run on
 * real folders and files in a temporary directory, and full paths are compared, so both the choice
 * and the order of the results are pinned down. A history folder is sought by position and title
 * together, with the title alone as fallback. Measurement files are filtered by name, sorted by
 * exact character codes and cut at MaxHistoryFiles, with the surplus counted in leftOut.
 */
#include "history/core/history_folder.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using history::findHistoryFolder;
using history::listMeasurementFiles;

class HistoryFolderFind : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // Beside the numbered folders stand near misses: no bar at all, a word or a letter where
        // the number belongs, and a number with nothing after the bar.
        for (const char* name : {"Documents", "Doc_files", "x_test", "1_test", "2_test", "3_roof_east", "4_", "5_Test"})
            ASSERT_TRUE(QDir(customer()).mkpath(name)) << name;
        writeFile(customer() + "/6_test", ""); // a file, not a folder
    }
    QString customer() const { return dir_.path() + "/USER_DATA/0001_Sato"; }
    std::optional<QString> found(const QString& folder) const { return customer() + '/' + folder; }

private:
    QTemporaryDir dir_;
};

TEST_F(HistoryFolderFind, TheTitleIsAllAfterTheFirstBar)
{
    // The position counts from 0 and the folder numbers from 1, so position 2 asks for "3_".
    EXPECT_EQ(findHistoryFolder(customer(), 2, "roof_east"), found("3_roof_east"));
    // Another position: the title's only folder.
    EXPECT_EQ(findHistoryFolder(customer(), 0, "roof_east"), found("3_roof_east"));
    // "east" would match only if the name were split at its last bar.
    EXPECT_EQ(findHistoryFolder(customer(), 2, "east"), std::nullopt);
    EXPECT_EQ(findHistoryFolder(customer(), 2, "3_roof_east"), std::nullopt);
    // The customer folder may end in "/".
    EXPECT_EQ(findHistoryFolder(customer() + '/', 2, "roof_east"), found("3_roof_east"));
    // Windows drops a title's trailing periods and blanks.
    EXPECT_EQ(findHistoryFolder(customer(), 2, "roof_east. ."), found("3_roof_east"));
    // Only the end is trimmed: this title ends in "x", so its period and blank stay and nothing
    // matches.
    EXPECT_EQ(findHistoryFolder(customer(), 2, "roof_east. x"), std::nullopt);
}

TEST_F(HistoryFolderFind, TwoHistoriesOfOneTitleAreTakenByPosition)
{
    EXPECT_EQ(findHistoryFolder(customer(), 0, "test"), found("1_test"));
    EXPECT_EQ(findHistoryFolder(customer(), 1, "test"), found("2_test"));
    // No such number: the first listed of that title.
    EXPECT_EQ(findHistoryFolder(customer(), 6, "test"), found("1_test"));
    // Position -1 would be folder number 0, which does not exist, so the title alone decides here
    // too.
    EXPECT_EQ(findHistoryFolder(customer(), -1, "test"), found("1_test"));
    // Exact letter case.
    EXPECT_EQ(findHistoryFolder(customer(), 4, "Test"), found("5_Test"));
    EXPECT_EQ(findHistoryFolder(customer(), 0, "TEST"), std::nullopt);
}

TEST_F(HistoryFolderFind, TheDocumentsFolderAndAnEmptyTitleMatchNothing)
{
    EXPECT_EQ(findHistoryFolder(customer(), 0, ""), std::nullopt);
    EXPECT_EQ(findHistoryFolder(customer(), 3, ""), std::nullopt); // "4_" has an empty title
    // "Doc_files" has this text after its bar, but "Doc" is no number.
    EXPECT_EQ(findHistoryFolder(customer(), 0, "files"), std::nullopt);
    EXPECT_EQ(findHistoryFolder(customer(), 0, "Documents"), std::nullopt);
    // Position 5 asks for number 6. The file of that name does not count, so the search falls back
    // to the title.
    EXPECT_EQ(findHistoryFolder(customer(), 5, "test"), found("1_test")); // "6_test" is a file
}

TEST(HistoryFolderFindMissing, NoCustomerFolderFindsNothing)
{
    QTemporaryDir dir;
    EXPECT_EQ(findHistoryFolder(dir.path() + "/none", 0, "test"), std::nullopt);
    EXPECT_EQ(findHistoryFolder("", 0, "test"), std::nullopt);
}

QString measurementName(int i)
{
    // The number is padded to six digits so that name order equals number order: 7 gives
    // "240517_000007_0001-02-03.csv".
    return QString("240517_%1_0001-02-03.csv").arg(i, 6, 10, QChar('0'));
}

TEST(MeasurementFiles, OnlyMatchingNamesInExactOrder)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QStringList listed = {"240517_102133_0001-02-03.csv", "240517_102133_0001-02-04.CSV",
                                "B40517_000000_0000-00-00.csv", "a40517_000000_0000-00-00.csv",
                                "b40517_000000_0000-00-00.csv"};
    for (const QString& name : listed)
        writeFile(folder + '/' + name, "");
    // Near misses: a character too many in front, another extension, text after ".csv", a
    // one-digit group, a leading period, and the two files a history keeps beside its
    // measurements.
    for (const char* name : {"x240517_102133_0001-02-03.csv", "240517_102133_0001-02-03.txt",
                             "240517_102133_0001-02-03.csv.bak", "240517_102133_0001-2-03.csv", "MeasData.csv",
                             "CheckMemory.csv", ".40517_102133_0001-02-03.csv"})
        writeFile(folder + '/' + name, "");
    QDir(folder).mkdir("240517_102133_0001-02-05.csv"); // a folder

    const history::MeasurementFiles files = listMeasurementFiles(folder);
    QStringList expected;
    for (const QString& name : listed) // already in exact order: digits, capitals, small letters
        expected << folder + '/' + name;
    EXPECT_EQ(files.paths, expected);
    // Names that do not match are not counted as left out; only matching files beyond the limit
    // are.
    EXPECT_EQ(files.leftOut, 0);

    EXPECT_TRUE(listMeasurementFiles(folder + "/none").paths.isEmpty());
}

TEST(MeasurementFiles, TheFirst800ByNameAreTakenAndTheRestCounted)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    // 799 numbered files and the two below make 801, one more than the limit.
    for (int i = 0; i < 799; ++i)
        writeFile(folder + '/' + measurementName(i), "");
    // Exact order puts "_" before "a"; Windows lists "a" first.
    writeFile(folder + "/_40517_000000_0000-00-00.csv", "");
    writeFile(folder + "/a40517_000000_0000-00-00.csv", "");

    const history::MeasurementFiles files = listMeasurementFiles(folder);
    ASSERT_EQ(files.paths.size(), history::MaxHistoryFiles);
    EXPECT_EQ(files.leftOut, 1);
    EXPECT_EQ(files.paths.front(), folder + '/' + measurementName(0));
    // Index 798 holds the last numbered file, so the "_" name takes the 800th and last place.
    EXPECT_EQ(files.paths[798], folder + '/' + measurementName(798));
    EXPECT_EQ(files.paths.back(), folder + "/_40517_000000_0000-00-00.csv");
    EXPECT_FALSE(files.paths.contains(folder + "/a40517_000000_0000-00-00.csv"));

    // "b" sorts after "a", so the same 800 are taken and 802 - 800 = 2 are left out.
    writeFile(folder + "/b40517_000000_0000-00-00.csv", "");
    EXPECT_EQ(listMeasurementFiles(folder).leftOut, 2);
}

TEST(HistoryFilePaths, TheTwoFilesLieInTheHistoryFolder)
{
    EXPECT_EQ(history::totalsFilePath("/d/1_a"), "/d/1_a/MeasData.csv");
    EXPECT_EQ(history::selectionFilePath("/d/1_a/"), "/d/1_a/CheckMemory.csv");
}

} // namespace
