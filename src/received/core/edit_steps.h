#pragma once
// An edit in the received-data list, as steps on disk.
// A kill after any step leaves the measurement listed once, named:
// - the name is stored for old and new file name first;
// - a rename first relays the old file, so the two files differ in
//   identity only and a load takes them as one measurement;
// - a stale old-name entry goes at the next write.
// Undo keeps the old name's entry: a relaid file lacks the name.
#include "history/core/meas_file_rewrite.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace received {

class EditSteps {
public:
    // `written` may gain a fill factor; `before` is what `oldPath` held.
    // `namesRead`: as storePointName's.
    EditSteps(const QString& oldPath, const instrument::MeasRecord& before, const QString& newPath,
              instrument::MeasRecord& written, int field, const instrument::MeasWriteOptions& options,
              const text::TextTable& texts, const QString& backupFolder, std::function<void()> namesRead = {});

    // Only the point names change.
    bool namesOnly() const { return namesOnly_; }

    int count() const { return int(steps_.size()); }
    // A failed step leaves its file as it was.
    platform::files::FileResult run(int k);
    // False when it fails or is never taken back.
    bool undo(int k);
    // The file step k writes or deletes.
    QString pathOf(int k) const;
    bool deletes(int k) const;
    // Empty when written or not asked for.
    const QString& backupFailed() const { return backupFailed_; }
    // After a run: false when the file left the folder while only its
    // name was stored (another program moved it, carrying the names it
    // read). The entry then names no file and goes.
    bool nameKeptWithFile();

private:
    enum class Kind { StoreNames, Relayout, Rename, WriteInPlace, BackupCopy, DropVanishedNames };
    struct Step {
        Kind kind;
        int rename = 0; // Rename: the step of rename_
    };

    QString oldPath_;
    QString newPath_;
    QString folder_;
    QStringList named_; // the file names step 1 keeps the name for
    QString name_;
    QString newNameBefore_; // the new file name's entry before step 1; empty: none
    bool namesOnly_ = false;
    QByteArray relaid_;
    QByteArray newBytes_;
    QString backupCopy_;
    QString backupFailed_;
    std::function<void()> namesRead_;
    std::optional<history::RenameSteps> rename_;
    std::vector<Step> steps_;
};

} // namespace received
