#pragma once
// What a box keeps of a user's edit.
#include <QString>
#include <optional>

namespace platform::ui {

struct TypedEdit {
    QString text;       // what the box keeps
    int cursor = 0;     // where the cursor stands in it
    QString unstorable; // not in code page 932; each once, in typed order
    QString refused;    // taken out: the box refuses them; likewise
    // `arrivedLength` at `from` became `kept`.
    int from = 0;
    int arrivedLength = 0;
    QString kept;
    bool changed = false; // `text` differs from the edited text
};

// Only what arrived is judged: characters become
// what files hold (cp932Twin); any 932 lacks, or the
// box refuses, go. Number boxes get ASCII digits.
TypedEdit fitTypedEdit(const QString& before, const QString& after, int cursor, QStringView refusedHere = {},
                       bool halfWidthNumbers = false);

struct TypingRules {
    QString accepted;    // before the next edit; every store sets it first
    int maxLength = 0;   // 0: no limit
    QString refusedHere; // characters the box takes from nobody
    // IMEs type full-width digits; "１２" reads as 0.
    bool halfWidthNumbers = false;

    // nullopt: grown past maxLength.
    std::optional<TypedEdit> judge(const QString& after, int cursor) const;
};

// Appends each character `list` lacks.
void noteOnce(QString& list, QStringView characters);

} // namespace platform::ui
