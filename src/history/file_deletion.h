#pragma once
// Deleting ticked measurement files, for both measurement lists.
#include <QString>
#include <QStringList>

namespace services {
class ProgramBasics;
}

namespace history {

struct Deletion {
    int deleted = 0;
    QStringList passedOver; // gone already
    QString failed;         // later files were left
    int failedFault = 0;    // as in platform/files/file_fault.h
};

// In order; stops at the first that cannot be deleted.
Deletion deleteFiles(const QStringList& paths);

// An error box (titled `procedure`) for the failed file, then one box: files
// deleted, and those passed over; nothing when nothing happened.
void reportDeletion(services::ProgramBasics& program, const Deletion& deletion, const QString& procedure);

} // namespace history
