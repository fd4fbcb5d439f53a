#include "program.h"

#include "catalogue/array_window.h"
#include "shell/folder_window.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/progress_window.h"
#include "shell/splash_window.h"

namespace {

template <class Window>
platform::ui::WindowSlotBase::Factory maker(Program& program)
{
    return [&program] { return std::make_unique<Window>(program); };
}

} // namespace

ProgramWindows::ProgramWindows(Program& program)
    : FrmMain(maker<shell::FrmMain>(program)), FrmFolderList(maker<shell::FrmFolderList>(program)),
      frmSplash(maker<shell::FrmSplash>(program)), FrmLoading(maker<shell::FrmLoading>(program)),
      FrmMessWindow(maker<shell::FrmMessWindow>(program)), FrmArraySet(maker<catalogue::FrmArraySet>(program))
{
}

Program::Program(platform::Runtime& runtime) : runtime(runtime), settings(runtime.info.configFile), windows(*this) {}

Program::~Program() = default;
