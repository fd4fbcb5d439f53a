/*
 * Passes small requests on to the platform: the user name, opening a target, a wait and a dated
 * debug line. ShellOpenTelling builds on ShellOpen and adds the warning when the opener refuses.
 */
#include "services/system_helpers.h"

#include "platform/files/cp932.h"
#include "platform/files/text_file.h"
#include "platform/sys/event_pump.h"
#include "services/messages.h"
#include "services/program_basics.h"

#include <QDate>
#include <QUrl>

namespace services {

QString UserNameGet(const platform::sys::SystemInfo& system)
{
    return system.userName;
}

bool ShellOpen(platform::sys::ShellOpen& opener, const QString& target)
{
    const QString trimmed = target.trimmed();
    // A blank target counts as success, so ShellOpenTelling shows no warning for it.
    if (trimmed.isEmpty())
        return true;
    return opener.open(trimmed);
}

void ShellOpenTelling(ProgramBasics& program, const QString& target, int refusal)
{
    if (!ShellOpen(*program.runtime.shellOpen, target))
        showTextAboutFile(program, refusal, target);
}

bool Wait(std::int32_t milliseconds)
{
    platform::sys::waitPumpingEvents(milliseconds);
    // A constant, so it tells the caller nothing about the wait.
    return true;
}

void DebugOut(const platform::sys::SystemInfo& system, const QString& marker)
{
    const QDate today = QDate::currentDate();
    // Marker "start" on 1 May 2023 gives "2023/05/01,start" and a CR LF.
    const QString line = QString::asprintf("%04d/%02d/%02d,", today.year(), today.month(), today.day()) + marker
        + QStringLiteral("\r\n");
    (void)platform::files::appendBytes(system.programFolder + QStringLiteral("/debug_out.txt"),
                                       platform::files::encodeCp932(line));
}

} // namespace services
