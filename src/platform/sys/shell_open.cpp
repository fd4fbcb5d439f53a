/*
 * Decides whether a target is a web or mail address or a file path, and hands the resulting URL to
 * the desktop.
 */
#include "platform/sys/shell_open.h"

#include <QDesktopServices>

namespace platform::sys {

QUrl shellTarget(const QString& target)
{
    static constexpr QLatin1StringView schemes[] = {QLatin1StringView("http://"), QLatin1StringView("https://"),
                                                   QLatin1StringView("mailto:")};
    for (QLatin1StringView scheme : schemes)
        if (target.startsWith(scheme, Qt::CaseInsensitive))
            return QUrl(target);
    // A path isn't parsed as URL text, where a "#" or "%" in a file name would be taken for a
    // fragment or an escape.
    return QUrl::fromLocalFile(target);
}

bool DesktopShellOpen::open(const QString& target) { return QDesktopServices::openUrl(shellTarget(target)); }

} // namespace platform::sys
