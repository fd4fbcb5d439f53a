#pragma once
// Filters typing into a line edit.
#include "platform/dialogs/dialogs.h"
#include "platform/ui/typed_edit.h"

#include <QStringList>
#include <QValidator>

class QLineEdit;

namespace platform::ui {

// Applies TypingRules before the edit shows;
// tellTakenOut tells what went, after.
class TypingGuard : public QValidator {
public:
    // `rules` outlive the guard.
    TypingGuard(QLineEdit* edit, TypingRules& rules);

    // Since the last call; clears it.
    TypedEdit takeTakenOut();

    State validate(QString& input, int& cursor) const override;

private:
    TypingRules& rules_;
    mutable TypedEdit takenOut_;
};

// `refusedNotice` for refusals, the language's for
// the rest; none when nothing went.
QStringList takenOutNotices(const dialogs::DialogLanguage& language, const TypedEdit& edit, const QString& refusedNotice);

// Takes no keys: those typed on stay the box's.
void tellTakenOut(dialogs::Dialogs& dialogs, const TypedEdit& edit, const QString& refusedNotice, QWidget& box);

} // namespace platform::ui
