#pragma once
// Deleting ticked measurement files.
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

// Error box titled `procedure` for the failed file, then
// one box for deleted and passed-over files.
void reportDeletion(services::ProgramBasics& program, const Deletion& deletion, const QString& procedure);

} // namespace history
