#include "services/messages.h"

#include "program.h"
#include "services/program_identity.h"
#include "text/text_numbers.h"

#include <QDir>

namespace services {

using namespace platform::dialogs;

void showText(Program& program, int text, Icon icon, const QString& suffix)
{
    inform(program.dialogs(), program.langText(text) + suffix, ProgramTitle, icon);
}

void showTextAbout(Program& program, int text, Icon icon, const QString& subject)
{
    showText(program, text, icon, subject.isEmpty() ? QString() : QStringLiteral("   [") + subject + u']');
}

void showNotAPicture(Program& program, const QString& path)
{
    showText(program, texts::NotAPicture, Icon::Warning, QStringLiteral("\n") + QDir::toNativeSeparators(path));
}

void showSettingNotSaved(Program& program) { showText(program, texts::SettingNotSaved, Icon::Warning); }

bool askSaveQuestion(Program& program)
{
    return ask(program.dialogs(), program.langText(texts::SaveQuestion), ProgramTitle, Buttons::YesNo, Icon::Question)
        == Answer::Yes;
}

} // namespace services
