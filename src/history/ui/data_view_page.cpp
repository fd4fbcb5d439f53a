/*
 * Builds the measurement page: it creates and places the controls, connects their events and fills
 * in their captions. The constructor runs the layout steps first, because the customer choice, the
 * handlers and the captions all refer to control array elements that the layout adds. Positions
 * come from the constants at the top, many derived from one another, so a changed width moves its
 * neighbours. publishState copies the user's choices into program_.dataView, once at the end of
 * construction and again from the handlers that change them. applyCaptions only sets texts, so it
 * can be repeated, but it needs the finished layout.
 */
#include "history/ui/data_view_page.h"

#include "history/core/meas_list_colours.h"
#include "history/ui/data_view_page_grid.h"
#include "history/ui/data_view_page_identity.h"
#include "plot/chart_picture.h"
#include "program.h"
#include "text/core/text_numbers.h"

namespace history {

using namespace platform::ui;

namespace {

// The first judgement column. layoutList adds up the widths of columns 0 to 14 to find where the
// judgement captions begin.
constexpr int JudgementColumn = 15;

// Left band: customer, array layout, other equipment.
constexpr int LeftBandWidth = 8440;
// The chart ends at 8800 + 4780 = 13580, which leaves 120 before the buttons that layoutChart puts
// at 13700.
constexpr int ChartLeft = 8800, ChartWidth = 4780;

// Group frame: modules left, the rest on the right.
constexpr int GroupTop = 390, GroupWidth = LeftBandWidth - 240, GroupHeight = 2140;
constexpr int InnerTop = 200;
constexpr int ModuleLeft = 60, ModuleWidth = 4600, ModuleHeight = 1900;
// What the module frame leaves over, with 60 on either side: the left edge is 60 + 4600 + 60 =
// 4720 and the width 8200 - 4720 - 60 = 3420.
constexpr int RightLeft = ModuleLeft + ModuleWidth + 60, RightWidth = GroupWidth - RightLeft - 60;
// The coefficient frame starts at 200 + 860 + 40 = 1100 and ends at 1980, inside the group height
// of 2140.
constexpr int PowConHeight = 860, CoefficientTop = InnerTop + PowConHeight + 40, CoefficientHeight = 880;

// Model, series, parallel, Pm, Voc, Isc: widths keep the
// captions a blank apart in either language.
constexpr int ModuleColumnLeft[] = {100, 1090, 1720, 2560, 3190, 3910};
// Paired by index with the left edges above. Each column ends 90 before the next one starts, and
// the last ends at 3910 + 630 = 4540, inside the module frame's 4600. Change both arrays together.
constexpr int ModuleColumnWidth[] = {900, 540, 750, 540, 630, 630};
// Five rows of 200 from 680 end at 1680. The total line below them starts at 1700 and ends at
// 1900, exactly the module frame's height, so there is no room for a sixth row.
constexpr int ModuleHeaderTop = 470, ModuleRowsTop = 680;
// Values take up to seven characters, sign included, a
// blank off the captions either side.
constexpr int CoefficientCaptionWidth = 830, CoefficientValueWidth = 735, CoefficientGap = 120;
// The step from one caption and value pair to the next: 830 + 735 + 120 = 1685. The second pair
// then runs from 1785 to 3350, within the frame's 3420.
constexpr int CoefficientColumn = CoefficientCaptionWidth + CoefficientValueWidth + CoefficientGap;

// Bottom band: the three views around the list.
constexpr int ViewsTop = 5700, ViewsHeight = 4440;
constexpr int ListLeft = 420, ListTop = 6420, ListWidth = 14700;
// The boxes end at 150 + 225 = 375, left of the list's edge at 420, so they never cover its cells.
constexpr int BoxLeft = 150, BoxWidth = 225, BoxHeight = 195;

// Lines in a frame start below its title.
constexpr int FrameRowTop = 250, RowStep = 200, LineHeight = 200;

void placeCaption(Label& label, int left, int top, int width)
{
    label.Move(left, top, width, LineHeight);
    label.setTransparent(true);
}

void placeValue(Label& label, int left, int top, int width, Alignment alignment = Alignment::Left)
{
    label.Move(left, top, width, LineHeight);
    label.setTransparent(true);
    label.setAlignment(alignment);
}

} // namespace

// Members are constructed in the order the class declares them, not the order written here.
// FraViewArray and FraViewExt must therefore stay declared before the controls that take them as
// parent.
DataViewPage::DataViewPage(Program& program, services::MainFrame& main, Container& page)
    : FraViewArray(page), SSTab1(FraViewArray, StringGroups), FraViewExt(page), SSTab3(page, 3), MfgMeasList(page),
      LblMeasType(page), CmdReportMake(page), ChkPV_VIEW(page), ChkJudgeOff(page), CmdDspAll(page),
      LblMeasModuleData(FraViewArray), LblExtData(FraViewExt), program_(program), main_(main)
{
    layoutIdentity(page);
    FraViewArray.Move(120, 1800, LeftBandWidth, 3150);
    placeCaption(LblViewMess.add(RatedPmCaption, FraViewArray), 150, FrameRowTop + 50, 3000);
    placeValue(LblMeasModuleData, 3200, FrameRowTop + 50, 1800, Alignment::Right);
    SSTab1.Move(60, 540, LeftBandWidth - 120, 2560);
    for (int group = 0; group < StringGroups; ++group) {
        SSTab1.setTabCaption(group, QString::number(group + 1));
        layoutStringGroup(group);
    }
    SSTab1.setTab(0);
    FraViewExt.Move(120, 5000, LeftBandWidth, 650);
    LblExtData.Move(100, 230, LeftBandWidth - 200, 400);
    LblExtData.setTransparent(true);
    layoutChart(page);
    layoutList(page);
    // Needs the combo and label elements that layoutIdentity added, hence an optional filled here
    // and not in the initialiser list.
    customerChoice_.emplace(program_, CmbCodeName[PageChoice], CmbUserName[PageChoice], LblUserName[PageChoice],
                            LblSiteName[PageChoice], CmbHistorySel[PageChoice]);
    customerChoice_->chosen = [this] { customerChosen(); };
    // Connected after the layout, so nothing set while building runs a page handler. The call
    // below then gives program_.dataView its first values.
    wireHandlers();
    publishState();
}

void DataViewPage::layoutIdentity(Container& page)
{
    addIdentityRows({LblViewMess, CmbCodeName, CmbUserName, LblSiteName, CmbHistorySel, LblCodeName}, PageChoice,
                    page, 480);
    LblUserName.add(PageChoice, page).setVisible(false);
}

// The handlers capture this, so the page must stay at the address where it was built for as long
// as its controls can raise events.
void DataViewPage::wireHandlers()
{
    // Published first: a handler may open the report,
    // and clearing the history list runs none.
    CmbHistorySel[PageChoice].ListIndexChanged = [this] { publishState(); };
    CmbHistorySel[PageChoice].Click = {"CmbHistorySel_Click", [this] { CmbHistorySel_Click(PageChoice); }};
    MfgMeasList.MouseDown = {"MfgMeasList_MouseDown",
                             [this](int button, int shift, float x, float y) { MfgMeasList_MouseDown(button, shift, x, y); }};
    MfgMeasList.MouseMove = {"MfgMeasList_MouseMove",
                             [this](int button, int shift, float x, float y) { MfgMeasList_MouseMove(button, shift, x, y); }};
    MfgMeasList.Scroll = {"MfgMeasList_Scroll", [this] { MfgMeasList_Scroll(); }};
    MfgMeasList.DblClick = {"MfgMeasList_DblClick", [this] { MfgMeasList_DblClick(); }};
    TxtPoinrIn.on(&TextBox::KeyPress, {"TxtPoinrIn_KeyPress",
                                       [this](int index, int& keyAscii) { TxtPoinrIn_KeyPress(index, keyAscii); }});
    TxtPoinrIn.on(&TextBox::LostFocus, {"TxtPoinrIn_LostFocus", [this](int index) { TxtPoinrIn_LostFocus(index); }});
    ChkDspSel.on(&CheckBox::Click, {"ChkDspSel_Click", [this](int index) { ChkDspSel_Click(index); }});
    CmdDspAll.Click = {"CmdDspAll_Click", [this] { CmdDspAll_Click(); }};
    CmdReportMake.Click = {"CmdReportMake_Click", [this] { CmdReportMake_Click(); }};
    SSTab3.Click = {"SSTab3_Click", [this](int previousTab) {
                        publishState();
                        SSTab3_Click(previousTab);
                    }};
    ChkJudgeOff.Click = {"ChkJudgeOff_Click", [this] {
                             publishState();
                             ChkJudgeOff_Click();
                         }};
    CmdDataControl.on(&CommandButton::Click, {"CmdDataControl_Click",
                                              [this](int index) { CmdDataControl_Click(index); }});
    CmdDataView.on(&CommandButton::Click, {"CmdDataView_Click", [this](int index) { CmdDataView_Click(index); }});
    ChkPV_VIEW.Click = {"ChkPV_VIEW_Click", [this] {
                            publishState();
                            ChkPV_VIEW_Click();
                        }};
}

// The whole state is read afresh from the controls, so no caller has to say what changed. The
// values are matched by position to the fields of the state. The last one is inverted: the box
// switches the judgement off, the state says whether it is shown.
void DataViewPage::publishState()
{
    program_.dataView = {CmbHistorySel[PageChoice].ListIndex(), SSTab3.Tab(),
                         ChkPV_VIEW.Value() == CheckBox::Checked, ChkJudgeOff.Value() == CheckBox::Unchecked};
}

// Adds one group's frames and captions to its tab page. In LblViewMess each group owns ten
// elements from 10 * group + 5: the maker, six column captions and three for the power conditioner
// frame. Group 0 has 5 to 14 and group 1 has 15 to 24; applyCaptions uses the same numbering.
void DataViewPage::layoutStringGroup(int group)
{
    Frame& outer = FraStringSel.add(group, SSTab1.page(group));
    outer.Move(60, GroupTop, GroupWidth, GroupHeight);
    Frame& module = FraViewModule.add(group, outer);
    module.Move(ModuleLeft, InnerTop, ModuleWidth, ModuleHeight);
    // The maker, then the column captions.
    placeCaption(LblViewMess.add(10 * group + 5, module), 100, FrameRowTop, 900);
    for (int column = 0; column < 6; ++column) {
        Label& caption = LblViewMess.add(10 * group + 6 + column, module);
        placeCaption(caption, ModuleColumnLeft[column], ModuleHeaderTop, ModuleColumnWidth[column]);
        // Right-aligned, as the numbers stand.
        if (column > 0)
            caption.setAlignment(Alignment::Right);
    }
    placeCaption(LblStringPm.add(group, module), 100, ModuleRowsTop + 5 * RowStep + 20, 1900);

    Frame& powCon = FraViewPowCon.add(group, outer);
    powCon.Move(RightLeft, InnerTop, RightWidth, PowConHeight);
    for (int row = 0; row < 3; ++row)
        placeCaption(LblViewMess.add(10 * group + 12 + row, powCon), 100, FrameRowTop + row * RowStep, 800);

    Frame& coefficients = FraViewPmCorrect.add(group, outer);
    coefficients.Move(RightLeft, CoefficientTop, RightWidth, CoefficientHeight);
    placeCaption(LblPmTempCorrectTitle.add(group, coefficients), 100, FrameRowTop, 2200);
    // Alpha and beta on one line, Rs and K on the next.
    ControlArray<Label>* titles[] = {&LblAlphaTitle, &LblBetaTitle, &LblRsTitle, &LblKTitle};
    // i % 2 picks the column and i / 2 the line. K, with i = 3, lands at left 100 + 1685 = 1785
    // and top 250 + 2 * 200 = 650.
    for (int i = 0; i < 4; ++i)
        placeCaption(titles[i]->add(group, coefficients), 100 + (i % 2) * CoefficientColumn, FrameRowTop + (1 + i / 2) * RowStep,
                     CoefficientCaptionWidth);
    layoutArrayValues(group, module, powCon, coefficients);
}

// Adds the value labels that stand beside or below the captions of layoutStringGroup, using the
// same constants so that both stay aligned.
void DataViewPage::layoutArrayValues(int group, Frame& module, Frame& powCon, Frame& coefficients)
{
    placeValue(LblModMaker.add(group, module), 1000, FrameRowTop, ModuleWidth - 1100);
    ControlArray<Label>* columns[] = {&LblModCode, &LblModCnt, &LblModCntH, &LblModPm, &LblModVoc, &LblModIsc};
    for (int r = 0; r < customers::RowsPerBlock; ++r) {
        // The module arrays run on through all groups, while the other value arrays have one
        // element per group. With five rows to a block, row 3 of group 2 is element 13.
        const int row = customers::RowsPerBlock * group + r;
        for (int column = 0; column < 6; ++column)
            placeValue(columns[column]->add(row, module), ModuleColumnLeft[column], ModuleRowsTop + r * RowStep,
                       ModuleColumnWidth[column], column == 0 ? Alignment::Left : Alignment::Right);
    }
    placeValue(LblStringTotalPm.add(group, module), 2000, ModuleRowsTop + 5 * RowStep + 20, 1120, Alignment::Right);

    ControlArray<Label>* powConValues[] = {&LblPowConNo, &LblPowConMaker, &LblPowConSerial};
    for (int row = 0; row < 3; ++row)
        placeValue(powConValues[row]->add(group, powCon), 900, FrameRowTop + row * RowStep, RightWidth - 1000);

    // Starts at 2300, where the 2200 wide title that begins at 100 ends.
    placeValue(LblPmTemp.add(group, coefficients), 2300, FrameRowTop, RightWidth - 2420, Alignment::Right);
    ControlArray<Label>* values[] = {&LblAlpha, &LblBeta, &LblRs, &LblK};
    // The same grid as the titles, moved right by one caption width: K's value starts at 100 + 830
    // + 1685 = 2615.
    for (int i = 0; i < 4; ++i)
        placeValue(values[i]->add(group, coefficients), 100 + CoefficientCaptionWidth + (i % 2) * CoefficientColumn,
                   FrameRowTop + (1 + i / 2) * RowStep, CoefficientValueWidth, Alignment::Right);
}

void DataViewPage::layoutChart(Container& page)
{
    LblMeasType.Move(ChartLeft, 480, ChartWidth, 240);
    Pic.add(Chart, page).Move(ChartLeft, 780, ChartWidth, 4870);
    plot::setChartLook(Pic[Chart]);
    CmdDataView.add(ShowCurves, page).Move(13700, 780, 1450, 400);
    CmdDataView.add(ClearCurves, page).Move(13700, 1240, 1450, 400);
    ChkPV_VIEW.Move(13700, 1740, 1450, 300);
    CmdReportMake.Move(13700, 5250, 1450, 400);
}

// The grid is prepared first because everything after it is measured from its row height and
// column widths.
void DataViewPage::layoutList(Container& page)
{
    SSTab3.Move(120, ViewsTop, 15030, ViewsHeight);
    // The column set passed here has to agree with the initial value of listColumnSetA_, by which
    // applyCaptions chooses the headings.
    prepareEmptyList(MfgMeasList, centredFormat(measListBlanks(true)));
    const int rowHeight = MfgMeasList.RowHeight(0);
    MfgMeasList.Move(ListLeft, ListTop, ListWidth, MfgMeasList.HeightForRows(MeasListBoxes));
    for (int box = 0; box < MeasListBoxes; ++box) {
        CheckBox& check = ChkDspSel.add(box, page);
        // Box 0 stands beside row 1, below the heading, and each box is centred in its row. This
        // is the place for an unscrolled list; placeRowBoxes works out the top again from the
        // grid.
        check.Move(BoxLeft, ListTop + 30 + rowHeight * (box + 1) + (rowHeight - BoxHeight) / 2, BoxWidth, BoxHeight);
        check.setVisible(false);
    }

    // One judgement caption per view, over its columns.
    int judgementLeft = ListLeft + 30;
    for (int col = 0; col < JudgementColumn; ++col)
        judgementLeft += MfgMeasList.ColWidth(col);
    int judgementWidth = 0;
    for (int col = JudgementColumn; col < MfgMeasList.Cols(); ++col)
        judgementWidth += MfgMeasList.ColWidth(col);
    // Only the part shown before any scrolling.
    judgementWidth = std::min(judgementWidth, ListLeft + ListWidth - judgementLeft);
    for (int view = 0; view < 3; ++view) {
        Label& label = LblJudgeView.add(view, SSTab3.page(view));
        // The label lies on a tab page, so the origin of SSTab3, 120 and ViewsTop, is taken off.
        // ChkJudgeOff below has the page itself as parent and keeps the full ListTop.
        label.Move(judgementLeft - 120, ListTop - ViewsTop - 270, judgementWidth, 240);
        label.setAlignment(Alignment::Center);
    }
    ChkJudgeOff.Move(judgementLeft - 120 - 2400, ListTop - 300, 2300, 270);
    ChkJudgeOff.setBackColor(JudgementShownBack);
    // Fills the corner left of the heading row, from 30 to 390, just short of the list.
    CmdDspAll.Move(30, ListTop, ListLeft - 60, rowHeight);
    CmdDspAll.setVisible(false);
    // Right-aligned with the list and placed from the height the grid really got.
    CmdDataControl.add(DeleteTicked, page).Move(ListLeft + ListWidth - 2000, MfgMeasList.Top() + MfgMeasList.Height() + 80, 2000, 400);
    // Made last, since it works on the grid and on the text box added in this same call.
    editor_.emplace(MfgMeasList, TxtPoinrIn.add(ListEditor, page), program_.lang.LangText);
}

void DataViewPage::applyCaptions()
{
    const auto text = [this](int number) { return program_.langText(number); };
    for (int i = 0; i < 4; ++i)
        LblViewMess[i].setCaption(text(texts::ViewIdentityCaptions + i));
    FraViewArray.setCaption(text(texts::ViewArrayFrame));
    LblViewMess[RatedPmCaption].setCaption(text(texts::ViewRatedPm));
    for (int group = 0; group < StringGroups; ++group) {
        FraStringSel[group].setCaption(text(texts::StringGroupFrame));
        FraViewModule[group].setCaption(text(texts::ViewModuleFrame));
        // The maker's caption and the six column captions, elements + 5 to + 11 of the group.
        for (int i = 0; i < 7; ++i)
            LblViewMess[10 * group + 5 + i].setCaption(text(texts::ViewModuleCaptions[i]));
        FraViewPowCon[group].setCaption(text(texts::PowConFrame));
        for (int i = 0; i < 3; ++i)
            LblViewMess[10 * group + 12 + i].setCaption(text(texts::ViewPowConCaptions[i]));
        LblStringPm[group].setCaption(text(texts::ViewStringPm));
        FraViewPmCorrect[group].setCaption(text(texts::ViewCoefficientFrame));
        LblPmTempCorrectTitle[group].setCaption(text(texts::PmTempCoefficient));
        LblAlphaTitle[group].setCaption(text(texts::Alpha));
        LblBetaTitle[group].setCaption(text(texts::Beta));
        LblRsTitle[group].setCaption(text(texts::Rs));
        LblKTitle[group].setCaption(text(texts::K));
    }
    FraViewExt.setCaption(text(texts::ViewOtherEquipmentFrame));
    CmdDataView[ShowCurves].setCaption(text(texts::ViewShowCurves));
    CmdDataView[ClearCurves].setCaption(text(texts::ViewClearCurves));
    CmdDataControl[DeleteTicked].setCaption(text(texts::DeleteMeasurements));
    CmdReportMake.setCaption(text(texts::MakeReport));
    std::vector<QString> headers;
    // Follows the column set the grid is laid out in, which MeasListIni may have changed since
    // construction. Only the heading row is written, so the measurements stay listed.
    for (const int number : measListHeaders(listColumnSetA_))
        headers.push_back(text(number));
    setHeaderRow(MfgMeasList, headers);
    // setHeaderRow leaves the current cell at the last heading; this brings the column back to the
    // first, still in row 0.
    MfgMeasList.setCol(0);
    ChkPV_VIEW.setCaption(text(texts::PvCurves));
    CmdDspAll.setCaption(text(texts::SelectAll));
    // Captions only: no view change, so no warnings.
    for (int view = 0; view < 3; ++view)
        SSTab3.setTabCaption(view, text(texts::ViewTabs[view]));
    for (int view = 0; view < 3; ++view)
        LblJudgeView[view].setCaption(text(texts::Judgement));
    ChkJudgeOff.setCaption(text(texts::JudgementOff));
    LblMeasType.setCaption(QString());
}


} // namespace history
