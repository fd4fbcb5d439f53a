/*
 * Builds the received-data page: the constructor creates the identity rows, lays out buttons, list
 * and chart, and then ties control events to the page's methods. Texts are set apart from the
 * layout, in applyCaptions, which reads them by number from the program's language and can run
 * again. ForwordDisplayInitial resets the customer choice and then refreshes the list. Positions
 * derive from a few constants and from the measured row height, so list, tick boxes and chart move
 * together.
 */
#include "received/ui/received_page.h"

#include "history/ui/data_view_page_grid.h"
#include "history/ui/data_view_page_identity.h"
#include "platform/error_box.h"
#include "plot/chart_picture.h"
#include "program.h"
#include "services/pic_text_write.h"
#include "text/core/text_numbers.h"

namespace received {

using namespace platform::ui;

namespace {

// ListLeft leaves the strip in which the tick boxes and the select-all button stand.
constexpr int ListLeft = 420, ListTop = 2200, ListWidth = 14730;
constexpr int BoxLeft = 150, BoxWidth = 225, BoxHeight = 195;
constexpr int ChartTop = 6250;
// Just inside the page: the chart's border shows.
constexpr int ChartBottom = 9600;

} // namespace

// Frame2 and Frame4 are built on the page first, since the two instrument buttons are placed
// inside them.
ReceivedPage::ReceivedPage(Program& program, services::MainFrame& main, Container& page)
    : Frame2(page), Frame4(page), MfgForwardList(page), CmdDataForward(Frame2), CmdDataDelete(Frame4),
      ChkPV_VIEW_FWD(page), CmdFwdAll(page), program_(program), main_(main), transferProgress_(program)
{
    LblFrdMess.add(DestinationCaption, page).Move(120, 480, 7440, 240);
    history::addIdentityRows({LblFrdMess, CmbCodeName, CmbUserName, LblSiteName, CmbHistorySel, LblCodeName},
                             PageChoice, page, 780);
    LblUserName.add(PageChoice, page).setVisible(false);
    // Takes elements of the control arrays, so each of them must have been added before this
    // point.
    customerChoice_.emplace(program_, CmbCodeName[PageChoice], CmbUserName[PageChoice], LblUserName[PageChoice],
                            LblSiteName[PageChoice], CmbHistorySel[PageChoice]);
    // Preselects the first history after a choice; an empty list has no entry 0 to select.
    customerChoice_->chosen = [this] {
        if (CmbHistorySel[PageChoice].ListCount() > 0)
            CmbHistorySel[PageChoice].setListIndex(0);
    };
    layoutButtons();
    layoutList(page);
    wireHandlers();
}

// Every handler captures this, so the page must stay at its address for as long as its controls
// can raise events. The text beside each handler is the procedure name that goes with it.
void ReceivedPage::wireHandlers()
{
    CmdDataForward.Click = {"CmdDataForward_Click", [this] { CmdDataForward_Click(); }};
    CmdDataDelete.Click = {"CmdDataDelete_Click", [this] { CmdDataDelete_Click(); }};
    MfgForwardList.MouseDown = {"MfgForwardList_MouseDown", [this](int button, int shift, float x, float y) {
                                    MfgForwardList_MouseDown(button, shift, x, y);
                                }};
    MfgForwardList.MouseMove = {"MfgForwardList_MouseMove", [this](int button, int shift, float x, float y) {
                                    MfgForwardList_MouseMove(button, shift, x, y);
                                }};
    MfgForwardList.Scroll = {"MfgForwardList_Scroll", [this] { MfgForwardList_Scroll(); }};
    MfgForwardList.DblClick = {"MfgForwardList_DblClick", [this] { MfgForwardList_DblClick(); }};
    TxtPoinrIn.on(&TextBox::KeyPress, {"TxtPoinrIn_KeyPress",
                                       [this](int index, int& keyAscii) { TxtPoinrIn_KeyPress(index, keyAscii); }});
    TxtPoinrIn.on(&TextBox::LostFocus, {"TxtPoinrIn_LostFocus", [this](int index) { TxtPoinrIn_LostFocus(index); }});
    ChkFwdSel.on(&CheckBox::Click, {"ChkFwdSel_Click", [this](int index) { ChkFwdSel_Click(index); }});
    CmdFwdAll.Click = {"CmdFwdAll_Click", [this] { CmdFwdAll_Click(); }};
    CmdDataControl.on(&CommandButton::Click, {"CmdDataControl_Click",
                                              [this](int index) { CmdDataControl_Click(index); }});
    CmdDataView.on(&CommandButton::Click, {"CmdDataView_Click", [this](int index) { CmdDataView_Click(index); }});
    ChkPV_VIEW_FWD.Click = {"ChkPV_VIEW_FWD_Click", [this] { ChkPV_VIEW_FWD_Click(); }};
}

void ReceivedPage::layoutButtons()
{
    // Read, then move: a caption over each button.
    Frame2.Move(7800, 480, 4700, 1600);
    for (int step = 0; step < 2; ++step) {
        // The captions land at 150 and 2400, the same left edges as the two buttons below them.
        PictureBox& caption = PicText.add(step, Frame2);
        caption.setBorder(false);
        caption.Move(150 + step * 2250, 330, 2150, 300);
    }
    CmdDataForward.Move(150, 700, 2150, 720);
    CmdDataControl.add(MoveToHistory, Frame2).Move(2400, 700, 2150, 720);
    Frame4.Move(12620, 480, 2530, 1600);
    CmdDataDelete.Move(150, 700, 2230, 720);
}

void ReceivedPage::layoutList(Container& page)
{
    // The header row must exist before its height is read; that height then places the boxes and
    // sizes the select-all button.
    history::prepareEmptyList(MfgForwardList, history::centredFormat(history::measListBlanks(true)));
    const int rowHeight = MfgForwardList.RowHeight(0);
    MfgForwardList.Move(ListLeft, ListTop, ListWidth, MfgForwardList.HeightForRows(ForwardListBoxes));
    for (int box = 0; box < ForwardListBoxes; ++box) {
        CheckBox& check = ChkFwdSel.add(box, page);
        // Skips the header row and centres the box in its own row. With a row height of 255, box 0
        // stands at 2200 + 30 + 255 + 30 = 2515.
        check.Move(BoxLeft, ListTop + 30 + rowHeight * (box + 1) + (rowHeight - BoxHeight) / 2, BoxWidth, BoxHeight);
        check.setVisible(false);
    }
    // Covers the header row's height left of the list, from 30 to 390, which leaves a gap of 30
    // before it.
    CmdFwdAll.Move(30, ListTop, ListLeft - 60, rowHeight);
    CmdFwdAll.setVisible(false);
    // A list up to 3950 high leaves the chart at 6250. A taller one pushes it down, and since the
    // bottom edge is fixed the chart shrinks: a list of 4200 gives top 6500 and height 3100.
    const int chartTop = std::max(ChartTop, MfgForwardList.Top() + MfgForwardList.Height() + 100);
    Pic.add(Chart, page).Move(120, chartTop, 7400, ChartBottom - chartTop);
    plot::setChartLook(Pic[Chart]);
    CmdDataView.add(ShowCurves, page).Move(7650, chartTop, 1800, 400);
    CmdDataView.add(ClearCurves, page).Move(7650, chartTop + 460, 1800, 400);
    ChkPV_VIEW_FWD.Move(7650, chartTop + 960, 1800, 300);
    // Right-aligned with the list: 420 + 14730 - 2000 puts its left edge at 13150.
    CmdDataControl.add(DeleteTicked, page).Move(ListLeft + ListWidth - 2000, chartTop, 2000, 400);
    // The editor exists only from here on, bound to the list and its text box, so this must have
    // run before a cell can be edited.
    editor_.emplace(MfgForwardList, TxtPoinrIn.add(ListEditor, page), program_.lang.LangText);
}

void ReceivedPage::applyCaptions()
{
    const auto text = [this](int number) { return program_.langText(number); };
    // The four identity captions take consecutive text numbers, so those texts must stay together
    // and in this order.
    for (int i = 0; i < 4; ++i)
        LblFrdMess[i].setCaption(text(texts::ReceivedIdentityCaptions + i));
    CmdDataView[ShowCurves].setCaption(text(texts::ReceivedShowCurves));
    CmdDataView[ClearCurves].setCaption(text(texts::ReceivedClearCurves));
    CmdDataControl[MoveToHistory].setCaption(text(texts::MoveFiles));
    CmdDataControl[DeleteTicked].setCaption(text(texts::DeleteFiles));
    CmdDataForward.setCaption(text(texts::ReadInstrument));
    CmdDataDelete.setCaption(text(texts::ClearInstrument));
    std::vector<QString> headers;
    // The headers follow the column set of the records loaded at the time of this call.
    for (const int number : history::receivedListHeaders(program_.received.ForwardLayoutA))
        headers.push_back(text(number));
    history::setHeaderRow(MfgForwardList, headers);
    MfgForwardList.setCol(0);
    Frame2.setCaption(text(texts::ReadAndMoveFrame));
    for (int step = 0; step < 2; ++step)
        services::PicTextWrite(program_.dialogs(), PicText[step], text(texts::ReceivedStepCaptions[step]), 0,
                            services::SystemButtonFace, 9);
    Frame4.setCaption(text(texts::ClearFrame));
    // Repeats the borderless setting from the layout once the captions are drawn.
    for (int step = 0; step < 2; ++step)
        PicText[step].setBorder(false);
    LblFrdMess[DestinationCaption].setCaption(text(texts::Destination));
    ChkPV_VIEW_FWD.setCaption(text(texts::PvCurves));
    CmdFwdAll.setCaption(text(texts::SelectAll));
}

void ReceivedPage::ForwordDisplayInitial()
{
    platform::guarded(program_.dialogs(), QStringLiteral("ForwordDisplayInitial"), [&] {
        // Filled before the site name and history list are cleared, so nothing the fill may put
        // there stays. An exception in any step skips the ones after it, the list refresh
        // included.
        customerChoice_->fill(program_.customers.UserList);
        LblSiteName[PageChoice].setCaption(QString());
        CmbHistorySel[PageChoice].Clear();
        ForwardDataView();
    });
}

} // namespace received
