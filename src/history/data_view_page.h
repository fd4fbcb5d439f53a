#pragma once
// The data-view page (page 1 of the main window): the measurements of one construction history,
// their list in three views, the chart and the totals, beside the array layout of the site.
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

class Program;

namespace shell {
class FrmMain;
}

namespace history {

// String groups of an array, one tab of SSTab1 each.
inline constexpr int StringGroups = 10;
// Rows of the measurement list that have a check box beside them.
inline constexpr int MeasListBoxes = 11;

class DataViewPage {
public:
    DataViewPage(Program& program, shell::FrmMain& main, platform::ui::Container& page);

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
    platform::ui::ControlArray<platform::ui::ComboBox> CmbCodeName;   // element 0
    platform::ui::ControlArray<platform::ui::ComboBox> CmbUserName;   // element 0
    platform::ui::ControlArray<platform::ui::ComboBox> CmbHistorySel; // element 0
    platform::ui::ControlArray<platform::ui::Label> LblCodeName;      // element 0
    platform::ui::ControlArray<platform::ui::Label> LblSiteName;      // element 0
    platform::ui::ControlArray<platform::ui::Label> LblViewMess;
    platform::ui::ControlArray<platform::ui::Frame> FraViewModule;
    platform::ui::ControlArray<platform::ui::Frame> FraViewPowCon;
    platform::ui::ControlArray<platform::ui::Frame> FraViewPmCorrect;
    platform::ui::ControlArray<platform::ui::Label> LblStringPm;
    platform::ui::ControlArray<platform::ui::Label> LblPmTempCorrectTitle;
    platform::ui::ControlArray<platform::ui::Label> LblAlphaTitle;
    platform::ui::ControlArray<platform::ui::Label> LblBetaTitle;
    platform::ui::ControlArray<platform::ui::Label> LblRsTitle;
    platform::ui::ControlArray<platform::ui::Label> LblKTitle;
    platform::ui::ControlArray<platform::ui::CommandButton> CmdDataView;    // 0 show, 1 clear the curves
    platform::ui::ControlArray<platform::ui::CommandButton> CmdDataControl; // 0 delete the ticked measurements
    platform::ui::ControlArray<platform::ui::CheckBox> ChkDspSel;
    platform::ui::ControlArray<platform::ui::Label> LblJudgeView; // one per view tab
    platform::ui::ControlArray<platform::ui::PictureBox> Pic;     // element 2: the chart

    // The page's captions from the loaded language, while the page is the selected tab.
    void applyCaptions();
    // Refills the page's customer lists and clears the page.
    void DataViewDisplayInitial();

private:
    void layoutIdentity(platform::ui::Container& page);
    void layoutStringGroup(int group);
    void layoutChart(platform::ui::Container& page);
    void layoutList(platform::ui::Container& page);

    Program& program_;
    shell::FrmMain& main_;
};

} // namespace history
