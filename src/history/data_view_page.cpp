/*
 * Builds the data-view page: it places the customer rows, the array tabs, the chart with its
 * buttons and the measurement list, and gives them their texts. The constructor creates and places
 * the controls with fixed coordinates, group by group; applyCaptions then fills in the texts by
 * number and relies on the control indexes chosen during layout. The list lies on the page itself
 * rather than in a view tab, so one list serves all three views and whatever sits on a tab sheet
 * needs its position converted.
 */
#include "history/data_view_page.h"

#include "history/data_view_page_grid.h"
#include "history/data_view_page_identity.h"
#include "platform/ui/colour.h"
#include "program.h"

namespace history {

using namespace platform::ui;

namespace texts {
constexpr int IdentityCaptions = 71; // 71 to 74
constexpr int ArrayFrame = 75;
constexpr int RatedPm = 76;
constexpr int ModuleFrame = 77;
// In the order of the module captions in layoutStringGroup. Number 300 stands out of sequence, so
// these need a table rather than a first number to count from.
constexpr int ModuleCaptions[] = {78, 79, 80, 300, 81, 82, 83};
constexpr int PowConFrame = 84;
constexpr int PowConCaptions[] = {85, 86, 87};
constexpr int StringPm = 120;
constexpr int CoefficientFrame = 121;
constexpr int PmTempCoefficient = 122;
constexpr int Alpha = 683, Beta = 684, Rs = 685, K = 686;
constexpr int OtherEquipmentFrame = 88;
constexpr int ShowCurves = 89, ClearCurves = 90;
constexpr int DeleteMeasurements = 91;
constexpr int MakeReport = 92;
// One per list column, in column order, and as many as MeasListBlanks has widths: 18. A new column
// needs an entry in both, and JudgementColumn must follow when it goes in before the judgement
// columns.
constexpr int ListHeaders[] = {93, 94, 95, 123, 124, 96, 97, 98, 99, 108, 101, 102, 103, 110, 111, 113, 117, 118};
constexpr int PvCurves = 786;
constexpr int ViewTabs[] = {125, 126, 708};
constexpr int Judgement = 127;
constexpr int JudgementOff = 128;
} // namespace texts

namespace {

// Column widths of the measurement list, in blanks, until a history is loaded.
const std::vector<int> MeasListBlanks = {9, 9, 6, 4, 4, 17, 10, 7, 7, 5, 8, 8, 8, 4, 8, 8, 8, 12};
// The first judgement column, counted from 0; the judgement columns run from here to the last one.
constexpr int JudgementColumn = 15;

// Groups of the array, each as one tab: module, power conditioner, coefficients.
constexpr int GroupModuleTop = 440, GroupModuleHeight = 1360;
// Starts below the module frame, which ends at 440 + 1360 = 1800, and ends at 2420, inside the tab
// control's height of 2440.
constexpr int GroupPmCorrectTop = 1860, GroupPmCorrectHeight = 560;

// The bottom band: the three views, with the list in them.
constexpr int ViewsTop = 5700, ViewsHeight = 4440;
// Page coordinates, although the list appears inside the views: 6420 is 720 below ViewsTop.
constexpr int ListLeft = 420, ListTop = 6420, ListWidth = 14700;
// The tick boxes stand left of the list: 150 + 225 = 375, short of ListLeft at 420.
constexpr int BoxLeft = 150, BoxWidth = 225, BoxHeight = 195;

// Caption rows inside a frame start below the frame's title.
constexpr int FrameRowTop = 300, RowStep = 230;

// Captions are 240 high but rows are 230 apart, so neighbours overlap by 10; a filled background
// could cover the edge of the row above.
void placeCaption(Label& label, int left, int top, int width)
{
    label.Move(left, top, width, 240);
    label.setTransparent(true);
}

} // namespace

DataViewPage::DataViewPage(Program& program, shell::FrmMain& main, Container& page)
    : FraViewArray(page), SSTab1(FraViewArray, StringGroups), FraViewExt(page), SSTab3(page, 3), MfgMeasList(page),
      LblMeasType(page), CmdReportMake(page), ChkPV_VIEW(page), ChkJudgeOff(page), program_(program), main_(main)
{
    // Creates the first captions of LblViewMess, 0 to 3, which applyCaptions expects to find;
    // index 4 and the group captions follow below.
    layoutIdentity(page);
    FraViewArray.Move(120, 1850, 7440, 3100);
    placeCaption(LblViewMess.add(4, FraViewArray), 150, FrameRowTop, 7140);
    SSTab1.Move(60, 580, 7320, 2440);
    for (int group = 0; group < StringGroups; ++group) {
        SSTab1.setTabCaption(group, QString::number(group + 1));
        layoutStringGroup(group);
    }
    SSTab1.setTab(0);
    FraViewExt.Move(120, 5000, 7440, 650);
    layoutChart(page);
    layoutList(page);
}

void DataViewPage::layoutIdentity(Container& page)
{
    addIdentityRows({LblViewMess, CmbCodeName, CmbUserName, LblSiteName, CmbHistorySel, LblCodeName}, 0, page, 480);
}

// Each group owns ten indexes of LblViewMess from 10 * group + 5: seven module captions, then
// three for the power conditioner. Group 0 has 5 to 14, group 1 has 15 to 24. applyCaptions
// repeats this arithmetic, so the two must change together.
void DataViewPage::layoutStringGroup(int group)
{
    Container& sheet = SSTab1.page(group);
    Frame& module = FraViewModule.add(group, sheet);
    module.Move(80, GroupModuleTop, 4300, GroupModuleHeight);
    // Maker, model, series and parallel counts on the left; Pm, Voc, Isc and the string's Pm on the right.
    for (int row = 0; row < 7; ++row) {
        const int column = row < 4 ? 0 : 1;
        const int line = row < 4 ? row : row - 4;
        placeCaption(LblViewMess.add(10 * group + 5 + row, module), 120 + column * 2100, FrameRowTop + line * RowStep, 2000);
    }
    // Takes the fourth line of the right column, which the seven captions leave free.
    placeCaption(LblStringPm.add(group, module), 2220, FrameRowTop + 3 * RowStep, 2000);

    Frame& powCon = FraViewPowCon.add(group, sheet);
    powCon.Move(4460, GroupModuleTop, 2780, GroupModuleHeight);
    for (int row = 0; row < 3; ++row)
        placeCaption(LblViewMess.add(10 * group + 12 + row, powCon), 120, FrameRowTop + row * RowStep, 2560);

    Frame& coefficients = FraViewPmCorrect.add(group, sheet);
    coefficients.Move(80, GroupPmCorrectTop, 7160, GroupPmCorrectHeight);
    placeCaption(LblPmTempCorrectTitle.add(group, coefficients), 120, FrameRowTop, 2900);
    int left = 3100;
    // The titles start at 3100, 4100, 5100 and 6100; the last ends at 7080, within the frame's
    // 7160.
    for (ControlArray<Label>* title : {&LblAlphaTitle, &LblBetaTitle, &LblRsTitle, &LblKTitle}) {
        placeCaption(title->add(group, coefficients), left, FrameRowTop, 980);
        left += 1000;
    }
}

void DataViewPage::layoutChart(Container& page)
{
    // The chart, the report button and the other-equipment frame all end at 5650, just above the
    // views at 5700. Moving one of them means checking the others.
    LblMeasType.Move(7800, 480, 5780, 240);
    Pic.add(2, page).Move(7800, 780, 5780, 4870);
    // Index 0 shows the curves and index 1 clears them; other code passes these indexes to
    // CmdDataView_Click.
    CmdDataView.add(0, page).Move(13700, 780, 1450, 400);
    CmdDataView.add(1, page).Move(13700, 1240, 1450, 400);
    ChkPV_VIEW.Move(13700, 1740, 1450, 300);
    CmdReportMake.Move(13700, 5250, 1450, 400);
}

void DataViewPage::layoutList(Container& page)
{
    SSTab3.Move(120, ViewsTop, 15030, ViewsHeight);
    // Must come before the heights and widths are read below: the boxes and the judgement caption
    // are placed by the columns and rows set up here.
    prepareEmptyList(MfgMeasList, centredFormat(MeasListBlanks));
    const int rowHeight = MfgMeasList.RowHeight(0);
    // Room for the header and eleven rows under it, and a horizontal scroll bar.
    MfgMeasList.Move(ListLeft, ListTop, ListWidth, rowHeight * (MeasListBoxes + 1) + 330);
    for (int box = 0; box < MeasListBoxes; ++box) {
        CheckBox& check = ChkDspSel.add(box, page);
        // box + 1 steps over the header row, and the last term centres the box in its row. With
        // rows 255 high, box 0 is at 6420 + 30 + 255 + 30 = 6735. This relies on all rows being as
        // high as the header.
        check.Move(BoxLeft, ListTop + 30 + rowHeight * (box + 1) + (rowHeight - BoxHeight) / 2, BoxWidth, BoxHeight);
        check.setVisible(false);
    }

    // The judgement caption spans the judgement columns, above them on every view.
    int judgementLeft = ListLeft + 30;
    for (int col = 0; col < JudgementColumn; ++col)
        judgementLeft += MfgMeasList.ColWidth(col);
    int judgementWidth = 0;
    for (int col = JudgementColumn; col < MfgMeasList.Cols(); ++col)
        judgementWidth += MfgMeasList.ColWidth(col);
    // Over the part of those columns that the list shows before it is scrolled.
    judgementWidth = std::min(judgementWidth, ListLeft + ListWidth - judgementLeft);
    for (int view = 0; view < 3; ++view) {
        Label& label = LblJudgeView.add(view, SSTab3.page(view));
        // The label belongs to a tab sheet, so the tab control's left edge (120) and top
        // (ViewsTop) are taken off the page position.
        label.Move(judgementLeft - 120, ListTop - ViewsTop - 270, judgementWidth, 240);
        label.setAlignment(Alignment::Center);
    }
    // This box is on the page, so ViewsTop is not taken off. It ends 220 left of judgementLeft,
    // clear of the caption.
    ChkJudgeOff.Move(judgementLeft - 120 - 2400, ListTop - 300, 2300, 270);
    ChkJudgeOff.setBackColor(rgb(0x80, 0xFF, 0x80));
    // Right-aligned with the list, and placed by the list's height, so it has to come after the
    // list's Move.
    CmdDataControl.add(0, page).Move(ListLeft + ListWidth - 2000, MfgMeasList.Top() + MfgMeasList.Height() + 80, 2000, 400);
}

// Needs the finished layout, since it reaches the controls by index. It also puts the views back
// on the first tab and empties the measurement type, so a call while a history is shown changes
// more than texts.
void DataViewPage::applyCaptions()
{
    const auto text = [this](int number) { return program_.langText(number); };
    for (int i = 0; i < 4; ++i)
        LblViewMess[i].setCaption(text(texts::IdentityCaptions + i));
    FraViewArray.setCaption(text(texts::ArrayFrame));
    LblViewMess[4].setCaption(text(texts::RatedPm));
    for (int group = 0; group < StringGroups; ++group) {
        FraViewModule[group].setCaption(text(texts::ModuleFrame));
        // The same index formula as in layoutStringGroup; the limits 7 and 3 match the lengths of
        // ModuleCaptions and PowConCaptions.
        for (int i = 0; i < 7; ++i)
            LblViewMess[10 * group + 5 + i].setCaption(text(texts::ModuleCaptions[i]));
        FraViewPowCon[group].setCaption(text(texts::PowConFrame));
        for (int i = 0; i < 3; ++i)
            LblViewMess[10 * group + 12 + i].setCaption(text(texts::PowConCaptions[i]));
        LblStringPm[group].setCaption(text(texts::StringPm));
        FraViewPmCorrect[group].setCaption(text(texts::CoefficientFrame));
        LblPmTempCorrectTitle[group].setCaption(text(texts::PmTempCoefficient));
        LblAlphaTitle[group].setCaption(text(texts::Alpha));
        LblBetaTitle[group].setCaption(text(texts::Beta));
        LblRsTitle[group].setCaption(text(texts::Rs));
        LblKTitle[group].setCaption(text(texts::K));
    }
    FraViewExt.setCaption(text(texts::OtherEquipmentFrame));
    CmdDataView[0].setCaption(text(texts::ShowCurves));
    CmdDataView[1].setCaption(text(texts::ClearCurves));
    CmdDataControl[0].setCaption(text(texts::DeleteMeasurements));
    CmdReportMake.setCaption(text(texts::MakeReport));
    std::vector<QString> headers;
    for (const int number : texts::ListHeaders)
        headers.push_back(text(number));
    setHeaderRow(MfgMeasList, headers);
    MfgMeasList.setCol(0);
    ChkPV_VIEW.setCaption(text(texts::PvCurves));
    for (int view = 0; view < 3; ++view) {
        // The caption goes to the tab selected just before, so the loop ends on the last view and
        // the first has to be selected again afterwards.
        SSTab3.setTab(view);
        SSTab3.setTabCaption(SSTab3.Tab(), text(texts::ViewTabs[view]));
    }
    SSTab3.setTab(0);
    for (int view = 0; view < 3; ++view)
        LblJudgeView[view].setCaption(text(texts::Judgement));
    ChkJudgeOff.setCaption(text(texts::JudgementOff));
    LblMeasType.setCaption(QString());
}

void DataViewPage::DataViewDisplayInitial()
{
    fillCustomerCombos(CmbCodeName[0], CmbUserName[0], program_.customers.UserList);
    LblSiteName[0].setCaption(QString());
    CmbHistorySel[0].Clear();
}

} // namespace history
