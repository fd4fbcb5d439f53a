#include "platform/error_box.h"

namespace platform {

void showErrorBox(dialogs::Dialogs& dialogs, const QString& procedure, const RuntimeError& error,
                  dialogs::Icon icon, const QString& suffix)
{
    QString text = QStringLiteral("ERROR No:") + QString::number(error.number()) + ' '
        + error.description(dialogs.language().errorDescriptions);
    if (!suffix.isEmpty())
        text += ' ' + suffix;
    const auto& causes = dialogs.language().faultCauses;
    if (const auto cause = causes.find(error.number()); cause != causes.end() && !cause->second.isEmpty())
        text += '\n' + cause->second;
    dialogs.message({text, procedure, dialogs::Buttons::Ok, icon, 0});
}

} // namespace platform
