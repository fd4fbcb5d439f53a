#pragma once
// The full backup into a new time-stamped folder.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Program;

namespace shell {

// In order.
QStringList backedUpFolders();

// "KVT" + YYYYMMDD + "_" + HHNNSS.
QString FullBackupFolderName(const QDateTime& now);

// A backup inside a folder it copies would copy itself.
std::optional<int> backupDestinationRefusal(const QString& saveFolder, const QString& destination);

// Folders not copied in full, in order; faults are error numbers
// (0: cause unknown).
struct BackupShortfall {
    QStringList folders;
    QList<int> faults;
    bool complete() const { return folders.isEmpty(); }
};

struct BackupResult {
    QString folder; // the target itself when none was made
    BackupShortfall shortfall;
    int nameFault = 0; // why the working name stays; NameTaken: target taken meanwhile
    bool complete() const { return shortfall.complete() && nameFault == 0; }
};

// Made under this beside `target`; kept when a run is cut short.
QString unfinishedBackupName(const QString& target);

// Copies under the working name (`target` must not exist yet), `step` 1 to 4
// after each folder, then flushes to disk and only then renames to `target`,
// never over a folder that took the name meanwhile. A missing data root
// throws error 76 before anything is made. A failed or missing folder shows
// its error box and is left out; the backup keeps its working name. An
// unmakeable target or a failed flush leaves every folder out.
BackupResult copyDataFolders(Program& program, const QString& target, const std::function<void(int)>& step,
                             const std::function<void()>& afterEach);

// Incomplete backup: what it left out, where it is and, if known, why.
QString backupFailedMessage(Program& program, const BackupResult& result);

} // namespace shell
