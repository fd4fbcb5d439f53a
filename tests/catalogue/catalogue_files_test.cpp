/*
 * Exercises the catalogue reader on real files: every test builds a maker/model folder tree in its
 * own temporary directory, reads it back and checks the resulting table. Makers are the folders
 * under the two kind roots and models are the .dat files inside them. The table is addressed by
 * position, so the expected indexes depend on the reader's sort order. Files that fail to read
 * come back in a separate skipped list beside the table. The last test covers how a typed maker
 * name is turned into a folder path.
 */
#include "catalogue/core/catalogue_files.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace catalogue;

namespace {

// Every value gets its own CRLF, the last one too, so "" stands for a blank line and a value's
// position in the list is its line in the file.
QByteArray lines(std::initializer_list<const char*> values)
{
    QByteArray bytes;
    for (const char* v : values)
        bytes += QByteArray(v) + "\r\n";
    return bytes;
}

// The data folder lies one level below the temporary directory and is not made here. A test that
// needs it creates it or writes files below it, which lets the missing-folder cases start from
// nothing.
class CatalogueFilesTest : public ::testing::Test {
protected:
    QString root() const { return dir_.path() + "/data"; }
    QString modules() const { return root() + "/MODULE_DATA"; }
    QString powCons() const { return root() + "/POWER_CONDITIONER_DATA"; }

private:
    QTemporaryDir dir_;
};

} // namespace

TEST_F(CatalogueFilesTest, EveryModelOfAMixedCatalogueIsListed)
{
    const QString maker = modules() + "/Sun Works";
    writeFile(maker + "/A-100.dat",
              lines({"VER.8", "1", "250", "30.5", "8.2", "37.4", "8.8", "18.1", "15.3", "1640", "990", "40",
                     "19", "1.5", "6", "10", "0.005", "-0.12", "0.3", "0.002", "-0.45", "", "", "", "",
                     "a100.jpg", "\x83\x81\x83\x82", "", "end"}));
    // A lower-case version mark must count as well: Pm is expected to be 300, the third line. The
    // extra dot checks that only the final .dat leaves the model name. The file stops early,
    // leaving the later fields without lines.
    writeFile(maker + "/a-200.x.dat", lines({"ver.8", "2", "300"}));
    writeFile(maker + "/L-1.dat", lines({"0", "180", "24", "7.5", "30", "8", "16", "14", "1300", "900", "35",
                                         "15", "1.2", "6", "9", "0.004", "-0.11", "0.2", "0.001",
                                         "legacy.jpg", "old memo"}));
    writeFile(maker + "/New.dat", QByteArray("\r\n").repeated(20));
    writeFile(maker + "/Zero.dat", QByteArray());
    // Ten lines without a version mark, so the tenth is Depth. A short file keeps the fields it
    // has.
    writeFile(maker + "/Ten.dat", lines({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Subfolders of a maker, files without the .dat ending and files directly under the root must
    // be neither listed as models nor reported as skipped.
    writeFile(maker + "/Documents/readme.txt", "marker");
    writeFile(maker + "/Photos/a100.jpg", "jpeg");
    writeFile(maker + "/notes.txt", "stray");
    writeFile(modules() + "/stray.dat", "stray at the root");
    QDir().mkpath(modules() + "/Empty Maker");
    // Needs a disk that tells case apart. There it is a third maker with its own model; elsewhere
    // it would fall into "Sun Works" and overwrite A-100.
    writeFile(modules() + "/sun works/a-100.dat", lines({"VER.8", "7"})); // differs only in case
    writeFile(powCons() + "/Grid Co/P-1.dat",
              lines({"4", "320", "50-450", "450", "202", "50", "101", "50", "5.5", "1.5", "96", "0.95", "3",
                     "40", "PWM", "HF", "transformerless", "1P3W", "1P2W", "OVR", "18", "400", "200", "500",
                     "p1.jpg", "pc memo"}));
    writeFile(powCons() + "/Grid Co/P-new.dat", QByteArray("\r\n").repeated(25));

    const auto moduleRead = readModuleCatalog(root());
    const auto powConRead = readPowConCatalog(root());
    EXPECT_TRUE(moduleRead.skipped.empty());
    const ModuleTable& table = moduleRead.table;
    ASSERT_EQ(table.makerNames(), (QStringList{"Empty Maker", "Sun Works", "sun works"}));
    EXPECT_EQ(table.model(2, 0).CellType, "7");
    EXPECT_EQ(table.maker(0).ModelCount(), 0);
    // Models sort without regard to case: a-200.x comes between A-100 and L-1. The indexes 0 to 5
    // used below follow this order.
    EXPECT_EQ(table.modelNames(1), (QStringList{"A-100", "a-200.x", "L-1", "New", "Ten", "Zero"}));

    const ModuleModel& current = table.model(1, 0);
    EXPECT_EQ(current.Pm, "250");
    EXPECT_EQ(current.K, "0.002");
    EXPECT_EQ(current.PmTempCoef, "-0.45");
    EXPECT_EQ(current.PhotoFile, "a100.jpg");
    // The memo is the rest of the file, not one line: the blank line inside it survives, while the
    // final line break is dropped. The four raw bytes written above must come back as two kana.
    EXPECT_EQ(current.Memo, QString::fromUtf8("メモ\r\n\r\nend"));
    EXPECT_EQ(table.model(1, 1).Pm, "300");
    const ModuleModel& legacy = table.model(1, 2);
    EXPECT_EQ(legacy.K, "0.001");
    EXPECT_EQ(legacy.PmTempCoef, "");
    EXPECT_EQ(legacy.PhotoFile, "legacy.jpg");
    EXPECT_EQ(legacy.Memo, "old memo");
    // Index 3 is the file of blank lines and index 5 the zero-byte file. Both must equal a default
    // model in every compared field once the name is filled in.
    for (int md : {3, 5}) {
        ModuleModel empty;
        empty.Name = table.model(1, md).Name;
        EXPECT_EQ(table.model(1, md), empty);
    }
    EXPECT_EQ(table.model(1, 4).Depth, "10");

    const PowConTable& pc = powConRead.table;
    ASSERT_EQ(pc.makerNames(), QStringList{"Grid Co"});
    EXPECT_EQ(pc.modelNames(0), (QStringList{"P-1", "P-new"}));
    EXPECT_EQ(pc.model(0, 0).Height, "500");
    EXPECT_EQ(pc.model(0, 0).PhotoFile, "p1.jpg");
    EXPECT_EQ(pc.model(0, 0).Memo, "pc memo");
    EXPECT_EQ(pc.model(0, 1).InputCircuits, "");
}

TEST_F(CatalogueFilesTest, MissingRootIsCreatedOnlyInsideAnExistingDataRoot)
{
    // Only the data folder exists at first, and reading adds the kind folder beneath it. A data
    // folder that is itself missing must stay missing, and an empty path just gives an empty
    // table.
    ASSERT_TRUE(QDir().mkpath(root()));
    EXPECT_EQ(readModuleCatalog(root()).table.MakerCount(), 0);
    EXPECT_EQ(readPowConCatalog(root()).table.MakerCount(), 0);
    EXPECT_TRUE(QFileInfo(modules()).isDir());
    EXPECT_TRUE(QFileInfo(powCons()).isDir());

    const QString absent = root() + "/absent";
    EXPECT_EQ(readModuleCatalog(absent).table.MakerCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(absent));
    EXPECT_EQ(readModuleCatalog(QString()).table.MakerCount(), 0);
}

TEST_F(CatalogueFilesTest, MakersBeyondTheLimitAreIgnoredAndTheOthersKeepTheirModels)
{
    // The loop runs to MaxMakers inclusive, making one folder too many. Padding to three digits
    // makes name order equal number order, so the one dropped is M256 and the last kept is M255.
    for (int i = 0; i <= MaxMakers; ++i)
        writeFile(modules() + QString("/M%1/X%1.dat").arg(i, 3, 10, QChar('0')), lines({"VER.8", "1"}));
    const ModuleTable table = readModuleCatalog(root()).table;
    ASSERT_EQ(table.MakerCount(), MaxMakers);
    EXPECT_EQ(table.maker(MaxMakers - 1).Name, "M255");
    for (int i = 0; i < MaxMakers; ++i)
        ASSERT_EQ(table.maker(i).ModelCount(), 1) << i;
    EXPECT_EQ(table.modelNames(255), QStringList{"X255"});
}

TEST_F(CatalogueFilesTest, ModelsBeyondTheLimitAreIgnored)
{
    // Empty files are enough, since a model counts by its file name. P000 to P256 are written and
    // P256 is dropped.
    for (int i = 0; i <= MaxModelsPerMaker; ++i)
        writeFile(powCons() + QString("/Maker/P%1.dat").arg(i, 3, 10, QChar('0')), "");
    const PowConTable table = readPowConCatalog(root()).table;
    EXPECT_EQ(table.maker(0).ModelCount(), MaxModelsPerMaker);
    EXPECT_EQ(table.modelNames(0).back(), "P255");
}

TEST_F(CatalogueFilesTest, UnreadableFileIsSkippedAndTheReadGoesOn)
{
    // One byte over the size limit counts as unreadable. Huge sorts before Small, so Small at
    // index 0 also shows that a skipped file leaves no gap in the table.
    writeFile(modules() + "/A/Huge.dat", QByteArray(MaxModelFileBytes + 1, 'x'));
    writeFile(modules() + "/A/Small.dat", lines({"VER.8", "2"}));
    writeFile(modules() + "/B/Next.dat", lines({"1"}));
    const auto read = readModuleCatalog(root());
    ASSERT_EQ(read.skipped.size(), 1u);
    EXPECT_EQ(read.skipped[0].readable(), modules() + "/A/Huge.dat");
    EXPECT_EQ(read.skipped[0].reason, platform::files::SkipReason::CannotBeRead);
    EXPECT_EQ(read.table.modelNames(0), QStringList{"Small"});
    EXPECT_EQ(read.table.modelNames(1), QStringList{"Next"});
}

TEST_F(CatalogueFilesTest, ReadWithoutMakersEmptiesTheMakerLists)
{
    writeFile(modules() + "/Only/M.dat", "");
    CatalogueState state;
    state.ModuleCatalog = readModuleCatalog(root()).table;
    EXPECT_EQ(makerNames(state, Kind::Module), QStringList{"Only"});

    ASSERT_TRUE(QDir(modules() + "/Only").removeRecursively());
    // The root still has an entry, but a plain file is no maker. The second read must therefore
    // replace the earlier list with an empty one.
    writeFile(modules() + "/plain file", "not a maker");
    state.ModuleCatalog = readModuleCatalog(root()).table;
    EXPECT_TRUE(makerNames(state, Kind::Module).isEmpty());
    EXPECT_TRUE(makerNames(state, Kind::PowCon).isEmpty());
}

// Only choosing it into a layout refuses the comma.
TEST_F(CatalogueFilesTest, AModelNameWithACommaIsReadWhole)
{
    writeFile(modules() + "/KJ Solar/KJ,250.dat", lines({"VER.8", "1", "250"}));
    const auto read = readModuleCatalog(root());
    EXPECT_TRUE(read.skipped.empty());
    ASSERT_EQ(read.table.modelNames(0), QStringList{"KJ,250"});
    EXPECT_EQ(read.table.model(0, 0).Pm, "250");
}

// An exact folder wins (older builds made "ABC Co.");
// else the Windows spelling a new folder takes.
TEST_F(CatalogueFilesTest, AMakerNameFindsItsFolderUnderEitherSpelling)
{
    struct Case {
        QStringList onDisk;
        QString name;
        QString folder;
    };
    // Trailing periods and blanks are dropped in any mix, so "Sun . ." gives "Sun". When both
    // spellings exist, each name finds its own folder.
    const Case cases[] = {
        {{}, "ABC Co.", "ABC Co"},
        {{"ABC Co."}, "ABC Co.", "ABC Co."},
        {{"ABC Co"}, "ABC Co.", "ABC Co"},
        {{"ABC Co.", "ABC Co"}, "ABC Co.", "ABC Co."},
        {{"ABC Co.", "ABC Co"}, "ABC Co", "ABC Co"},
        {{}, "Sun . .", "Sun"},
        {{}, "Plain", "Plain"},
    };
    int n = 0;
    for (const Case& c : cases) {
        for (Kind kind : {Kind::Module, Kind::PowCon}) {
            // A fresh save folder for each case and kind, data1 to data14, keeps folders of one
            // case from answering another. With nothing on disk the path must still be returned.
            const QString saveFolder = root() + QString::number(++n);
            for (const QString& folder : c.onDisk)
                ASSERT_TRUE(QDir().mkpath(catalogueRoot(saveFolder, kind) + '/' + folder));
            EXPECT_EQ(typedMakerFolder(saveFolder, kind, c.name), catalogueRoot(saveFolder, kind) + '/' + c.folder)
                << c.onDisk.join('|').toStdString() << " " << c.name.toStdString();
        }
    }
}
