#pragma once
// Message boxes: language texts, program title.
#include "platform/dialogs/dialogs.h"

#include <QString>
#include <initializer_list>

namespace services {

class ProgramBasics;

// OK only.
void showText(ProgramBasics& program, int text, platform::dialogs::Icon icon, const QString& suffix = {});
// Then "   [subject]", unless the subject is empty.
void showTextAbout(ProgramBasics& program, int text, platform::dialogs::Icon icon, const QString& subject);

// A warning; the path on a line of its own.
void showTextAboutFile(ProgramBasics& program, int text, const QString& path);

void showNotAPicture(ProgramBasics& program, const QString& path);

// A warning; the program goes on.
void showSettingNotSaved(ProgramBasics& program);

// In turn, each with `path` on its own line if given; No
// the default. True if all are Yes; a No ends them.
bool askBeforeDeleting(ProgramBasics& program, std::initializer_list<int> questions, const QString& path = {});

// Yes is the default; true: save the edits.
bool askSaveQuestion(ProgramBasics& program);

} // namespace services
