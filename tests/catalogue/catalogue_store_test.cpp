/*
 * Checks the store functions without the page: a model is read from a temporary data folder,
 * changed, stored through the in-memory table, and then compared as bytes, as the table, and as a
 * fresh read of the folder. A store must change file and table together or leave both alone, and
 * its result carries the outcome, an error number and the path concerned. Tests that go through
 * several cases call SetUp again to rebuild files and tables, so they first have to clear away
 * what would block that.
 */
#include "catalogue/core/catalogue_files.h"
#include "catalogue/core/catalogue_store.h"
#include "support/planted_links.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace catalogue;

namespace {

class CatalogueStoreTest : public ::testing::Test {
protected:
    // The files must be written before the two reads, which fill the tables the tests store
    // through. One module and one power conditioner result, each at maker 0, model 0.
    void SetUp() override
    {
        writeFile(modelFile(), legacyBytes);
        writeFile(root() + "/POWER_CONDITIONER_DATA/Grid Co/P-1.dat", QByteArray("\r\n").repeated(25));
        modules = readModuleCatalog(root()).table;
        powCons = readPowConCatalog(root()).table;
    }

    QString root() const { return dir_.path() + "/data"; }
    QString modelFile() const { return root() + "/MODULE_DATA/Sun Works/L-1.dat"; }

    // Every editable field changed, as the page would.
    ModuleModel edited() const
    {
        ModuleModel m = modules.model(0, 0);
        m.CellType = "1";
        m.Pm = "250";
        m.K = "0.002";
        m.PmTempCoef = "-0.45";
        m.Memo = QString::fromUtf8("メモ\n\nend");
        // The name and photo are changed to prove that a store ignores them: it keeps L-1 and
        // old.jpg from the table.
        m.Name = "ignored";
        m.PhotoFile = "ignored.jpg";
        return m;
    }

    // This layout has no version line and no coefficient; K is directly followed by the photo and
    // the memo.
    const QByteArray legacyBytes = "0\r\n180\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                   "0.001\r\nold.jpg\r\nold memo\r\n";
    ModuleTable modules;
    PowConTable powCons;

private:
    QTemporaryDir dir_;
};

} // namespace

TEST_F(CatalogueStoreTest, StoredModuleFileHasTheCurrentLayoutInCodePage932)
{
    ASSERT_EQ(storeModuleModel(modules, root(), 0, 0, edited()).outcome, StoreOutcome::Stored);
    const QByteArray expected = "VER.8\r\n1\r\n250\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                "0.002\r\n-0.45\r\n\r\n\r\n\r\n\r\nold.jpg\r\n\x83\x81\x83\x82\r\n\r\nend\r\n";
    EXPECT_EQ(readFile(modelFile()), expected);

    const ModuleModel& stored = modules.model(0, 0);
    EXPECT_EQ(stored.Name, "L-1");
    EXPECT_EQ(stored.PhotoFile, "old.jpg");
    // The table must hold the memo with CR LF, just as a reread gives it; with the bare line feeds
    // passed in, the comparison of the tables below would fail.
    EXPECT_EQ(stored.Memo, QString::fromUtf8("メモ\r\n\r\nend"));
    EXPECT_EQ(readModuleCatalog(root()).table, modules);
}

TEST_F(CatalogueStoreTest, StoredPowConFileHasNoVersionLine)
{
    PowConModel m = powCons.model(0, 0);
    m.InputCircuits = "4";
    m.Height = "500";
    m.Memo = "memo";
    ASSERT_EQ(storePowConModel(powCons, root(), 0, 0, m).outcome, StoreOutcome::Stored);
    EXPECT_EQ(readFile(root() + "/POWER_CONDITIONER_DATA/Grid Co/P-1.dat"),
              "4\r\n" + QByteArray("\r\n").repeated(22) + "500\r\n\r\nmemo\r\n");
    EXPECT_EQ(readPowConCatalog(root()).table, powCons);
}

TEST_F(CatalogueStoreTest, FailedWriteLeavesFileAndMemoryUnchanged)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        StoreOutcome outcome;
        int errorNumber;
        QString named;
        // Tells whether the file should still exist; with the maker folder gone, a store must not
        // create it again.
        bool fileLeft;
    } cases[] = {
        {"read-only file",
         [this] { QFile::setPermissions(modelFile(), QFileDevice::ReadOwner | QFileDevice::ReadUser); },
         StoreOutcome::WriteFailed, 70, modelFile(), true},
        {"maker folder deleted", [this] { QDir(root() + "/MODULE_DATA/Sun Works").removeRecursively(); },
         StoreOutcome::FolderMissing, 76, root() + "/MODULE_DATA/Sun Works", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the state the previous case spoiled, including the deleted folder.
        SetUp();
        const ModuleTable before = modules;
        const QByteArray fileBefore = readFile(modelFile());
        ASSERT_EQ(fileBefore, legacyBytes);
        c.arrange();
        const StoreResult result = storeModuleModel(modules, root(), 0, 0, edited());
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.errorNumber, c.errorNumber);
        EXPECT_EQ(result.path, c.named);
        EXPECT_EQ(modules, before);
        EXPECT_EQ(QFile::exists(modelFile()), c.fileLeft);
        if (c.fileLeft) {
            EXPECT_EQ(readFile(modelFile()), fileBefore);
        }
        // SetUp could not rewrite a file that was still read-only.
        QFile::setPermissions(modelFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST_F(CatalogueStoreTest, NoModelChosenRefusesTheStore)
{
    // Only maker 0, model 0 exists. The pairs cover nothing chosen, a maker without a model, and
    // indexes one past the end and far beyond it.
    const std::pair<int, int> staleSlots[] = {{-1, -1}, {0, -1}, {0, 1}, {1, 0}, {255, 255}};
    for (auto [mk, md] : staleSlots) {
        EXPECT_EQ(storeRefusal(modules, mk, md), StoreNotice::NoModelChosen) << mk << "," << md;
        EXPECT_EQ(storeRefusal(powCons, mk, md), StoreNotice::NoModelChosen) << mk << "," << md;
        EXPECT_EQ(storeModuleModel(modules, root(), mk, md, edited()).outcome, StoreOutcome::NoModelChosen);
    }
    EXPECT_EQ(storeRefusal(modules, 0, 0), StoreNotice::None);
    EXPECT_EQ(readFile(modelFile()), legacyBytes);
}

TEST_F(CatalogueStoreTest, PmTempCoefWarningForZeroOrMore)
{
    // The number at the front of the text decides: "abc" counts as zero and is warned about, while
    // "-0.45 %/C" counts as -0.45 and passes.
    struct Case {
        const char* text;
        StoreNotice notice;
    } cases[] = {{"0", StoreNotice::PmTempCoefNotNegative}, {"", StoreNotice::PmTempCoefNotNegative},
                 {"abc", StoreNotice::PmTempCoefNotNegative}, {"0.4", StoreNotice::PmTempCoefNotNegative},
                 {"-0.45", StoreNotice::None}, {"-0.45 %/C", StoreNotice::None}};
    for (const Case& c : cases)
        EXPECT_EQ(pmTempCoefWarning(QString(c.text)), c.notice) << c.text;
}

// The link is planted after the catalogue was read.
TEST_F(CatalogueStoreTest, AStoreNeverWritesThroughALink)
{
    const QString powConFile = root() + "/POWER_CONDITIONER_DATA/Grid Co/P-1.dat";
    for (const QString& file : {modelFile(), powConFile}) {
        for (const Planted planted : EveryPlanted) {
            SCOPED_TRACE(file.toStdString() + plantedName(planted));
            // Removing a link leaves its target alone, whereas SetUp would write straight through
            // a link still in place.
            QFile::remove(modelFile()); // the last round's links
            QFile::remove(powConFile);
            SetUp();
            const PlantedLink link(file, planted);
            // The power conditioner is stored without changes, so the refusal cannot depend on
            // there being something new to write.
            const StoreResult result = file == powConFile
                                           ? storePowConModel(powCons, root(), 0, 0, powCons.model(0, 0))
                                           : storeModuleModel(modules, root(), 0, 0, edited());
            EXPECT_EQ(result.outcome, StoreOutcome::WriteFailed);
            EXPECT_EQ(result.errorNumber, 75);
            EXPECT_EQ(result.path, file);
            link.expectUntouched();
        }
    }
}
