#pragma once
// In-place edits of a measurement's identity in the lists.
// Domain rules only; the file rewrite is elsewhere.
#include "instrument/core/meas_record.h"

#include <QString>
#include <optional>

namespace history {

// Editable in both measurement lists.
inline constexpr int IdentityColumns = 6; // 0 date, 1 time, 2-4 the measurement number's parts, 5 the name
inline constexpr int NameColumn = 5;
// Longer names (cp932 bytes) get a notice but are taken.
inline constexpr int NameNoticeBytes = 14;

enum class EditOutcome {
    Refused,   // the commit ends and nothing changes
    Unchanged, // the field keeps its value, but the file is rewritten all the same
    NewValue,
};

struct IdentityEdit {
    EditOutcome outcome = EditOutcome::Refused;
    int refusal = 0; // Refused: the text that says why; 0 for a column no list edits
    // NewValue: Date, Time, the whole rebuilt Code or Position.
    QString value;
    bool longName = false; // column 5: the notice is due before the name is taken
};

// Date, Time, Code x3, Position; -1 for other columns.
int identityField(int column);

// Editor's opening text and the cell after a commit. Parts
// of a number shorter than "NNNN-NN-NN" give what's there.
QString identityText(const instrument::MeasRecord& record, int column);

// Up to four digits, zero-filled ("7" -> "0007", "" -> "0000");
// nullopt otherwise ("zzzz", "12345").
std::optional<QString> typedFirstPart(QStringView typed);

// In columns 0-4 the field's own text (identityText), typed
// again, leaves it unchanged in any shape: stored values are
// never refused. `cellText`: the edited cell as it reads now.
//  0 date: <= 8 characters, a real date, "YY/MM/DD".
//  1 time: <= 8 characters, a real time, "HH:NN:SS".
//  2 first part: typedFirstPart.
//  3 second part: 1-10 as "00" (halves away from zero).
//  4 third part: 1-99 as "00"; 0 or empty: "00" only if the
//    cell reads 0, else unchanged.
//  5 name: no ","; line breaks become blanks.
// Others are refused with the text saying why.
IdentityEdit applyIdentityEdit(int column, const QString& typed, const instrument::MeasRecord& record,
                               const QString& cellText);

} // namespace history
