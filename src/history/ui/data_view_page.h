#pragma once
// Page 1: the measurements of one history.
#include "customers/array_layout_labels.h"
#include "history/core/meas_list_row.h"
#include "history/ui/data_view_page_identity.h"
#include "history/meas_list_editor.h"
#include "platform/grid/list_grid.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/container.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <optional>
#include <vector>

class Program;

namespace services {
class MainFrame;
}

namespace history {

// One tab of SSTab1 each.
inline constexpr int StringGroups = 10;
// List rows with a check box beside them.
inline constexpr int MeasListBoxes = 11;

class DataViewPage {
public:
    DataViewPage(Program& program, services::MainFrame& main, platform::ui::Container& page);

    // Containers first: later controls lie on top.
    platform::ui::Frame FraViewArray;
    platform::ui::TabControl SSTab1; // string groups, inside FraViewArray
    platform::ui::Frame FraViewExt;
    platform::ui::TabControl SSTab3; // the three views of the list
    platform::grid::ListGrid MfgMeasList;
    platform::ui::Label LblMeasType; // the view the chart shows
    platform::ui::CommandButton CmdReportMake;
    platform::ui::CheckBox ChkPV_VIEW;
    platform::ui::CheckBox ChkJudgeOff;
    // Element 1 is the received page's.
    enum ChoiceElement : int { PageChoice = 0 };
    platform::ui::ControlArray<platform::ui::ComboBox> CmbCodeName;   // indexed by ChoiceElement
    platform::ui::ControlArray<platform::ui::ComboBox> CmbUserName;   // indexed by ChoiceElement
    platform::ui::ControlArray<platform::ui::ComboBox> CmbHistorySel; // indexed by ChoiceElement
    platform::ui::ControlArray<platform::ui::Label> LblCodeName;      // indexed by ChoiceElement
    platform::ui::ControlArray<platform::ui::Label> LblSiteName;      // indexed by ChoiceElement
    // 0-3: choice rows; 10g+5 to 10g+14: group g.
    enum ViewCaption : int { RatedPmCaption = 4 };
    platform::ui::ControlArray<platform::ui::Label> LblViewMess; // indexed by ViewCaption
    platform::ui::ControlArray<platform::ui::Frame> FraStringSel; // per group, around the next three
    platform::ui::ControlArray<platform::ui::Frame> FraViewModule;
    platform::ui::ControlArray<platform::ui::Frame> FraViewPowCon;
    platform::ui::ControlArray<platform::ui::Frame> FraViewPmCorrect;
    platform::ui::ControlArray<platform::ui::Label> LblStringPm;
    platform::ui::ControlArray<platform::ui::Label> LblPmTempCorrectTitle;
    platform::ui::ControlArray<platform::ui::Label> LblAlphaTitle;
    platform::ui::ControlArray<platform::ui::Label> LblBetaTitle;
    platform::ui::ControlArray<platform::ui::Label> LblRsTitle;
    platform::ui::ControlArray<platform::ui::Label> LblKTitle;
    enum ChartButton : int { ShowCurves = 0, ClearCurves = 1 };
    platform::ui::ControlArray<platform::ui::CommandButton> CmdDataView; // indexed by ChartButton
    enum ListButton : int { DeleteTicked = 0 };
    platform::ui::ControlArray<platform::ui::CommandButton> CmdDataControl; // indexed by ListButton
    platform::ui::ControlArray<platform::ui::CheckBox> ChkDspSel;
    platform::ui::ControlArray<platform::ui::Label> LblJudgeView; // one per view tab
    enum PictureElement : int { Chart = 2 };
    platform::ui::ControlArray<platform::ui::PictureBox> Pic; // indexed by PictureElement
    platform::ui::CommandButton CmdDspAll;
    platform::ui::ControlArray<platform::ui::Label> LblUserName; // indexed by ChoiceElement: the chosen name; not shown
    enum EditorElement : int { ListEditor = 0 }; // the list's in-place editor
    platform::ui::ControlArray<platform::ui::TextBox> TxtPoinrIn; // indexed by EditorElement

    // Group g's module rows: 5g to 5g + 4.
    platform::ui::Label LblMeasModuleData;
    platform::ui::Label LblExtData;
    platform::ui::ControlArray<platform::ui::Label> LblModMaker, LblModCode, LblModCnt, LblModCntH, LblModPm, LblModVoc,
        LblModIsc;
    platform::ui::ControlArray<platform::ui::Label> LblPowConNo, LblPowConMaker, LblPowConSerial, LblStringTotalPm;
    platform::ui::ControlArray<platform::ui::Label> LblPmTemp, LblAlpha, LblBeta, LblRs, LblK;

    // Call while this page is the selected tab.
    void applyCaptions();
    // Refills the customer lists and clears the page.
    void DataViewDisplayInitial();

    // The customer combos are customerChoice_'s.
    void CmbHistorySel_Click(int index);

    // The list and its selection.
    void MeasListIni();
    void MfgMeasList_MouseDown(int button, int shift, float x, float y);
    void MfgMeasList_MouseMove(int button, int shift, float x, float y);
    void MfgMeasList_Scroll();
    // In-place edit of identity columns 0 to 5.
    void MfgMeasList_DblClick();
    void TxtPoinrIn_KeyPress(int index, int& keyAscii);
    void TxtPoinrIn_LostFocus(int index);
    void ChkDspSel_Click(int index);
    void CmdDspAll_Click();
    // Combines the selection; writes the totals row.
    void DataViewTotalCalc();

    // The three views and the judgement columns.
    void SSTab3_Click(int previousTab);
    void ChkJudgeOff_Click();

    // DeleteTicked, after one question.
    void CmdDataControl_Click(int index);
    // ShowCurves: ticked curves of the view shown.
    void CmdDataView_Click(int index);
    // The curves on show follow the P-V box at once.
    void ChkPV_VIEW_Click();
    // The report preview replaces the main window.
    void CmdReportMake_Click();

private:
    void layoutIdentity(platform::ui::Container& page);
    void layoutStringGroup(int group);
    void layoutArrayValues(int group, platform::ui::Frame& module, platform::ui::Frame& powCon,
                           platform::ui::Frame& coefficients);
    void layoutChart(platform::ui::Container& page);
    void layoutList(platform::ui::Container& page);
    void wireHandlers();
    // The choices a report follows, into DataViewState.
    void publishState();

    void customerChosen();
    void showArrayLayout();
    customers::ArrayLayoutLabels arrayLayoutLabels();
    void loadHistoryFolder(const QString& folder);
    void endOfLoad();

    RowTexts rowTexts() const;
    bool judgementShown() const;
    void writeTotalsRow();
    void markElement(int element, bool selected);
    // The measurement row's colour for its tick.
    void paintMark(int element, bool selected);
    // Ticks another program wrote: boxes and rows follow.
    void showTakenTicks(const std::vector<int>& elements);
    void setBoxesQuietly(int value);
    void placeBoxes();
    bool refuseView(int view);
    void commitEdit(const QString& typed);

    Program& program_;
    services::MainFrame& main_;
    std::optional<CustomerChoice> customerChoice_; // made once the combos are

    bool boxesQuiet_ = false; // set by the page itself: the box handler skips
    bool listColumnSetA_ = true; // the column set the list is laid out in
    bool curvesShown_ = false;   // the chart holds the ticked curves
    std::optional<MeasListEditor> editor_;
};

} // namespace history
