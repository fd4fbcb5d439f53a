#pragma once
// In-place identity edit, shared by both lists.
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
    QString cellText;                   // the cell as it reads now
    QString caption;                    // column header, for messages
    const instrument::MeasRecord* record = nullptr; // unless fromFile
    QString path;                       // where the record was loaded from
    instrument::MeasWriteOptions options;
    QString backupFolder;               // empty: no backup copy
    // Only when all loaded; null: the commit lists them.
    const QStringList* folderFiles = nullptr;
    // Write stored values: the list shows derived ones.
    bool fromFile = false;
};

struct CommittedEdit {
    IdentityEdit edit;               // NewValue or Unchanged
    instrument::MeasRecord written;  // fill factor included
    QString path;                    // where the file now stands
};

struct IdentityCommit {
    std::optional<CommittedEdit> committed; // nullopt: nothing changed anywhere
    // Told; the editor reopens for correction.
    bool typedRefused = false;
};

// Writes nothing; `committed.path` is the new place.
// Refuses, telling why, text the column or file can't take
// and identities the lists would not find again.
IdentityCommit prepareIdentityEdit(services::ProgramBasics& program, const IdentityEditTarget& target);
// False, told, on a name clash or failed rewrite. A failed
// backup is told; the edit stands.
bool writeIdentityEdit(services::ProgramBasics& program, const IdentityEditTarget& target, CommittedEdit& committed);
// False when the edit does not stand.
bool tellRewrite(services::ProgramBasics& program, const CommittedEdit& committed, const Rewrite& rewrite);
// prepareIdentityEdit, then writeIdentityEdit; the list
// then takes the result into its own records.
IdentityCommit commitIdentityEdit(services::ProgramBasics& program, const IdentityEditTarget& target);

void showCommitFileError(services::ProgramBasics& program, int number, const QString& path);

} // namespace history
