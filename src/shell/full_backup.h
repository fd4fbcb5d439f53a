#pragma once
// The full backup: copies of the customer, catalogue and received-data folders of the data root
// in a new time-stamped folder.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Program;

namespace shell {

// The folders a backup copies, in order.
QStringList backedUpFolders();

// "KVT" + YYYYMMDD + "_" + HHNNSS.
QString FullBackupFolderName(const QDateTime& now);

// The text number of the refusal for a backup destination, or nullopt: a backup inside one of
// the folders it copies would copy itself.
std::optional<int> backupDestinationRefusal(const QString& saveFolder, const QString& destination);

// What a backup left out: the folders not copied in full, in order, and the error numbers of the
// faults met (0 where the cause is not known). Empty when the backup is complete.
struct BackupShortfall {
    QStringList folders;
    QList<int> faults;
    bool complete() const { return folders.isEmpty(); }
};

// Makes `target` (which must not exist yet) and copies the folders into it, calling `step`
// with 1 to 4 after each folder and `afterEach` after every copied entry. A folder the data root
// does not have is backed up empty. A folder that fails shows its error box and the copy goes
// on. A target that cannot be made leaves every folder out.
BackupShortfall copyDataFolders(Program& program, const QString& target, const std::function<void(int)>& step,
                                const std::function<void()>& afterEach);

// The failed-backup message: the folders left out, the backup folder and, where known, why.
QString backupFailedMessage(Program& program, const BackupShortfall& shortfall, const QString& target);

} // namespace shell
