// The data-view page: its captions from the loaded language and its layout.
#include "numbered_language.h"

#include "history/data_view_page.h"

#include <functional>

namespace {

using history::DataViewPage;

class DataViewPageTest : public NumberedLanguageTest {
protected:
    DataViewPage& page() { return mainWindow().dataViewPage(); }
};

struct CaptionCase {
    const char* control;
    std::function<QString(DataViewPage&)> caption;
    int text;
};

} // namespace

TEST_F(DataViewPageTest, CaptionsComeFromTheLoadedLanguage)
{
    putNumberedLanguage();
    const CaptionCase cases[] = {
        {"LblViewMess(0)", [](DataViewPage& p) { return p.LblViewMess[0].Caption(); }, 71},
        {"LblViewMess(3)", [](DataViewPage& p) { return p.LblViewMess[3].Caption(); }, 74},
        {"FraViewArray", [](DataViewPage& p) { return p.FraViewArray.Caption(); }, 75},
        {"LblViewMess(4)", [](DataViewPage& p) { return p.LblViewMess[4].Caption(); }, 76},
        {"FraViewModule(0)", [](DataViewPage& p) { return p.FraViewModule[0].Caption(); }, 77},
        {"LblViewMess(8)", [](DataViewPage& p) { return p.LblViewMess[8].Caption(); }, 300},
        {"LblViewMess(95)", [](DataViewPage& p) { return p.LblViewMess[95].Caption(); }, 78},
        {"LblViewMess(101)", [](DataViewPage& p) { return p.LblViewMess[101].Caption(); }, 83},
        {"FraViewPowCon(9)", [](DataViewPage& p) { return p.FraViewPowCon[9].Caption(); }, 84},
        {"LblViewMess(104)", [](DataViewPage& p) { return p.LblViewMess[104].Caption(); }, 87},
        {"LblStringPm(9)", [](DataViewPage& p) { return p.LblStringPm[9].Caption(); }, 120},
        {"FraViewPmCorrect(5)", [](DataViewPage& p) { return p.FraViewPmCorrect[5].Caption(); }, 121},
        {"LblPmTempCorrectTitle(5)", [](DataViewPage& p) { return p.LblPmTempCorrectTitle[5].Caption(); }, 122},
        {"LblAlphaTitle(9)", [](DataViewPage& p) { return p.LblAlphaTitle[9].Caption(); }, 683},
        {"LblKTitle(9)", [](DataViewPage& p) { return p.LblKTitle[9].Caption(); }, 686},
        {"FraViewExt", [](DataViewPage& p) { return p.FraViewExt.Caption(); }, 88},
        {"CmdDataView(0)", [](DataViewPage& p) { return p.CmdDataView[0].Caption(); }, 89},
        {"CmdDataView(1)", [](DataViewPage& p) { return p.CmdDataView[1].Caption(); }, 90},
        {"CmdDataControl(0)", [](DataViewPage& p) { return p.CmdDataControl[0].Caption(); }, 91},
        {"CmdReportMake", [](DataViewPage& p) { return p.CmdReportMake.Caption(); }, 92},
        {"header 0", [](DataViewPage& p) { return p.MfgMeasList.TextMatrix(0, 0); }, 93},
        {"header 3", [](DataViewPage& p) { return p.MfgMeasList.TextMatrix(0, 3); }, 123},
        {"header 9", [](DataViewPage& p) { return p.MfgMeasList.TextMatrix(0, 9); }, 108},
        {"header 17", [](DataViewPage& p) { return p.MfgMeasList.TextMatrix(0, 17); }, 118},
        {"ChkPV_VIEW", [](DataViewPage& p) { return p.ChkPV_VIEW.Caption(); }, 786},
        {"SSTab3 tab 0", [](DataViewPage& p) { return p.SSTab3.TabCaption(0); }, 125},
        {"SSTab3 tab 1", [](DataViewPage& p) { return p.SSTab3.TabCaption(1); }, 126},
        {"SSTab3 tab 2", [](DataViewPage& p) { return p.SSTab3.TabCaption(2); }, 708},
        {"LblJudgeView(0)", [](DataViewPage& p) { return p.LblJudgeView[0].Caption(); }, 127},
        {"LblJudgeView(1)", [](DataViewPage& p) { return p.LblJudgeView[1].Caption(); }, 127},
        {"LblJudgeView(2)", [](DataViewPage& p) { return p.LblJudgeView[2].Caption(); }, 127},
        {"ChkJudgeOff", [](DataViewPage& p) { return p.ChkJudgeOff.Caption(); }, 128},
    };
    for (const CaptionCase& c : cases)
        EXPECT_EQ(c.caption(page()), T(c.text)) << c.control;

    EXPECT_EQ(mainWindow().SSTab.TabCaption(1), T(70));
    EXPECT_EQ(page().LblMeasType.Caption(), QString());
    EXPECT_EQ(page().SSTab3.Tab(), 0);
    EXPECT_EQ(page().MfgMeasList.Col(), 0);
    EXPECT_EQ(page().MfgMeasList.Cols(), 18);
    for (int col = 0; col < page().MfgMeasList.Cols(); ++col) {
        page().MfgMeasList.setCol(col);
        page().MfgMeasList.setRow(0);
        EXPECT_EQ(page().MfgMeasList.CellAlignment(), platform::ui::Alignment::Center) << col;
    }
}

TEST_F(DataViewPageTest, EachCheckBoxIsLevelWithItsListRow)
{
    platform::grid::ListGrid& list = page().MfgMeasList;
    list.setRows(history::MeasListBoxes + 1);
    list.setCol(0);
    for (int box = 0; box < history::MeasListBoxes; ++box) {
        list.setRow(box + 1);
        const platform::ui::CheckBox& check = page().ChkDspSel[box];
        const int middle = check.Top() + check.Height() / 2;
        EXPECT_GE(middle, list.Top() + list.CellTop()) << box;
        EXPECT_LE(middle, list.Top() + list.CellTop() + list.CellHeight()) << box;
        EXPECT_FALSE(check.Visible()) << box; // no history loaded
    }
}

TEST_F(DataViewPageTest, PageResetListsTheCustomersInListOrder)
{
    page(); // the main window's load builds the customer list first
    auto& customers = program().customers.UserList;
    customers.resize(2);
    customers[0].ManageNo = "0002", customers[0].Name = "Bravo";
    customers[1].ManageNo = "0001", customers[1].Name = "Alpha";
    page().LblSiteName[0].setCaption("old site");
    page().CmbHistorySel[0].AddItem("old history");
    page().DataViewDisplayInitial();
    EXPECT_EQ(page().CmbCodeName[0].ListCount(), 2);
    EXPECT_EQ(page().CmbCodeName[0].List(1), "0001");
    EXPECT_EQ(page().CmbUserName[0].List(1), "Alpha");
    EXPECT_EQ(page().CmbCodeName[0].ListIndex(), -1);
    EXPECT_EQ(page().LblSiteName[0].Caption(), QString());
    EXPECT_EQ(page().CmbHistorySel[0].ListCount(), 0);
}
