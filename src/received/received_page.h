#pragma once
// The received-data page (page 2 of the main window): the measurement files read from the
// instrument, filed into a construction history from here.
#include "platform/grid/list_grid.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/container.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"

class Program;

namespace shell {
class FrmMain;
}

namespace received {

class ReceivedPage {
public:
    ReceivedPage(Program& program, shell::FrmMain& main, platform::ui::Container& page);

    platform::grid::ListGrid MfgForwardList;
    platform::ui::ControlArray<platform::ui::ComboBox> CmbCodeName;   // element 1
    platform::ui::ControlArray<platform::ui::ComboBox> CmbHistorySel; // element 1
    platform::ui::ControlArray<platform::ui::Label> LblCodeName;      // element 1

    void applyCaptions();
    // Refills the page's customer lists, clears its selection and lists the received files.
    void ForwordDisplayInitial();

private:
    Program& program_;
    shell::FrmMain& main_;
};

} // namespace received
