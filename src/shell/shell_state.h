#pragma once
// Program-wide state of the shell.
#include "platform/sys/instance_lock.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace shell {

enum Page { PageCustomers = 0, PageDataView = 1, PageReceived = 2, PageCatalogue = 3 };

struct ShellState {
    QString SaveFolder; // the data root, no final separator
    std::int32_t SortCol = 0;
    std::int32_t SortContition = 0;
    std::array<bool, 4> EditFlags{}; // unsaved edits, by Page
    QString MessText;                // of the one-second message window
    // Wheel grid: 0 none, 1 customers, 2 measurements,
    // 3 received, 4 catalogue page.
    int WheelHookGrid = 0;
    std::unique_ptr<platform::sys::InstanceLock> instanceLock; // held for the whole run
};

} // namespace shell
