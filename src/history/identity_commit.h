#pragma once
// The part of an in-place edit that both measurement lists share: the column's rule on the typed
// text, the name notice, the file rewritten under the name the new identity gives, and the
// messages when that cannot be done. Each list then takes the result into its own records.
#include "instrument/meas_record.h"
#include "instrument/measurement_file.h"
#include "history/identity_edit.h"

#include <QString>
#include <optional>

class Program;

namespace history {

struct IdentityEditTarget {
    int column = -1;
    QString typed;
    QString cellText;                   // the list cell being edited, as it reads now
    QString caption;                    // the column's header, named when the text cannot be stored
    const instrument::MeasRecord* record = nullptr; // the values written, unless fromFile
    QString path;                       // the file the record was loaded from
    instrument::MeasWriteOptions options;
    QString backupFolder;               // empty: no backup copy
    // The values written are the file's own, read again as stored: the list shows values
    // derived from them, which must not reach the file.
    bool fromFile = false;
};

struct CommittedEdit {
    IdentityEdit edit;               // NewValue or Unchanged
    instrument::MeasRecord written;  // the record as written, fill factor included
    QString path;                    // where its file now stands
};

// Applies the edit and rewrites the file; nullopt when the rule refused the text (silently) or
// the file could not be rewritten (told), and then nothing has changed, on disk or in memory.
// A new name that the lists would not find again is refused with a message. A backup copy that
// failed is told, but the edit stands.
std::optional<CommittedEdit> commitIdentityEdit(Program& program, const IdentityEditTarget& target);

} // namespace history
