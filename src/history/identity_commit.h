#pragma once
// The part of an in-place edit that both measurement lists share: the column's rule on the typed
// text, the name notice, the file rewritten under the name the new identity gives, and the
// messages when that cannot be done. Each list then takes the result into its own records.
#include "instrument/core/meas_record.h"
#include "instrument/core/measurement_file.h"
#include "history/core/identity_edit.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace services {
class ProgramBasics;
}

namespace history {

struct Rewrite;

struct IdentityEditTarget {
    int column = -1;
    QString typed;
    QString cellText;                   // the list cell being edited, as it reads now
    QString caption;                    // the column's header, named when the text cannot be stored
    const instrument::MeasRecord* record = nullptr; // the values written, unless fromFile
    QString path;                       // the file the record was loaded from
    instrument::MeasWriteOptions options;
    QString backupFolder;               // empty: no backup copy
    // The folder's measurement files as the caller loaded them, where it loaded every one; null:
    // the commit lists the folder (RenameSteps).
    const QStringList* folderFiles = nullptr;
    // The values written are the file's own, read again as stored: the list shows values
    // derived from them, which must not reach the file.
    bool fromFile = false;
};

struct CommittedEdit {
    IdentityEdit edit;               // NewValue or Unchanged
    instrument::MeasRecord written;  // the record as written, fill factor included
    QString path;                    // where its file now stands
};

struct IdentityCommit {
    std::optional<CommittedEdit> committed; // nullopt: nothing has changed, on disk or in memory
    // The column's rule did not take the typed text, and the user was told why, naming the
    // column: the editor opens again with it, for correction.
    bool typedRefused = false;
};

// Applies the edit to the record, nothing yet written: `committed.path` is where its file is to
// stand. Refused, and told: a text the column's rule does not take, one the file cannot hold, an
// identity the lists would not find again.
IdentityCommit prepareIdentityEdit(services::ProgramBasics& program, const IdentityEditTarget& target);
// Rewrites the file of a prepared edit; false when another file has the new name or the file
// could not be rewritten, which is told. A backup copy that failed is told, but the edit stands.
bool writeIdentityEdit(services::ProgramBasics& program, const IdentityEditTarget& target, CommittedEdit& committed);
// Tells the rewrite of a prepared edit as writeIdentityEdit does; false when it does not stand.
bool tellRewrite(services::ProgramBasics& program, const CommittedEdit& committed, const Rewrite& rewrite);
// Both, in turn.
IdentityCommit commitIdentityEdit(services::ProgramBasics& program, const IdentityEditTarget& target);

// The error box of a commit's file that could not be read or written, naming the file and why.
void showCommitFileError(services::ProgramBasics& program, int number, const QString& path);

} // namespace history
