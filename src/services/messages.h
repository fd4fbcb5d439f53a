#pragma once
// The program's own message boxes: a text of the loaded language under the program's title.
#include "platform/dialogs/dialogs.h"

#include <QString>
#include <initializer_list>

namespace services {

class ProgramBasics;

// Text N, followed by `suffix`, with OK only.
void showText(ProgramBasics& program, int text, platform::dialogs::Icon icon, const QString& suffix = {});
// The text followed by what it concerns in brackets ("   [Address]"); nothing for no subject.
void showTextAbout(ProgramBasics& program, int text, platform::dialogs::Icon icon, const QString& subject);

// Text N as a warning, followed by the file it concerns on a line of its own.
void showTextAboutFile(ProgramBasics& program, int text, const QString& path);

// A file chosen as a picture that is none this program can read: the user is told which.
void showNotAPicture(ProgramBasics& program, const QString& path);

// A setting that could not be written: the user is told once, and the program goes on.
void showSettingNotSaved(ProgramBasics& program);

// The questions before deleting, in turn, each followed by what goes (a path) on a line of its
// own when one is given: Yes/No, question icon, No the default. True when every one is answered
// Yes; the first No ends them.
bool askBeforeDeleting(ProgramBasics& program, std::initializer_list<int> questions, const QString& path = {});

// The one question before unsaved edits are left: Yes/No, question icon, Yes the default. True
// when the user wants the edits saved.
bool askSaveQuestion(ProgramBasics& program);

} // namespace services
