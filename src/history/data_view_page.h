#pragma once
// The data-view page (page 1 of the main window): the measurements of one construction history,
// their list in three views, the chart and the totals.
#include "platform/grid/list_grid.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/container.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/tab_control.h"

class Program;

namespace shell {
class FrmMain;
}

namespace history {

class DataViewPage {
public:
    DataViewPage(Program& program, shell::FrmMain& main, platform::ui::Container& page);

    platform::ui::TabControl SSTab3; // the three views of the list
    platform::ui::TabControl SSTab1; // the string groups of the array
    platform::grid::ListGrid MfgMeasList;
    platform::ui::ControlArray<platform::ui::ComboBox> CmbCodeName;   // element 0
    platform::ui::ControlArray<platform::ui::ComboBox> CmbHistorySel; // element 0
    platform::ui::ControlArray<platform::ui::Label> LblCodeName;      // element 0

    void applyCaptions();
    // Refills the page's customer lists and clears the page.
    void DataViewDisplayInitial();

private:
    Program& program_;
    shell::FrmMain& main_;
};

} // namespace history
