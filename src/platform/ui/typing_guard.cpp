/*
 * Filters a line edit's typing through the TypingRules it shares with its owner, and words what
 * was dropped. validate() writes the fitted text and cursor back and gathers the losses until
 * takeTakenOut() hands them over. tellTakenOut() then shows a note for each kind of loss.
 */
#include "platform/ui/typing_guard.h"

#include <QLineEdit>

namespace platform::ui {

namespace {

// Spaced, so a lone "," still reads as one.
QString spaced(const QString& characters)
{
    QString out;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        // A low surrogate gets no space before it, which would split its pair.
        if (i > 0 && !characters[i].isLowSurrogate())
            out += QStringLiteral("  ");
        out += characters[i];
    }
    return out;
}

} // namespace

TypingGuard::TypingGuard(QLineEdit* edit, TypingRules& rules) : QValidator(edit), rules_(rules) {}

TypedEdit TypingGuard::takeTakenOut() { return std::exchange(takenOut_, {}); }

// QLineEdit calls again with what we give back;
// nothing more goes then.
QValidator::State TypingGuard::validate(QString& input, int& cursor) const
{
    const std::optional<TypedEdit> fit = rules_.judge(input, cursor);
    // Invalid makes QLineEdit refuse the whole edit; nothing is cut to fit.
    if (!fit)
        return Invalid;
    noteOnce(takenOut_.unstorable, fit->unstorable);
    noteOnce(takenOut_.refused, fit->refused);
    input = fit->text;
    cursor = fit->cursor;
    return Acceptable;
}

QStringList takenOutNotices(const dialogs::DialogLanguage& language, const TypedEdit& edit, const QString& refusedNotice)
{
    QStringList notices;
    const auto add = [&](const QString& notice, const QString& characters) {
        // An empty notice text silences its note, even when characters went.
        if (!characters.isEmpty() && !notice.isEmpty())
            notices << notice + u'\n' + spaced(characters);
    };
    add(refusedNotice, edit.refused);
    add(language.unstorableTyped, edit.unstorable);
    return notices;
}

void tellTakenOut(dialogs::Dialogs& dialogs, const TypedEdit& edit, const QString& refusedNotice, QWidget& box)
{
    for (const QString& notice : takenOutNotices(dialogs.language(), edit, refusedNotice))
        dialogs.note(notice, box);
}

} // namespace platform::ui
