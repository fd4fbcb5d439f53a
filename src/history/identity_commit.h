#pragma once
// The in-place identity edit both measurement lists share.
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

// Checks the typed text, renames and rewrites the file, tells what failed;
// each list then takes the result into its own records.
struct IdentityEditTarget {
    int column = -1;
    QString typed;
    QString cellText;                   // the cell as it reads now
    QString caption;                    // column header, for messages
    const instrument::MeasRecord* record = nullptr; // unless fromFile
    QString path;                       // the record was loaded from
    instrument::MeasWriteOptions options;
    QString backupFolder;               // empty: no backup copy
    // As the caller loaded them, when it loaded all; null: the commit
    // lists the folder (RenameSteps).
    const QStringList* folderFiles = nullptr;
    // Write the file's stored values read again: the list shows derived
    // values, which must not reach the file.
    bool fromFile = false;
};

struct CommittedEdit {
    IdentityEdit edit;               // NewValue or Unchanged
    instrument::MeasRecord written;  // fill factor included
    QString path;                    // where the file now stands
};

struct IdentityCommit {
    std::optional<CommittedEdit> committed; // nullopt: nothing changed anywhere
    // The user was told why; the editor reopens with the text to correct.
    bool typedRefused = false;
};

// Writes nothing; `committed.path` is where the file is to stand. Refused and
// told: text the column's rule or the file cannot take, or an identity
// the lists would not find again.
IdentityCommit prepareIdentityEdit(services::ProgramBasics& program, const IdentityEditTarget& target);
// False, and told, when another file has the new name or the rewrite failed.
// A failed backup copy is told, but the edit stands.
bool writeIdentityEdit(services::ProgramBasics& program, const IdentityEditTarget& target, CommittedEdit& committed);
// As writeIdentityEdit tells it; false when the edit does not stand.
bool tellRewrite(services::ProgramBasics& program, const CommittedEdit& committed, const Rewrite& rewrite);
// prepareIdentityEdit, then writeIdentityEdit.
IdentityCommit commitIdentityEdit(services::ProgramBasics& program, const IdentityEditTarget& target);

void showCommitFileError(services::ProgramBasics& program, int number, const QString& path);

} // namespace history
