/*
 * Words a run-time error in the dialogs' language, adds the optional suffix and cause, and shows
 * the result under the procedure's name.
 */
#include "platform/error_box.h"

namespace platform {

void showErrorBox(dialogs::Dialogs& dialogs, const QString& procedure, const RuntimeError& error,
                  dialogs::Icon icon, const QString& suffix, const QString& cause)
{
    QString text = QStringLiteral("ERROR No:") + QString::number(error.number()) + ' '
        + error.description(dialogs.language().errorDescriptions);
    if (!suffix.isEmpty())
        text += ' ' + suffix;
    // The caller's cause wins over the language's; if both are empty, no second line appears.
    if (const QString line = cause.isEmpty() ? dialogs.language().faultCause(error.number()) : cause; !line.isEmpty())
        text += '\n' + line;
    dialogs.message({text, procedure, dialogs::Buttons::Ok, icon, 0});
}

} // namespace platform
