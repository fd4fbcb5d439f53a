#include "services/messages.h"

#include "services/program_basics.h"
#include "services/program_identity.h"

#include <QDir>

namespace services {

namespace texts {
constexpr int SaveQuestion = 578;
constexpr int SettingNotSaved = 802;
constexpr int NotAPicture = 984;
} // namespace texts

using namespace platform::dialogs;

void showText(ProgramBasics& program, int text, Icon icon, const QString& suffix)
{
    inform(program.dialogs(), program.langText(text) + suffix, ProgramTitle, icon);
}

void showTextAbout(ProgramBasics& program, int text, Icon icon, const QString& subject)
{
    showText(program, text, icon, subject.isEmpty() ? QString() : QStringLiteral("   [") + subject + u']');
}

void showNotAPicture(ProgramBasics& program, const QString& path)
{
    showText(program, texts::NotAPicture, Icon::Warning, QStringLiteral("\n") + QDir::toNativeSeparators(path));
}

void showSettingNotSaved(ProgramBasics& program) { showText(program, texts::SettingNotSaved, Icon::Warning); }

bool askSaveQuestion(ProgramBasics& program)
{
    return ask(program.dialogs(), program.langText(texts::SaveQuestion), ProgramTitle, Buttons::YesNo, Icon::Question)
        == Answer::Yes;
}

} // namespace services
