#pragma once
// The data-view page (page 1 of the main window): the measurements of one construction history,
// their list in three views, the chart and the totals, beside the array layout of the site.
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

class Program;

namespace services {
class MainFrame;
}

namespace history {

// String groups of an array, one tab of SSTab1 each.
inline constexpr int StringGroups = 10;
// Rows of the measurement list that have a check box beside them.
inline constexpr int MeasListBoxes = 11;

class DataViewPage {
public:
    DataViewPage(Program& program, services::MainFrame& main, platform::ui::Container& page);

    // Declared before what they hold: a control made later lies above one made earlier.
    platform::ui::Frame FraViewArray;
    platform::ui::TabControl SSTab1; // the string groups of the array, inside FraViewArray
    platform::ui::Frame FraViewExt;
    platform::ui::TabControl SSTab3; // the three views of the list
    platform::grid::ListGrid MfgMeasList;
    platform::ui::Label LblMeasType; // the view the chart shows
    platform::ui::CommandButton CmdReportMake;
    platform::ui::CheckBox ChkPV_VIEW;
    platform::ui::CheckBox ChkJudgeOff;
    // This page's element of the customer-choice arrays (the received page holds element 1).
    enum ChoiceElement : int { PageChoice = 0 };
    platform::ui::ControlArray<platform::ui::ComboBox> CmbCodeName;   // indexed by ChoiceElement
    platform::ui::ControlArray<platform::ui::ComboBox> CmbUserName;   // indexed by ChoiceElement
    platform::ui::ControlArray<platform::ui::ComboBox> CmbHistorySel; // indexed by ChoiceElement
    platform::ui::ControlArray<platform::ui::Label> LblCodeName;      // indexed by ChoiceElement
    platform::ui::ControlArray<platform::ui::Label> LblSiteName;      // indexed by ChoiceElement
    // Captions 0 to 3 head the choice rows; 10g + 5 to 10g + 14 are string group g's.
    enum ViewCaption : int { RatedPmCaption = 4 };
    platform::ui::ControlArray<platform::ui::Label> LblViewMess; // indexed by ViewCaption
    platform::ui::ControlArray<platform::ui::Frame> FraStringSel; // a string group's frame, around the next three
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

    // The chosen customer's array layout: the rated total and other equipment, and per string
    // group g its maker, module rows 5g to 5g + 4, power conditioner, rated power and coefficients.
    platform::ui::Label LblMeasModuleData;
    platform::ui::Label LblExtData;
    platform::ui::ControlArray<platform::ui::Label> LblModMaker, LblModCode, LblModCnt, LblModCntH, LblModPm, LblModVoc,
        LblModIsc;
    platform::ui::ControlArray<platform::ui::Label> LblPowConNo, LblPowConMaker, LblPowConSerial, LblStringTotalPm;
    platform::ui::ControlArray<platform::ui::Label> LblPmTemp, LblAlpha, LblBeta, LblRs, LblK;

    // The page's captions from the loaded language, while the page is the selected tab.
    void applyCaptions();
    // Refills the page's customer lists and clears the page.
    void DataViewDisplayInitial();

    // The history choice (the customer's is customerChoice_'s).
    void CmbHistorySel_Click(int index);

    // The list and its selection.
    void MeasListIni();
    void MfgMeasList_MouseDown(int button, int shift, float x, float y);
    void MfgMeasList_MouseMove(int button, int shift, float x, float y);
    void MfgMeasList_Scroll();
    // The in-place editor of the identity cells (columns 0 to 5) of a measurement row.
    void MfgMeasList_DblClick();
    void TxtPoinrIn_KeyPress(int index, int& keyAscii);
    void TxtPoinrIn_LostFocus(int index);
    void ChkDspSel_Click(int index);
    void CmdDspAll_Click();
    // The combined record and totals of the selection, then the totals row.
    void DataViewTotalCalc();

    // The three views and the judgement columns.
    void SSTab3_Click(int previousTab);
    void ChkJudgeOff_Click();

    // DeleteTicked: deletes the ticked measurement files after one question.
    void CmdDataControl_Click(int index);
    // The chart: ShowCurves for the selected curves of the view shown, ClearCurves for none.
    void CmdDataView_Click(int index);
    // The curves on show follow the P-V box at once.
    void ChkPV_VIEW_Click();
    // Opens the report preview of the ticked measurements in place of the main window.
    void CmdReportMake_Click();

private:
    void layoutIdentity(platform::ui::Container& page);
    void layoutStringGroup(int group);
    void layoutArrayValues(int group, platform::ui::Frame& module, platform::ui::Frame& powCon,
                           platform::ui::Frame& coefficients);
    void layoutChart(platform::ui::Container& page);
    void layoutList(platform::ui::Container& page);
    void wireHandlers();
    // Copies the choices a report follows into the program's DataViewState.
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
    void setBoxesQuietly(int value);
    void placeBoxes();
    bool refuseView(int view);
    void commitEdit(const QString& typed);

    Program& program_;
    services::MainFrame& main_;
    std::optional<CustomerChoice> customerChoice_; // made once the combos are

    bool boxesQuiet_ = false; // box values set by the page itself: the box handler does nothing
    bool listColumnSetA_ = true; // the column set the list is laid out in
    bool curvesShown_ = false;   // the chart holds the ticked curves
    std::optional<MeasListEditor> editor_;
};

} // namespace history
