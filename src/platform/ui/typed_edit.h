#pragma once
// What a box keeps of one edit by the user. Only the characters that arrived with it are judged:
// each becomes the character a file holds for it (cp932Twin), and in a box of numbers a digit,
// point or sign typed full-width becomes its ASCII one; a character that code page 932 cannot
// hold at all, or that the box refuses, is taken out alone. What the box held before stays as it
// was.
// No widget header: the text boxes and the input box share it.
#include <QString>
#include <optional>

namespace platform::ui {

struct TypedEdit {
    QString text;       // what the box keeps
    int cursor = 0;     // where the cursor stands in it
    QString unstorable; // taken out: code page 932 cannot hold them; each once, in typed order
    QString refused;    // taken out: the box refuses them; likewise
    // The arrived part: `arrivedLength` characters at `from` of the edited text became `kept`.
    int from = 0;
    int arrivedLength = 0;
    QString kept;
    bool changed = false; // `text` differs from the edited text
};

// `before` the box's text as last accepted, `after` the text the edit left with the cursor at
// `cursor`; `refusedHere` the characters this box takes from nobody; `halfWidthNumbers` for a box
// whose text is read as a number.
TypedEdit fitTypedEdit(const QString& before, const QString& after, int cursor, QStringView refusedHere = {},
                       bool halfWidthNumbers = false);

// What one box takes of the user's edits.
struct TypingRules {
    QString accepted;    // the text before the next edit: every store into the box sets it first
    int maxLength = 0;   // 0: no limit
    QString refusedHere; // characters the box takes from nobody
    // The box's text is read as a number: an input method types digits full-width unless told
    // otherwise, and the number read from "１２" would be 0.
    bool halfWidthNumbers = false;

    // nullopt when the edit is refused whole: past maxLength, while growing.
    std::optional<TypedEdit> judge(const QString& after, int cursor) const;
};

// Adds to `list` each character of `characters` that it does not hold yet.
void noteOnce(QString& list, QStringView characters);

} // namespace platform::ui
