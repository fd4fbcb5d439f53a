#pragma once
// What a typed text does to a measurement's identity when the user edits it in place in one of
// the measurement lists: date, time, the three parts of the measurement number or the name.
// Domain code: no widget header; the commit that rewrites the file is elsewhere.
#include "instrument/meas_record.h"

#include <QString>

namespace history {

// The identity columns both measurement lists let the user edit in place.
inline constexpr int IdentityColumns = 6; // 0 date, 1 time, 2-4 the measurement number's parts, 5 the name
// Names longer than this many bytes in code page 932 get a notice (they are taken all the same).
inline constexpr int NameNoticeBytes = 14;

enum class EditOutcome {
    Refused,   // the commit ends and nothing changes
    Unchanged, // the field keeps its value, but the file is rewritten all the same
    NewValue,
};

struct IdentityEdit {
    EditOutcome outcome = EditOutcome::Refused;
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

// The rule of `column` applied to the typed text; `cellText` is the list cell being edited as it
// reads now.
//  0 date: at most 8 characters with two "/" or more; a year/month/day date is written
//    "YY/MM/DD" (years of 1 or 2 digits: 00-29 are 2000-2029, 30-99 1930-1999). A text of that
//    shape that is no date leaves the date unchanged; anything else is refused.
//  1 time: the same with ":" and "HH:NN:SS".
//  2 the first part: the last four characters of "0000" + typed; refused when they could not
//    stand in a file name or hold a ",".
//  3 the second part: a number from 1 to 10, written "00" (halves away from zero).
//  4 the third part: a number from 1 to 99, written "00"; 0 (also an empty or non-numeric text)
//    gives "00" only where the cell reads as 0, else leaves the number unchanged.
//  5 the name: any text, each "," and line break a blank; longName beyond NameNoticeBytes.
IdentityEdit applyIdentityEdit(int column, const QString& typed, const instrument::MeasRecord& record,
                               const QString& cellText);

} // namespace history
