/*
 * Builds message texts from language entries and shows them under the program title. The show
 * functions all end in showText, which joins a subject or path on as a plain suffix. The two
 * questions call ask directly and reduce its answer to a bool.
 */
#include "services/messages.h"

#include "services/core/program_identity.h"
#include "services/program_basics.h"
#include "text/core/text_numbers.h"

#include <QDir>

namespace services {

using namespace platform::dialogs;

void showText(ProgramBasics& program, int text, Icon icon, const QString& suffix)
{
    inform(program.dialogs(), program.langText(text) + suffix, ProgramTitle, icon);
}

void showTextAbout(ProgramBasics& program, int text, Icon icon, const QString& subject)
{
    // Subject "A1" adds "   [A1]".
    showText(program, text, icon, subject.isEmpty() ? QString() : QStringLiteral("   [") + subject + u']');
}

void showTextAboutFile(ProgramBasics& program, int text, const QString& path)
{
    showText(program, text, Icon::Warning, QStringLiteral("\n") + QDir::toNativeSeparators(path));
}

void showNotAPicture(ProgramBasics& program, const QString& path) { showTextAboutFile(program, texts::NotAPicture, path); }

void showSettingNotSaved(ProgramBasics& program) { showText(program, texts::SettingNotSaved, Icon::Warning); }

bool askBeforeDeleting(ProgramBasics& program, std::initializer_list<int> questions, const QString& path)
{
    const QString subject = path.isEmpty() ? QString() : u'\n' + QDir::toNativeSeparators(path);
    // The final 1 selects the second button, No, as the default. An empty list of questions asks
    // nothing and returns true.
    for (int text : questions)
        if (ask(program.dialogs(), program.langText(text) + subject, ProgramTitle, Buttons::YesNo, Icon::Question, 1)
            != Answer::Yes)
            return false;
    return true;
}

bool askSaveQuestion(ProgramBasics& program)
{
    // With no default index passed, Yes keeps the focus; an answer other than Yes gives false.
    return ask(program.dialogs(), program.langText(texts::SaveQuestion), ProgramTitle, Buttons::YesNo, Icon::Question)
        == Answer::Yes;
}

} // namespace services
