#pragma once
// Message boxes: a loaded-language text under the program's title.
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

// Asked in turn, each with `path` on a line of its own when given; Yes/No,
// No the default. True when all are Yes; the first No ends them.
bool askBeforeDeleting(ProgramBasics& program, std::initializer_list<int> questions, const QString& path = {});

// Before unsaved edits are left: Yes/No, Yes the default. True: save them.
bool askSaveQuestion(ProgramBasics& program);

} // namespace services
