#pragma once
// Keeps out of a line edit, as the user types or pastes, what its TypingRules take out, and turns
// what arrives into the characters the files hold, before the edit shows. What was taken out is
// told by tellTakenOut once the edit has shown.
#include "platform/dialogs/dialogs.h"
#include "platform/ui/typed_edit.h"

#include <QValidator>

class QLineEdit;

namespace platform::ui {

class TypingGuard : public QValidator {
public:
    // `rules` outlive the guard.
    TypingGuard(QLineEdit* edit, TypingRules& rules);

    // What the edits since the last call took out; clears it.
    TypedEdit takeTakenOut();

    State validate(QString& input, int& cursor) const override;

private:
    TypingRules& rules_;
    mutable TypedEdit takenOut_;
};

// A notice that stays until read, naming what an edit took out: `refusedNotice` for the box's own
// refusals, the language's for characters no file can hold. Nothing when nothing was taken out.
void tellTakenOut(dialogs::Dialogs& dialogs, const TypedEdit& edit, const QString& refusedNotice);

} // namespace platform::ui
