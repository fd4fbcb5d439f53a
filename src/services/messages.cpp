#include "services/messages.h"

#include "program.h"
#include "services/program_identity.h"

#include <QDir>

namespace services {

namespace texts {
constexpr int SaveQuestion = 578;
constexpr int SettingNotSaved = 802;
constexpr int NotAPicture = 984;
} // namespace texts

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
