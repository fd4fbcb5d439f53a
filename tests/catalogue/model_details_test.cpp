/*
 * Checks the small rules that turn catalogue data into what a page shows, and the limits of the
 * table that holds it. The first tests run pure functions over tables of cases: text to list
 * index, picture size to shown size, file name to path, grid row to slot. The last two fill a
 * table through addMaker and then read it with indexes that are out of date or beyond its limits.
 */
#include "catalogue/core/catalogue_model.h"
#include "catalogue/core/model_details.h"

#include <gtest/gtest.h>

using namespace catalogue;

TEST(ModelDetails, CellTypeListIndex)
{
    struct Case {
        const char* text;
        int index;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {"", 0}, {"abc", 0}, {"9", -1}, {"-1", -1}, {"-2", -1},
                 {"5", 5}, {"0", 0}, {"1e300", -1}, {"6", -1}, {" 3 cells", 3}};
    for (const Case& c : cases)
        EXPECT_EQ(cellTypeListIndex(QString(c.text)), c.index) << c.text;
    EXPECT_EQ(cellTypeText(-1), "-1");
    EXPECT_EQ(cellTypeText(3), "3");
}

// One factor serves both sides, the smallest of 1, 4800/width and 3600/height. For 9600x3600 that
// is 0.5, giving 4800x1800; 1000x500 is not enlarged.
TEST(ModelDetails, PhotoFitsTheBoxKeepingItsAspect)
{
    const QSizeF box(4800, 3600);
    struct Case {
        QSizeF picture, shown;
    } cases[] = {{{1000, 500}, {1000, 500}}, {{9600, 3600}, {4800, 1800}}, {{4800, 7200}, {2400, 3600}},
                 {{4800, 3600}, {4800, 3600}}, {{2400, 7200}, {1200, 3600}}, {{9600, 7200}, {4800, 3600}}};
    for (const Case& c : cases)
        EXPECT_EQ(fittedPhotoSize(c.picture, box), c.shown) << c.picture.width() << "x" << c.picture.height();
}

// Two dots inside a name are harmless, but a separator of either kind, or a name that is just
// dots, gives an empty path. An empty folder text means the maker's own folder.
TEST(ModelDetails, PhotoPathOnlyForBareFileNames)
{
    const QString maker = "/data/MODULE_DATA/Maker";
    struct Case {
        const char* folderText;
        const char* photo;
        const char* path;
    } cases[] = {
        {"Photos", "p.jpg", "/data/MODULE_DATA/Maker/Photos/p.jpg"},
        {"Photos\\", "p.jpg", "/data/MODULE_DATA/Maker/Photos/p.jpg"},
        {"", "p.jpg", "/data/MODULE_DATA/Maker/p.jpg"},
        {"Photos", "a..b.jpg", "/data/MODULE_DATA/Maker/Photos/a..b.jpg"},
        {"Photos", "", ""},
        {"Photos", "..", ""},
        {"Photos", ".", ""},
        {"Photos", "../../../etc/passwd", ""},
        {"Photos", "sub/p.jpg", ""},
        {"Photos", "..\\p.jpg", ""},
        {"Photos", "/etc/passwd", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(photoPath(maker, c.folderText, c.photo), QString(c.path)) << c.photo;
}

// Row 0 is the header, so row n stands for slot n - 1. The name in the row must also equal the
// name in that slot, case included.
TEST(ModelDetails, GridRowStandsForItsSlotOnlyWhileTheNamesAgree)
{
    QStringList names;
    for (int i = 0; i < MaxMakers; ++i)
        names << "Maker " + QString::number(i);
    struct Case {
        int row;
        QString text;
        int slot;
    } cases[] = {
        {256, "Maker 255", 255}, {255, "Maker 254", 254}, {1, "Maker 0", 0},
        {0, "Makers", -1},            // the header row
        {2, "Maker 5", -1},           // the grid no longer matches the catalogue
        {257, "Maker 256", -1},
        {3, "maker 2", -1},           // case differs: another maker
    };
    for (const Case& c : cases)
        EXPECT_EQ(slotOfGridRow(names, c.row, c.text), c.slot) << c.row;
    // With no makers, row 1 has no slot, whatever its text.
    EXPECT_EQ(slotOfGridRow({}, 1, ""), -1);
}

TEST(CatalogueTable, StaleIndexesGiveEmptyEntries)
{
    ModuleTable table;
    ModuleMaker maker{"Maker", {}};
    ModuleModel model;
    model.Name = "M-1";
    model.Pm = "250";
    maker.Model.push_back(model);
    ASSERT_TRUE(table.addMaker(maker));

    EXPECT_EQ(table.model(0, 0).Pm, "250");
    // Negative, one past the last model, one past the last maker, and far beyond both.
    const std::pair<int, int> stale[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}, {255, 255}};
    for (auto [mk, md] : stale) {
        EXPECT_EQ(table.model(mk, md), ModuleModel{}) << mk << "," << md;
        // Reading gives an empty model, but asking for the slot to change gives a null pointer
        // that callers must check.
        EXPECT_EQ(table.modelSlot(mk, md), nullptr);
    }
    EXPECT_EQ(table.maker(3).Name, "");
    EXPECT_TRUE(table.modelNames(7).isEmpty());
    EXPECT_THROW(model.field(ModuleModel::FieldCount), std::out_of_range);
}

TEST(CatalogueTable, HoldsAtMostTheMaximumOfMakersAndModels)
{
    PowConTable table;
    // The five models too many are dropped without refusing the maker.
    ASSERT_TRUE(table.addMaker({"Big", std::vector<PowConModel>(MaxModelsPerMaker + 5)}));
    // Starts at 1 because "Big" already holds slot 0.
    for (int i = 1; i < MaxMakers; ++i)
        ASSERT_TRUE(table.addMaker({"Small", {}}));
    EXPECT_FALSE(table.addMaker({"One too many", {}}));
    EXPECT_EQ(table.MakerCount(), MaxMakers);
    EXPECT_EQ(table.maker(0).ModelCount(), MaxModelsPerMaker);
}
