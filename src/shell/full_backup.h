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

// Makes `target` (which must not exist yet) and copies the folders into it, calling `step`
// with 1 to 4 after each folder and `afterEach` after every copied entry. A folder the data root
// does not have is backed up empty. A folder that fails shows its error box and the copy goes
// on; false when anything failed.
bool copyDataFolders(Program& program, const QString& target, const std::function<void(int)>& step,
                     const std::function<void()>& afterEach);

} // namespace shell
