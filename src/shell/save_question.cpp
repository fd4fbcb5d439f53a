/*
 * Asks whether unsaved edits are to be saved; any answer other than Yes counts as not saving.
 */
#include "shell/save_question.h"

#include "program.h"
#include "shell/program_identity.h"

namespace shell {

namespace texts {
constexpr int SaveQuestion = 578;
} // namespace texts

bool askSaveQuestion(Program& program)
{
    using namespace platform::dialogs;
    return ask(program.dialogs(), program.langText(texts::SaveQuestion), ProgramTitle, Buttons::YesNo, Icon::Question)
        == Answer::Yes;
}

} // namespace shell
