#include "platform/error_box.h"

namespace platform {

void showErrorBox(dialogs::Dialogs& dialogs, const QString& procedure, const RuntimeError& error,
                  dialogs::Icon icon, const QString& suffix, const QString& cause)
{
    QString text = QStringLiteral("ERROR No:") + QString::number(error.number()) + ' '
        + error.description(dialogs.language().errorDescriptions);
    if (!suffix.isEmpty())
        text += ' ' + suffix;
    const auto& causes = dialogs.language().faultCauses;
    if (!cause.isEmpty())
        text += '\n' + cause;
    else if (const auto own = causes.find(error.number()); own != causes.end() && !own->second.isEmpty())
        text += '\n' + own->second;
    dialogs.message({text, procedure, dialogs::Buttons::Ok, icon, 0});
}

} // namespace platform
