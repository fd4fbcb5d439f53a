/*
 * Packs loose arguments into a Message and passes it to Dialogs::message; inform offers just Ok
 * and drops the answer.
 */
#include "platform/dialogs/dialogs.h"

namespace platform::dialogs {

Answer ask(Dialogs& dialogs, const QString& text, const QString& title, Buttons buttons, Icon icon, int defaultButton)
{
    return dialogs.message({text, title, buttons, icon, defaultButton});
}

void inform(Dialogs& dialogs, const QString& text, const QString& title, Icon icon)
{
    dialogs.message({text, title, Buttons::Ok, icon, 0});
}

} // namespace platform::dialogs
