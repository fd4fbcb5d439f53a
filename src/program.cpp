/*
 * Gives each window slot a factory that builds its window with a reference to the one Program.
 * Constructing Program only sets up these factories; a window is built when its slot is first
 * asked for it. The window headers are included here because program.h only forward-declares the
 * classes, while building and destroying them needs the full types.
 */
#include "program.h"

#include "catalogue/ui/array_window.h"
#include "customers/ui/customer_sort_dialog.h"
#include "instrument/ui/firmware_wizard_progress.h"
#include "instrument/ui/firmware_wizard_screens.h"
#include "plot/ui/frm_report_wave_color.h"
#include "report/ui/frm_report.h"
#include "report/print/ui/frm_print_report.h"
#include "report/print/ui/frm_print_report_page2.h"
#include "report/print/ui/frm_print_wave.h"
#include "services/ui/message_window.h"
#include "services/ui/progress_window.h"
#include "shell/ui/folder_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/splash_window.h"

namespace {

// The factory holds a reference, so it must not outlive the Program whose slots keep it.
template <class Window>
platform::ui::WindowSlotBase::Factory maker(Program& program)
{
    return [&program] { return std::make_unique<Window>(program); };
}

} // namespace

ProgramWindows::ProgramWindows(Program& program)
    : FrmMain(maker<shell::FrmMain>(program)), FrmFolderList(maker<shell::FrmFolderList>(program)),
      frmSplash(maker<shell::FrmSplash>(program)), FrmLoading(maker<services::FrmLoading>(program)),
      FrmMessWindow([&program] {
          // Has its own factory because this window also takes the message text, which is looked
          // up when the window is made, not when the slot is.
          return std::make_unique<services::FrmMessWindow>(program, program.shell.MessText);
      }), WMenuS(maker<instrument::WMenuS>(program)),
      WMenu1(maker<instrument::WMenu1>(program)), WMenu2(maker<instrument::WMenu2>(program)),
      WMenu3(maker<instrument::WMenu3>(program)), WMenu4(maker<instrument::WMenu4>(program)),
      WMenu5(maker<instrument::WMenu5>(program)), FrmArraySet(maker<catalogue::FrmArraySet>(program)),
      FrmCustomerSort(maker<customers::FrmCustomerSort>(program)), FrmReport(maker<report::FrmReport>(program)),
      FrmReportWaveColor(maker<plot::FrmReportWaveColor>(program)),
      FrmPrintReport(maker<report::print::FrmPrintReport>(program)),
      FrmPrintReportPage2(maker<report::print::FrmPrintReportPage2>(program)),
      FrmPrintWave(maker<report::print::FrmPrintWave>(program))
{
}

void ProgramWindows::unloadForLanguageSetup()
{
    FrmArraySet.unload();
    FrmCustomerSort.unload();
    FrmLoading.unload();
    FrmMessWindow.unload();
}

// Loads the main window if it is not there yet; use loadedMainFrame where that side effect is
// unwanted.
services::MainFrame& ProgramWindows::mainFrame() { return FrmMain.get(); }

services::MainFrame* ProgramWindows::loadedMainFrame() const { return FrmMain.loaded(); }

Program::Program(platform::Runtime& runtime) : ProgramBasics(runtime), windows(*this) {}

// Defaulted here, where the classes held by the slots are complete.
Program::~Program() = default;
