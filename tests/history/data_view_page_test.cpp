/*
 * Checks the data-view page without any stored history: the captions it takes from the language,
 * the place of its check boxes and what a page reset leaves. The caption test loads a numbered
 * language and compares each control with the text of the number it should show, so a control
 * wired to a wrong number fails by name. The other two tests set up the grid or the customer list
 * directly and read the controls back. All of them reach the page through the main window, whose
 * load also builds the customer list.
 */
#include "numbered_language.h"

#include "history/ui/data_view_page.h"
#include "text/core/text_numbers.h"

#include <functional>

namespace {

using history::DataViewPage;

// The page belongs to the main window, so page() goes through mainWindow() and holds no pointer of
// its own.
class DataViewPageTest : public NumberedLanguageTest {
protected:
    DataViewPage& page() { return mainWindow().dataViewPage(); }
};

// One control and the text number it must show. The caption is fetched through a function, so it
// is read when the case is checked and not when the table is built; `control` serves only to name
// the case in a failure.
struct CaptionCase {
    const char* control;
    std::function<QString(DataViewPage&)> caption;
    int text;
};

} // namespace

// The numbered language is put in place before this test first asks for the page.
TEST_F(DataViewPageTest, CaptionsComeFromTheLoadedLanguage)
{
    putNumberedLanguage();
    // Controls that are array elements are sampled by index. Where captions use consecutive text
    // numbers the table adds the offset, as for LblViewMess(3) with ViewIdentityCaptions + 3. The
    // header entries read grid row 0, from column 0 to 17, the last of the 18 columns.
    const CaptionCase cases[] = {
        {"LblViewMess(0)", [](DataViewPage& p) { return p.LblViewMess[0].Caption(); }, texts::ViewIdentityCaptions},
        {"LblViewMess(3)", [](DataViewPage& p) { return p.LblViewMess[3].Caption(); }, texts::ViewIdentityCaptions + 3},
        {"FraViewArray", [](DataViewPage& p) { return p.FraViewArray.Caption(); }, texts::ViewArrayFrame},
        {"LblViewMess(4)", [](DataViewPage& p) { return p.LblViewMess[4].Caption(); }, texts::ViewRatedPm},
        {"FraViewModule(0)", [](DataViewPage& p) { return p.FraViewModule[0].Caption(); }, texts::ViewModuleFrame},
        {"LblViewMess(8)", [](DataViewPage& p) { return p.LblViewMess[8].Caption(); }, texts::InParallel},
        {"LblViewMess(95)", [](DataViewPage& p) { return p.LblViewMess[95].Caption(); }, texts::ViewModuleMaker},
        {"LblViewMess(101)", [](DataViewPage& p) { return p.LblViewMess[101].Caption(); }, texts::ViewModuleIsc},
        {"FraViewPowCon(9)", [](DataViewPage& p) { return p.FraViewPowCon[9].Caption(); }, texts::PowConFrame},
        {"LblViewMess(104)", [](DataViewPage& p) { return p.LblViewMess[104].Caption(); }, texts::ViewPowConModel},
        {"LblStringPm(9)", [](DataViewPage& p) { return p.LblStringPm[9].Caption(); }, texts::ViewStringPm},
        {"FraViewPmCorrect(5)", [](DataViewPage& p) { return p.FraViewPmCorrect[5].Caption(); },
         texts::ViewCoefficientFrame},
        {"LblPmTempCorrectTitle(5)", [](DataViewPage& p) { return p.LblPmTempCorrectTitle[5].Caption(); },
         texts::PmTempCoefficient},
        {"LblAlphaTitle(9)", [](DataViewPage& p) { return p.LblAlphaTitle[9].Caption(); }, texts::Alpha},
        {"LblKTitle(9)", [](DataViewPage& p) { return p.LblKTitle[9].Caption(); }, texts::K},
        {"FraViewExt", [](DataViewPage& p) { return p.FraViewExt.Caption(); }, texts::ViewOtherEquipmentFrame},
        {"CmdDataView(0)", [](DataViewPage& p) { return p.CmdDataView[DataViewPage::ShowCurves].Caption(); },
         texts::ViewShowCurves},
        {"CmdDataView(1)", [](DataViewPage& p) { return p.CmdDataView[DataViewPage::ClearCurves].Caption(); },
         texts::ViewClearCurves},
        {"CmdDataControl(0)", [](DataViewPage& p) { return p.CmdDataControl[DataViewPage::DeleteTicked].Caption(); },
         texts::DeleteMeasurements},
        {"CmdReportMake", [](DataViewPage& p) { return p.CmdReportMake.Caption(); }, texts::MakeReport},
        {"header 0", [](DataViewPage& p) { return p.MfgMeasList.TextMatrix(0, 0); }, texts::ListDateHeader},
        {"header 3", [](DataViewPage& p) { return p.MfgMeasList.TextMatrix(0, 3); }, texts::ListStringHeader},
        {"header 9", [](DataViewPage& p) { return p.MfgMeasList.TextMatrix(0, 9); }, texts::ListFillFactorHeader},
        {"header 17", [](DataViewPage& p) { return p.MfgMeasList.TextMatrix(0, 17); }, texts::JudgementResult},
        {"ChkPV_VIEW", [](DataViewPage& p) { return p.ChkPV_VIEW.Caption(); }, texts::PvCurves},
        {"CmdDspAll", [](DataViewPage& p) { return p.CmdDspAll.Caption(); }, texts::SelectAll},
        {"SSTab3 tab 0", [](DataViewPage& p) { return p.SSTab3.TabCaption(0); }, texts::ViewTabMeasured},
        {"SSTab3 tab 1", [](DataViewPage& p) { return p.SSTab3.TabCaption(1); }, texts::ViewTabNormalised},
        {"SSTab3 tab 2", [](DataViewPage& p) { return p.SSTab3.TabCaption(2); }, texts::ViewTabStc},
        {"LblJudgeView(0)", [](DataViewPage& p) { return p.LblJudgeView[0].Caption(); }, texts::Judgement},
        {"LblJudgeView(1)", [](DataViewPage& p) { return p.LblJudgeView[1].Caption(); }, texts::Judgement},
        {"LblJudgeView(2)", [](DataViewPage& p) { return p.LblJudgeView[2].Caption(); }, texts::Judgement},
        {"ChkJudgeOff", [](DataViewPage& p) { return p.ChkJudgeOff.Caption(); }, texts::JudgementOff},
    };
    for (const CaptionCase& c : cases)
        EXPECT_EQ(c.caption(page()), T(c.text)) << c.control;

    // The page's own caption is on the main window's tab, not on a control of the page.
    EXPECT_EQ(mainWindow().SSTab.TabCaption(1), T(texts::PageDataViewCaption));
    EXPECT_EQ(page().LblMeasType.Caption(), QString());
    EXPECT_EQ(page().SSTab3.Tab(), 0);
    // Read before the loop below, which moves the current column.
    EXPECT_EQ(page().MfgMeasList.Col(), 0);
    EXPECT_EQ(page().MfgMeasList.Cols(), 18);
    for (int col = 0; col < page().MfgMeasList.Cols(); ++col) {
        // CellAlignment() answers for the current cell, so both column and row are set before it
        // is asked.
        page().MfgMeasList.setCol(col);
        page().MfgMeasList.setRow(0);
        EXPECT_EQ(page().MfgMeasList.CellAlignment(), platform::ui::Alignment::Center) << col;
    }
}

// The boxes are separate controls laid beside the grid and not part of it, so nothing but matching
// positions keeps a box with its row.
TEST_F(DataViewPageTest, EachCheckBoxIsLevelWithItsListRow)
{
    platform::grid::ListGrid& list = page().MfgMeasList;
    // One row for each box plus the header, so that the last box has a row to be compared with.
    list.setRows(history::MeasListBoxes + 1);
    list.setCol(0);
    for (int box = 0; box < history::MeasListBoxes; ++box) {
        // Box 0 stands beside row 1, as row 0 is the header.
        list.setRow(box + 1);
        const platform::ui::CheckBox& check = page().ChkDspSel[box];
        // The box's middle must fall between the top and bottom of its cell. This allows box and
        // row to differ in height, while a box that has slipped by a whole row fails.
        const int middle = check.Top() + check.Height() / 2;
        EXPECT_GE(middle, list.Top() + list.CellTop()) << box;
        EXPECT_LE(middle, list.Top() + list.CellTop() + list.CellHeight()) << box;
        EXPECT_FALSE(check.Visible()) << box; // no history loaded
    }
}

TEST_F(DataViewPageTest, PageResetListsTheCustomersInListOrder)
{
    // Called for its side effect. If the window were first loaded after the entries below are set,
    // its load would build the customer list over them.
    page(); // the main window's load builds the customer list first
    auto& customers = program().customers.UserList;
    customers.resize(2);
    // The higher number comes first on purpose: index 1 must then give 0001, which shows that the
    // reset keeps the list's order and does not sort.
    customers[0].ManageNo = "0002", customers[0].Name = "Bravo";
    customers[1].ManageNo = "0001", customers[1].Name = "Alpha";
    // Leftovers of an earlier customer, which the reset has to clear.
    page().LblSiteName[0].setCaption("old site");
    page().CmbHistorySel[0].AddItem("old history");
    page().DataViewDisplayInitial();
    EXPECT_EQ(page().CmbCodeName[0].ListCount(), 2);
    EXPECT_EQ(page().CmbCodeName[0].List(1), "0001");
    EXPECT_EQ(page().CmbUserName[0].List(1), "Alpha");
    // The customers are listed but none is chosen, so the site name and the history combo have to
    // be empty as well.
    EXPECT_EQ(page().CmbCodeName[0].ListIndex(), -1);
    EXPECT_EQ(page().LblSiteName[0].Caption(), QString());
    EXPECT_EQ(page().CmbHistorySel[0].ListCount(), 0);
}
