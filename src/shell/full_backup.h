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

// A backup in a folder it copies would copy itself.
std::optional<int> backupDestinationRefusal(const QString& saveFolder, const QString& destination);

// faults: error numbers, 0 where the cause is unknown.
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

// Beside `target`; kept if a run is cut short.
QString unfinishedBackupName(const QString& target);

// Copies under the working name (`target` must not exist),
// flushes to disk, then renames to `target` unless taken
// meanwhile. `step`: 1 to 4 after each folder. A missing data
// root throws error 76 first. A failed or missing folder shows
// its error box and is left out; the working name stays. A
// failed target or flush leaves every folder out.
BackupResult copyDataFolders(Program& program, const QString& target, const std::function<void(int)>& step,
                             const std::function<void()>& afterEach);

// What was left out, where it is, and why if known.
QString backupFailedMessage(Program& program, const BackupResult& result);

} // namespace shell
