#pragma once
// Facts about the system, opening a document or web page, the event-pumping wait and the
// diagnostic log.
#include "platform/sys/shell_open.h"
#include "platform/sys/system_info.h"

#include <QString>
#include <cstdint>

namespace services {

// The Windows version code (1 to 11 for the Windows releases the program knows); 0 means not
// a recognised Windows, which is what every system here is.
constexpr int WindowsVersionGet() { return 0; }

QString UserNameGet(const platform::sys::SystemInfo& system);

// Has the desktop open an address or document with its associated program. Empty or blank
// text does nothing; gives False when the desktop could not open it.
bool ShellOpen(platform::sys::ShellOpen& opener, const QString& target);

// Lets events run for `milliseconds` (none for 0 or less), then gives True. Any handler of the
// program may run meanwhile.
bool Wait(std::int32_t milliseconds);

// Appends "YYYY/MM/DD,<marker>" and CR LF to "debug_out.txt" in the program folder, creating the
// file when missing. Any failure is silent: the log must never disturb the program.
void DebugOut(const platform::sys::SystemInfo& system, const QString& marker);

} // namespace services
