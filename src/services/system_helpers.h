#pragma once
// System facts, shell open, waiting and the debug log.
#include "platform/sys/shell_open.h"
#include "platform/sys/system_info.h"

#include <QString>
#include <cstdint>

namespace services {

class ProgramBasics;

// 1 to 11 name Windows releases; here always 0 (none).
constexpr int WindowsVersionGet() { return 0; }

QString UserNameGet(const platform::sys::SystemInfo& system);

// Blank text does nothing (true); false if not opened.
bool ShellOpen(platform::sys::ShellOpen& opener, const QString& target);
// Not opened: `refusal` tells it, the target below, so the
// user can open it another way.
void ShellOpenTelling(ProgramBasics& program, const QString& target, int refusal);

// Pumps events; any handler may run. Always true.
bool Wait(std::int32_t milliseconds);

// Appends "YYYY/MM/DD,<marker>" CR LF to "debug_out.txt"
// in the program folder. Silent: it must never disturb.
void DebugOut(const platform::sys::SystemInfo& system, const QString& marker);

} // namespace services
