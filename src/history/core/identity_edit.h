#pragma once
// What a typed text does to a measurement's identity when the user edits it in place in one of
// the measurement lists: date, time, the three parts of the measurement number or the name.
// Domain code: no widget header; the commit that rewrites the file is elsewhere.
#include "instrument/core/meas_record.h"

#include <QString>
#include <optional>

namespace history {

// The identity columns both measurement lists let the user edit in place.
inline constexpr int IdentityColumns = 6; // 0 date, 1 time, 2-4 the measurement number's parts, 5 the name
inline constexpr int NameColumn = 5;
// Names longer than this many bytes in code page 932 get a notice (they are taken all the same).
inline constexpr int NameNoticeBytes = 14;

enum class EditOutcome {
    Refused,   // the commit ends and nothing changes
    Unchanged, // the field keeps its value, but the file is rewritten all the same
    NewValue,
};

struct IdentityEdit {
    EditOutcome outcome = EditOutcome::Refused;
    int refusal = 0; // Refused: the text that says why; 0 for a column no list edits
    // NewValue: the new text of the column's field (Date, Time, the whole rebuilt Code, or Position).
    QString value;
    bool longName = false; // column 5: the notice is due before the name is taken
};

// The field a column changes (MeasRecord::Date, Time, Code, Code, Code, Position); -1 for any
// other column.
int identityField(int column);

// The text of column `column` for `record`: the editor's text on opening and the list cell after
// a commit. Parts of a measurement number shorter than "NNNN-NN-NN" give what their places hold.
QString identityText(const instrument::MeasRecord& record, int column);

// The first part of a measurement number as the instrument writes it, four digits, from what the
// user typed: up to four digits, filled with leading zeros ("7" -> "0007", "" -> "0000").
// nullopt for anything else ("zzzz", "12345").
std::optional<QString> typedFirstPart(QStringView typed);

// The rule of `column` applied to the typed text; `cellText` is the list cell being edited as it
// reads now. In columns 0 to 4 the field's own text (identityText, what the editor opens with),
// typed again, leaves the field unchanged, whatever its shape: a stored value is never refused.
//  0 date: at most 8 characters, a real date year/month/day (see platform::numbers::typedDate),
//    written "YY/MM/DD".
//  1 time: at most 8 characters, a real time of day, written "HH:NN:SS".
//  2 the first part: typedFirstPart.
//  3 the second part: a number from 1 to 10, written "00" (halves away from zero).
//  4 the third part: a number from 1 to 99, written "00"; 0 (also an empty text) gives "00" only
//    where the cell reads as 0, else leaves the number unchanged.
//  5 the name: any text without a ",", each line break a blank; longName beyond NameNoticeBytes.
// Every other text is refused, with the text that says why.
IdentityEdit applyIdentityEdit(int column, const QString& typed, const instrument::MeasRecord& record,
                               const QString& cellText);

} // namespace history
