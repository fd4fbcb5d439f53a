#pragma once
// System facts, shell open, event-pumping wait and the debug log.
#include "platform/sys/shell_open.h"
#include "platform/sys/system_info.h"

#include <QString>
#include <cstdint>

namespace services {

// 1 to 11: known Windows releases; 0: none, as on every system here.
constexpr int WindowsVersionGet() { return 0; }

QString UserNameGet(const platform::sys::SystemInfo& system);

// With its associated program. Blank text does nothing (true); false when
// the desktop could not open it.
bool ShellOpen(platform::sys::ShellOpen& opener, const QString& target);

// Pumps events (none for 0 or less), so any handler may run meanwhile;
// always true.
bool Wait(std::int32_t milliseconds);

// Appends "YYYY/MM/DD,<marker>" CR LF to "debug_out.txt" in the program
// folder. Failures are silent: the log must never disturb the program.
void DebugOut(const platform::sys::SystemInfo& system, const QString& marker);

} // namespace services
