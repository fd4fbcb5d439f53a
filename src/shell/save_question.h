#pragma once
// The one question before unsaved edits are left: Yes/No, question icon, Yes the default.
class Program;

namespace shell {

// True when the user wants the edits saved.
bool askSaveQuestion(Program& program);

} // namespace shell
