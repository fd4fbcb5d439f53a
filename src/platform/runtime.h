#pragma once
// The platform services one run of the program uses: dialogs, the end service, system facts,
// the desktop's opener (tests replace it).
#include "platform/dialogs/dialogs.h"
#include "platform/sys/ending.h"
#include "platform/sys/shell_open.h"
#include "platform/sys/system_info.h"

#include <memory>

namespace platform {

class Runtime {
public:
    Runtime(sys::SystemInfo info, dialogs::Dialogs& dialogs) : info(std::move(info)), dialogs(dialogs) {}
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    sys::SystemInfo info;
    dialogs::Dialogs& dialogs;
    sys::Ending ending;
    std::unique_ptr<sys::ShellOpen> shellOpen = std::make_unique<sys::DesktopShellOpen>();
};

} // namespace platform
