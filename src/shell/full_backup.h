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

// What a backup made: the folder that holds it and what it left out.
struct BackupResult {
    QString folder; // the folder that stands afterwards; the target itself when none was made
    BackupShortfall shortfall;
    int nameFault = 0; // why the backup keeps its working name (platform::files::NameTaken: the target was taken meanwhile)
    bool complete() const { return shortfall.complete() && nameFault == 0; }
};

// The name a backup is made under beside `target`, and keeps when a run is cut short.
QString unfinishedBackupName(const QString& target);

// Copies the folders into a new folder under the working name beside `target` (which must not
// exist yet), calling `step` with 1 to 4 after each folder and `afterEach` after every copied
// entry, then flushes the whole copy to the disk and only then renames it to `target`, never
// over a folder that took that name meanwhile. A data root that is not there throws error 76
// naming it before anything is made. A folder that fails, or that the data root does not have,
// shows its error box, is left out and the copy goes on; the backup then keeps its working name.
// A target that cannot be made leaves every folder out; a flush that fails leaves every folder
// out and the working name on the backup.
BackupResult copyDataFolders(Program& program, const QString& target, const std::function<void(int)>& step,
                             const std::function<void()>& afterEach);

// The message for a backup that is not complete: what it left out, the folder that holds it and,
// where known, why.
QString backupFailedMessage(Program& program, const BackupResult& result);

} // namespace shell
