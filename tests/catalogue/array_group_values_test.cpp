/*
 * Checks that refillGroupValues computes the same group values as clearing and refilling the array
 * window, and pins some of them as worked numbers. A layout goes one way through refilledByWindow,
 * which uses the program's current layout and the window's labels, and the other way through
 * computed, which works on a copy. Both look models up in sampleCatalogue, and groupValues lines
 * up one group's eight values for the comparison. Five rows belong to a group, so row 5 is the
 * first of group 1 and row 49 the last of group 9.
 */
#include "catalogue/core/array_group_values.h"
#include "catalogue/ui/array_window.h"
#include "catalogue/ui/array_window_display.h"
#include "shell/ui/main_window.h"
#include "named_module.h"
#include "support/program_fixture.h"
#include "text/core/text_numbers.h"

#include <QDir>

using customers::ArrayLayout;
using customers::BlockCount;
using platform::dialogs::Answer;

namespace {

// The name goes into the coefficient, so a result such as "SR-250-pmtemp" shows which model it was
// taken from.
catalogue::ModuleModel module(const QString& name, const QString& pm) { return namedModule(name, pm, name + "-pmtemp"); }

catalogue::ModuleTable sampleCatalogue()
{
    catalogue::ModuleTable modules;
    modules.addMaker({"Sunrise", {module("SR-200", "200"), module("SR-250", "250")}});
    modules.addMaker({"Blue Panel", {module("BP-1", "100"), module("BP-2", "120")}});
    return modules;
}

// Stale values, so none can pass for a refilled one.
ArrayLayout withStaleGroupValues(ArrayLayout layout)
{
    // Pointers, so that fill writes into the layout's own members and not into copies made by the
    // loop.
    for (auto* values : {&layout.StringTotalPm, &layout.PmTempCoef, &layout.Alpha, &layout.Beta, &layout.Rs,
                         &layout.K, &layout.CellsV, &layout.CellsH})
        values->fill("stale");
    return layout;
}

// The expected lists below follow this order: total, Pm coefficient, Alpha, Beta, Rs, K, CellsV,
// CellsH.
QStringList groupValues(const ArrayLayout& layout, int g)
{
    const auto s = std::size_t(g);
    return {layout.StringTotalPm[s], layout.PmTempCoef[s], layout.Alpha[s], layout.Beta[s],
            layout.Rs[s],            layout.K[s],          layout.CellsV[s], layout.CellsH[s]};
}

// Works on a copy, so the case keeps its stale values and its rows for the later comparison.
ArrayLayout computed(const ArrayLayout& stored)
{
    ArrayLayout layout = stored;
    catalogue::refillGroupValues(layout, sampleCatalogue());
    return layout;
}

struct LayoutCase {
    const char* name;
    ArrayLayout layout;
    int refusedCounts = 0; // each makes the window warn once
};

// Other letter case, unknown first row and maker,
// parallel counts empty/whole/fractional/too large,
// a series count no number, empty groups.
LayoutCase mixedLayout()
{
    ArrayLayout l;
    l.Maker[0] = "sunrise";
    // The stored Pm 245 differs from the catalogue's 250 on purpose of the check: group 0 totals
    // 245 x 10 x 2 + 200 x 3 = 5500, where the catalogue's Pm would give 5600.
    l.Row[0] = {"sr-250", "10", "2", "245", "v", "i"};
    l.Row[1] = {"SR-200", "3", "", "200", "", ""};
    l.Row[3] = {"", "7", "1", "200", "", ""};
    l.Maker[1] = "BLUE PANEL";
    // The group's first row names no known model, so the group gets no coefficients and these 4 x
    // 300 W stay out of its total. Row 6 alone gives the 720.
    l.Row[5] = {"Gone-9", "4", "", "300", "", ""};
    l.Row[6] = {"bp-2", "3", "2.5", "120", "", ""};
    // SR-200 exists under Sunrise, but it is looked up under the group's own maker, so this group
    // totals "0".
    l.Maker[2] = "Vanished Maker";
    l.Row[10] = {"SR-200", "5", "", "200", "", ""};
    l.Maker[4] = "Sunrise";
    l.Row[20] = {"SR-200", "2", "1e12", "200", "", ""};
    l.Maker[5] = "Sunrise";
    // The letter O makes the count no number, which takes away the group's total but not its
    // coefficients.
    l.Row[25] = {"SR-250", "1O", "2", "250", "", ""};
    l.Row[26] = {"SR-200", "3", "", "200", "", ""};
    l.Maker[9] = "Blue Panel";
    // A parallel count of 0 counts as one string: 100 x 6 = 600.
    l.Row[49] = {"BP-1", "6", "0", "100", "", ""};
    return {"mixed", withStaleGroupValues(l), 1};
}

// One unknown maker with a known model, and one known maker with an unknown model. With no model
// found anywhere the expected total of group 0 is empty, not the "0" that a group without models
// shows in the mixed layout.
LayoutCase nothingFoundLayout()
{
    ArrayLayout l;
    l.Maker[0] = "Nobody";
    l.Row[0] = {"SR-200", "10", "", "200", "", ""};
    l.Maker[1] = "Sunrise";
    l.Row[5] = {"SR-999", "10", "", "200", "", ""};
    return {"nothing found", withStaleGroupValues(l)};
}

class ArrayGroupValuesTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        program().shell.SaveFolder = dataRoot();
        QDir().mkpath(dataRoot());
        program().windows.FrmMain.get();
        program().catalogue.ModuleCatalog = sampleCatalogue();
        program().lang.LangText.reset();
        program().lang.LangText.set(texts::ParallelCountTooLarge, "Too many strings in parallel.");
        catalogue::FrmArraySet& window = program().windows.FrmArraySet.get();
        // The refill chooses makers from these lists, so they have to be filled before it runs.
        window.fillMakerLists(catalogue::Kind::Module, program().catalogue.ModuleCatalog.makerNames());
        // The refill calls this hook; its value plays no part in the comparison.
        window.customerPage.setModulePmMax = [](Program&, const QString&) {};
    }

    // Empty, refill, totals back: as the customer page.
    ArrayLayout refilledByWindow(const LayoutCase& c)
    {
        // Answers are queued before the refill, because the warning opens while it runs. One left
        // over shows up in pending() later.
        for (int k = 0; k < c.refusedCounts; ++k)
            dialogs().answer(Answer::Ok, "Too many strings");
        program().customers.CurArray = c.layout;
        asHandler([&] {
            catalogue::clearArrayWindow(program(), false);
            catalogue::ArraySetDisplay(program());
        });
        ArrayLayout layout = program().customers.CurArray;
        const catalogue::FrmArraySet& window = program().windows.FrmArraySet.get();
        // The totals are read from the labels, so the comparison covers what the window shows.
        for (int g = 0; g < BlockCount; ++g)
            layout.StringTotalPm[std::size_t(g)] = window.LblStringTotalPm[g].Caption();
        return layout;
    }
};

} // namespace

// The mixed layout runs again after the one where nothing is found, so a value left behind in the
// window by the run before would show as a difference.
TEST_F(ArrayGroupValuesTest, GivesWhatTheWindowsRefillGives)
{
    // One window reused, as the customer page does.
    for (const LayoutCase& c : {mixedLayout(), nothingFoundLayout(), mixedLayout()}) {
        const ArrayLayout byWindow = refilledByWindow(c);
        const ArrayLayout byFunction = computed(c.layout);
        for (int g = 0; g < BlockCount; ++g)
            EXPECT_EQ(groupValues(byFunction, g), groupValues(byWindow, g)) << c.name << ", group " << g;
        // The refill must leave the stored rows alone, for example keep Pm 245 where the catalogue
        // has 250.
        EXPECT_EQ(byFunction.Row, c.layout.Row) << c.name;
        EXPECT_FALSE(dialogs().pending()) << c.name;
    }
}

TEST(ArrayGroupValues, TotalsAndCoefficientsOfAKnownLayout)
{
    const ArrayLayout layout = computed(mixedLayout().layout);
    EXPECT_EQ(groupValues(layout, 0),
              (QStringList{"5500", "SR-250-pmtemp", "SR-250-alpha", "SR-250-beta", "SR-250-rs", "SR-250-k",
                           "SR-250-v", "SR-250-h"})); // 245 x 10 x 2 + 200 x 3; row 3 names no model
    EXPECT_EQ(groupValues(layout, 1), (QStringList{"720", "", "", "", "", "", "", ""})); // 120 x 3 x 2 (2.5 rounded)
    EXPECT_EQ(groupValues(layout, 2), (QStringList{"0", "", "", "", "", "", "", ""}));
    EXPECT_EQ(layout.StringTotalPm[4], "400"); // the refused count counts as one string
    EXPECT_EQ(layout.StringTotalPm[9], "600");
    EXPECT_EQ(groupValues(layout, 5), (QStringList{"", "SR-250-pmtemp", "SR-250-alpha", "SR-250-beta", "SR-250-rs",
                                                   "SR-250-k", "SR-250-v", "SR-250-h"})); // "1O": no total
}

TEST(ArrayGroupValues, PmTimesSeriesTimesParallel)
{
    ArrayLayout stored;
    stored.Maker[3] = "Sunrise";
    stored.Row[15] = {"SR-250", "10", "2", "250", "", ""};
    EXPECT_EQ(computed(stored).StringTotalPm[3], "5000");
    // The layout came in with "stale" here, so an empty text also proves that the old total was
    // removed.
    EXPECT_EQ(computed(nothingFoundLayout().layout).StringTotalPm[0], "");
}
