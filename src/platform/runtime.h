/*
 * Bundles the services one run uses and wires the printer to this object's documents folder and
 * clock.
 */
#pragma once
// One run's platform services; tests replace them.
#include "platform/dialogs/dialogs.h"
#include "platform/print/printer.h"
#include "platform/print/system_target.h"
#include "platform/sys/ending.h"
#include "platform/sys/shell_open.h"
#include "platform/sys/system_info.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace platform {

class Runtime {
public:
    Runtime(sys::SystemInfo info, dialogs::Dialogs& dialogs)
        : info(std::move(info))
        , dialogs(dialogs)
        // Read per job: later changes count.
        , printer(std::make_unique<print::Printer>(
              print::systemPrintTarget([this] { return this->info.documentsFolder; }, [this] { return now(); })))
    {
    }
    // The printer's callbacks hold this, so a copy's printer would still read the first object.
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    sys::SystemInfo info;
    dialogs::Dialogs& dialogs;
    sys::Ending ending;
    std::unique_ptr<sys::ShellOpen> shellOpen = std::make_unique<sys::DesktopShellOpen>();
    // Can be swapped later: the printer calls it through this object for each file.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // Last, so it is built after the members its callbacks read and destroyed before them.
    std::unique_ptr<print::Printer> printer;
};

} // namespace platform
