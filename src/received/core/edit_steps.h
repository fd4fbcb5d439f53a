#pragma once
// The steps on disk of an edit in the received-data list, in order. A kill after any of them
// leaves the measurement listed once, with its name, at the next load.
//   1. the name kept in the point names for the old and the new file name, so whichever file is
//      left stands with it; for a name alone (unless the file holds an earlier build's name
//      line, which any rewrite drops) this is the only step;
//   2. when the file is renamed and this changes it: the old file written in the new layout
//      under its own identity, so that at every later step its two files differ in identity
//      only, which the load tells as one measurement;
//   3. the file written under the new name by the steps of history::RenameSteps, or in place;
//   4. with a backup folder, the same bytes copied there: a copy that fails leaves the edit
//      standing (backupFailed);
//   5. when renamed, the old name's entry dropped once its file is gone; one that cannot be
//      dropped names a file no load finds, and the next write drops it.
// Taken back after a failure, besides the rename's own steps: the new name's entry as it was.
// The old name's keeps the name the row shows, which a file given the new layout no longer holds
// itself, and that file keeps the layout. Domain code: no widget header.
#include "history/core/meas_file_rewrite.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace received {

class EditSteps {
public:
    // `field` is the record's field edited; `written` (which may take a computed fill factor)
    // goes to `newPath`, the file `oldPath` held `before`.
    EditSteps(const QString& oldPath, const instrument::MeasRecord& before, const QString& newPath,
              instrument::MeasRecord& written, int field, const instrument::MeasWriteOptions& options,
              const text::TextTable& texts, const QString& backupFolder);

    // Only the point names change.
    bool namesOnly() const { return namesOnly_; }

    int count() const { return int(steps_.size()); }
    // When step k failed, what it would change stays as it was.
    platform::files::FileResult run(int k);
    // Takes back step k, which has run; false when that failed or it is never taken back.
    bool undo(int k);
    // The file step k writes or deletes.
    QString pathOf(int k) const;
    bool deletes(int k) const;
    // The backup copy that could not be written; empty when it was, or none was to be.
    const QString& backupFailed() const { return backupFailed_; }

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
    std::optional<history::RenameSteps> rename_;
    std::vector<Step> steps_;
};

} // namespace received
