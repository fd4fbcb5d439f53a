#pragma once
// One run of the program: every subsystem's state and windows.
// A window is made on first use and destroyed on unload.
#include "catalogue/core/catalogue_model.h"
#include "customers/core/customer_model.h"
#include "history/core/meas_set.h"
#include "history/core/view_state.h"
#include "instrument/core/firmware_update_state.h"
#include "instrument/core/instrument_state.h"
#include "platform/ui/window_slot.h"
#include "plot/curve_colours.h"
#include "received/core/received_set.h"
#include "report/core/report_state.h"
#include "services/program_basics.h"
#include "shell/shell_state.h"

class Program;

namespace instrument {
class WMenuS;
class WMenu1;
class WMenu2;
class WMenu3;
class WMenu4;
class WMenu5;
} // namespace instrument
namespace catalogue {
class FrmArraySet;
} // namespace catalogue

namespace customers { class FrmCustomerSort; }
namespace plot { class FrmReportWaveColor; }
namespace report {
class FrmReport;
namespace print {
class FrmPrintReport;
class FrmPrintReportPage2;
class FrmPrintWave;
} // namespace print
} // namespace report
namespace services {
class FrmLoading;
class FrmMessWindow;
class MainFrame;
} // namespace services
namespace shell {
class FrmFolderList;
class FrmMain;
class FrmSplash;
} // namespace shell

// One slot per window: get() loads it, loaded() does not.
struct ProgramWindows {
    explicit ProgramWindows(Program& program);

    // The windows the main window's caption set-up closes, when they are loaded.
    void unloadForLanguageSetup();

    // For pages and windows, which never include the shell.
    services::MainFrame& mainFrame();
    services::MainFrame* loadedMainFrame() const;

    platform::ui::WindowSlot<shell::FrmMain> FrmMain;
    platform::ui::WindowSlot<shell::FrmFolderList> FrmFolderList;
    platform::ui::WindowSlot<shell::FrmSplash> frmSplash;
    platform::ui::WindowSlot<services::FrmLoading> FrmLoading;
    platform::ui::WindowSlot<services::FrmMessWindow> FrmMessWindow;
    platform::ui::WindowSlot<instrument::WMenuS> WMenuS;
    platform::ui::WindowSlot<instrument::WMenu1> WMenu1;
    platform::ui::WindowSlot<instrument::WMenu2> WMenu2;
    platform::ui::WindowSlot<instrument::WMenu3> WMenu3;
    platform::ui::WindowSlot<instrument::WMenu4> WMenu4;
    platform::ui::WindowSlot<instrument::WMenu5> WMenu5;
    platform::ui::WindowSlot<catalogue::FrmArraySet> FrmArraySet;
    platform::ui::WindowSlot<customers::FrmCustomerSort> FrmCustomerSort;
    platform::ui::WindowSlot<report::FrmReport> FrmReport;
    platform::ui::WindowSlot<plot::FrmReportWaveColor> FrmReportWaveColor;
    // The printed sheets, loaded for one print each.
    platform::ui::WindowSlot<report::print::FrmPrintReport> FrmPrintReport;
    platform::ui::WindowSlot<report::print::FrmPrintReportPage2> FrmPrintReportPage2;
    platform::ui::WindowSlot<report::print::FrmPrintWave> FrmPrintWave;
};

class Program : public services::ProgramBasics {
public:
    explicit Program(platform::Runtime& runtime);
    ~Program();

    shell::ShellState shell;
    catalogue::CatalogueState catalogue;
    customers::CustomerState customers;
    history::MeasSet history;
    history::DataViewState dataView; // the data-view page keeps it; the report reads it
    received::ReceivedSet received;
    instrument::FirmwareUpdateState firmware;
    plot::PlotState plot;
    report::ReportState report;
    instrument::InstrumentState instrument{system()};
    ProgramWindows windows; // last: windows go before the state they show
};
