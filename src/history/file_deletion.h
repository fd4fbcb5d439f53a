#pragma once
// Deleting the measurement files of the ticked rows of a list, and telling the user what came of
// it; both measurement lists delete this way.
#include <QString>
#include <QStringList>

namespace services {
class ProgramBasics;
}

namespace history {

struct Deletion {
    int deleted = 0;
    QStringList passedOver; // names of files that were gone already
    QString failed;         // the file that could not be deleted; the later ones were left
    int failedFault = 0;    // why, as platform/files/file_fault.h tells it
};

// Deletes `paths` in order, stopping at the first that cannot be deleted.
Deletion deleteFiles(const QStringList& paths);

// The error box for a file that could not be deleted (titled `procedure`), then one box saying
// that files were deleted and naming those passed over; nothing when nothing happened.
void reportDeletion(services::ProgramBasics& program, const Deletion& deletion, const QString& procedure);

} // namespace history
