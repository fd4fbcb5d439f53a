// The report reads only the choices the data-view page
// publishes, however it came to show them.
#include "print_support.h"

#include "history/core/view_state.h"
#include "shell/ui/main_window.h"

namespace {

using history::DataViewState;
using platform::ui::CheckBox;
using report::FrmReport;
using report::print::FrmPrintReport;

// A road is one way the entered page can change, with what must be shown afterwards. `take` is a
// plain function pointer, so the lambdas in the table cannot capture anything.
struct Road {
    const char* name;
    void (*take)(shell::FrmMain& main); // one handler on the entered page
    // In order: the index of the chosen history, the view, whether the P-V curves are on and
    // whether the judgement is shown.
    DataViewState shown;
    // Empty after a page reset, where no history is chosen, although the two marked records stay
    // listed.
    QString title;     // of the chosen history
    QStringList codes; // of the listed records, in their rows
};

// Padded to two digits: code(3) is "0001-01-03" and code(11) is "0001-01-11".
QString code(int k) { return QStringLiteral("0001-01-%1").arg(k, 2, 10, QChar('0')); }

history::DataViewPage& pageOf(shell::FrmMain& main) { return main.dataViewPage(); }

// Entered: "roof" (1 to 3, 1 and 2 marked), measured, P-V
// off, judgement on. "yard" holds 11 and 12, 11 marked.
const Road roads[] = {
    {"as entered", [](shell::FrmMain&) {}, {0, history::Measured, false, true}, "roof", {code(1), code(2)}},
    {"another history chosen", [](shell::FrmMain& m) { pageOf(m).CmbHistorySel[0].setListIndex(1); },
     {1, history::Measured, false, true}, "yard", {code(11)}},
    {"the page reset", [](shell::FrmMain& m) { pageOf(m).DataViewDisplayInitial(); },
     {-1, history::Measured, false, true}, "", {code(1), code(2)}},
    {"the normalised view", [](shell::FrmMain& m) { pageOf(m).SSTab3.setTab(history::Normalised); },
     {0, history::Normalised, false, true}, "roof", {code(1), code(2)}},
    {"the view reset by leaving the page",
     [](shell::FrmMain& m) {
         // The view is first moved off Measured, or leaving the page would have nothing to reset
         // and the case would prove nothing.
         pageOf(m).SSTab3.setTab(history::Normalised);
         m.SSTab.setTab(shell::PageCustomers);
     },
     {0, history::Measured, false, true}, "roof", {code(1), code(2)}},
    {"the PV box ticked", [](shell::FrmMain& m) { pageOf(m).ChkPV_VIEW.setValue(CheckBox::Checked); },
     {0, history::Measured, true, true}, "roof", {code(1), code(2)}},
    {"the PV box greyed", [](shell::FrmMain& m) { pageOf(m).ChkPV_VIEW.setValue(CheckBox::Grayed); },
     {0, history::Measured, false, true}, "roof", {code(1), code(2)}},
    {"the judgement hidden", [](shell::FrmMain& m) { pageOf(m).ChkJudgeOff.setValue(CheckBox::Checked); },
     {0, history::Measured, false, false}, "roof", {code(1), code(2)}},
    {"the marks changed",
     [](shell::FrmMain& m) {
         // Starting from marks 1 and 2, adding 3 and dropping 1 leaves 2 and 3. The number listed
         // stays at two, so only the codes can show the change.
         pageOf(m).ChkDspSel[3].setValue(CheckBox::Checked);
         pageOf(m).ChkDspSel[1].setValue(CheckBox::Unchecked);
     },
     {0, history::Measured, false, true}, "roof", {code(2), code(3)}},
};

class ReportFollowsPageTest : public PrintTest, public testing::WithParamInterface<Road> {
protected:
    void enterRoof()
    {
        storeCustomerWith({"roof", "yard"}, [](customers::CustomerState&) {});
        writeHistory(folder(), measurements(3), {1, 2});
        // The marks count places within a history, not record numbers: {1} marks record 11, the
        // first in "yard".
        writeHistory(historyFolder("0001", "Alpha", 2, "yard"),
                     {measurement(11, 1, "150"), measurement(12, 1, "151")}, {1});
        enterDataView("0001");
        ASSERT_EQ(set().MeasCount, 3);
        numberTexts();
    }

    DataViewState shownByPage()
    {
        // Read from the controls themselves, not from the published state. A greyed PV box counts
        // as off, while the judgement is shown only when its box, which hides it, is unchecked.
        return {page().CmbHistorySel[0].ListIndex(), page().SSTab3.Tab(),
                page().ChkPV_VIEW.Value() == CheckBox::Checked, page().ChkJudgeOff.Value() == CheckBox::Unchecked};
    }
};

TEST_P(ReportFollowsPageTest, ThePreviewAndThePrintedPageShowWhatThePageShows)
{
    const Road& road = GetParam();
    enterRoof();
    asHandler([&] { road.take(mainWindow()); });
    const DataViewState& published = program().dataView;
    // The first comparison catches a change on the page that was not published; the second catches
    // a page that ended up in the wrong state, even if it published that faithfully.
    EXPECT_EQ(published, shownByPage());
    EXPECT_EQ(published, road.shown);

    // Indexed by the view's number, so the order matters and a further view would need its own
    // entry.
    const int viewNames[] = {505, 506, 508};
    openReport();
    FrmReport& preview = this->preview();
    FrmPrintReport& sheet = loadPage1();
    for (const bool onPreview : {true, false}) {
        SCOPED_TRACE(onPreview ? "preview" : "page 1");
        // Lets one set of checks serve the preview and the printed sheet, which keep their table
        // cells in different places.
        const auto codeIn = [&](int row) {
            return onPreview ? cell(&FrmReport::LblCode, row) : sheet.table().column(report::Code)[row].Caption();
        };
        EXPECT_EQ((onPreview ? preview.LblData[11] : sheet.LblData[11]).Caption(), road.title);
        EXPECT_EQ((onPreview ? preview.LblMeasType : sheet.LblMeasType).Caption(), T(viewNames[road.shown.view]));
        EXPECT_EQ((onPreview ? preview.LblWaveTitle[1] : sheet.LblLineTitle[1]).Visible(), road.shown.pvCurves);
        EXPECT_EQ((onPreview ? preview.LblJudgeView : sheet.LblJudgeView).Visible(), road.shown.judgementShown);
        // Goes one row past the last code, where value() gives an empty string. Two listed records
        // thus also require that row 2 is blank.
        for (int row = 0; row <= road.codes.size(); ++row)
            EXPECT_EQ(codeIn(row), road.codes.value(row)) << row;
    }
    EXPECT_TRUE(dialogs().log().empty());
}

INSTANTIATE_TEST_SUITE_P(Roads, ReportFollowsPageTest, testing::ValuesIn(roads), caseName<Road>);

} // namespace
