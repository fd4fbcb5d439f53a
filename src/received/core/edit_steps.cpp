/*
 * Turns one edit of a received measurement into a fixed list of disk steps. The constructor
 * decides the steps and lays out the bytes without writing; the caller then runs them by index, in
 * order, and can undo them. StoreNames comes first, then either one write in place or an optional
 * relayout and the rename's own steps, then the backup copy and the clearing of old names. Undoing
 * the first step relies on the entry that running it saved.
 */
#include "received/core/edit_steps.h"

#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"
#include "received/core/point_names.h"

#include <QDir>
#include <QFileInfo>

namespace received {

using R = instrument::MeasRecord;

EditSteps::EditSteps(const QString& oldPath, const R& before, const QString& newPath, R& written, int field,
                     const instrument::MeasWriteOptions& options, const text::TextTable& texts,
                     const QString& backupFolder, std::function<void()> namesRead)
    : oldPath_(oldPath), newPath_(newPath), folder_(QFileInfo(oldPath).absolutePath()), name_(written[R::Position]),
      namesRead_(std::move(namesRead))
{
    const bool renames = newPath != oldPath;
    const QString newName = QFileInfo(newPath).fileName();
    // The new file name is kept last: run and undo reach it through named_.back().
    named_ = renames ? QStringList{QFileInfo(oldPath).fileName(), newName} : QStringList{newName};
    steps_.push_back({Kind::StoreNames});
    // With no name line in the file, a changed position lives in the names file alone, so the list
    // ends after StoreNames.
    namesOnly_ = field == R::Position && !instrument::readMeasFile(oldPath, instrument::MeasVariant::Received).nameLine;
    if (namesOnly_)
        return;
    newBytes_ = instrument::measFileBytes(written, options, texts);
    if (!renames) {
        steps_.push_back({Kind::WriteInPlace});
    } else {
        std::optional<QByteArray> oldBytes = platform::files::readWhole(oldPath);
        const QFileInfo old(oldPath);
        // Never relay through a link; the rename writes whole.
        if (old.isFile() && !old.isSymLink()) {
            // Works on a copy, since laying out the bytes may alter the record and `before` is
            // const.
            R asBefore = before;
            relaid_ = instrument::measFileBytes(asBefore, options, texts);
            // An old file that could not be read compares as different too, so it is relaid. From
            // here oldBytes is what the disk will hold when the rename starts.
            if (oldBytes != relaid_) {
                steps_.push_back({Kind::Relayout});
                oldBytes = relaid_;
            }
        }
        rename_.emplace(oldPath, newPath, newBytes_, std::move(oldBytes));
        // Each inner rename step becomes a step of its own. If the rename had 2, a relaid edit
        // with backup would run StoreNames 0, Relayout 1, Rename 2 and 3, BackupCopy 4,
        // DropVanishedNames 5.
        for (int k = 0; k < rename_->count(); ++k)
            steps_.push_back({Kind::Rename, k});
    }
    if (!backupFolder.isEmpty()) {
        backupCopy_ = QDir(backupFolder).filePath(newName);
        steps_.push_back({Kind::BackupCopy});
    }
    if (renames)
        steps_.push_back({Kind::DropVanishedNames});
}

// k must lie in 0 to count() - 1; it is not checked.
platform::files::FileResult EditSteps::run(int k)
{
    const Step& step = steps_[std::size_t(k)];
    switch (step.kind) {
    case Kind::StoreNames: {
        // Read before the store below replaces it, as undo needs the earlier entry.
        const PointNames stored = readPointNames(folder_);
        const auto entry = stored.find(named_.back());
        newNameBefore_ = entry == stored.end() ? QString() : entry->second;
        return storePointName(folder_, named_, name_, namesRead_);
    }
    case Kind::Relayout: return platform::files::writeBytesAtomically(oldPath_, relaid_);
    case Kind::Rename: return rename_->run(step.rename);
    case Kind::WriteInPlace: return platform::files::writeBytesAtomically(newPath_, newBytes_);
    case Kind::BackupCopy:
        // A failed backup is noted for backupFailed() but does not fail the step, so the edit
        // itself stands.
        if (!history::writeBackupCopy(backupCopy_, newBytes_))
            backupFailed_ = backupCopy_;
        return {};
    case Kind::DropVanishedNames:
        (void)dropVanishedPointNames(folder_);
        return {};
    }
    return platform::files::FileResult::refused();
}

bool EditSteps::undo(int k)
{
    const Step& step = steps_[std::size_t(k)];
    switch (step.kind) {
    // An empty earlier name erases the entry, so a file that had none goes back to having none.
    case Kind::StoreNames: return storePointName(folder_, {named_.back()}, newNameBefore_).ok();
    case Kind::Relayout: return true; // same data, as any rewrite lays it out
    case Kind::Rename: return rename_->undo(step.rename);
    case Kind::WriteInPlace:
    case Kind::BackupCopy:
    case Kind::DropVanishedNames: return false;
    }
    return false;
}

bool EditSteps::nameKeptWithFile()
{
    if (!namesOnly_ || QFileInfo(newPath_).isFile())
        return true;
    (void)dropVanishedPointNames(folder_);
    return false;
}

QString EditSteps::pathOf(int k) const
{
    const Step& step = steps_[std::size_t(k)];
    switch (step.kind) {
    case Kind::StoreNames:
    case Kind::DropVanishedNames: return pointNamesPath(folder_);
    case Kind::Relayout: return oldPath_;
    case Kind::Rename: return rename_->pathOf(step.rename);
    case Kind::WriteInPlace: return newPath_;
    case Kind::BackupCopy: return backupCopy_;
    }
    return {};
}

bool EditSteps::deletes(int k) const
{
    const Step& step = steps_[std::size_t(k)];
    // The kind is tested first because rename_ is empty for an edit that keeps its path.
    return step.kind == Kind::Rename && rename_->deletes(step.rename);
}

} // namespace received
