#pragma once
// Keeps out of a line edit, as the user types or pastes, what its TypingRules take out, and turns
// what arrives into the characters the files hold, before the edit shows. What was taken out is
// told by tellTakenOut once the edit has shown, in a note that takes no keys.
#include "platform/dialogs/dialogs.h"
#include "platform/ui/typed_edit.h"

#include <QStringList>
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

// The notices naming what an edit took out: `refusedNotice` for the box's own refusals, the
// language's for characters no file can hold. None when nothing was taken out.
QStringList takenOutNotices(const dialogs::DialogLanguage& language, const TypedEdit& edit, const QString& refusedNotice);

// Tells them beside `box` (Dialogs::note): the keys typed after a refused one stay the box's.
void tellTakenOut(dialogs::Dialogs& dialogs, const TypedEdit& edit, const QString& refusedNotice, QWidget& box);

} // namespace platform::ui
