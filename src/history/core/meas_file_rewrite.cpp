/*
 * Writes a changed measurement file back, under its old name or a new one, and puts a copy in a
 * backup folder if asked. A rename is a list of small steps that RenameSteps chooses in its
 * constructor; run carries one out, undo takes one back, and pathOf and deletes describe it to
 * whoever drives the list. The steps are ordered so that the measurement stands under at least one
 * name throughout and the tick memory stays in step with the names. rewriteMeasFile checks for a
 * collision, makes the bytes once and uses them for both file and backup.
 */
#include "history/core/meas_file_rewrite.h"

#include "history/core/history_folder.h"
#include "history/core/selection_memory.h"
#include "instrument/core/data_folders.h"
#include "platform/files/entry_steps.h"
#include "platform/files/file_link.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace history {

bool somethingAt(const QString& path)
{
    // lstat: the entry itself, a dangling link included.
    struct stat entry {};
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0;
}

RenameSteps::RenameSteps(const QString& oldPath, const QString& newPath, QByteArray newBytes)
    : RenameSteps(oldPath, newPath, std::move(newBytes), platform::files::readWhole(oldPath))
{
}

RenameSteps::RenameSteps(const QString& oldPath, const QString& newPath, QByteArray newBytes,
                         std::optional<QByteArray> oldBytes, const QStringList* folderFiles)
    : oldPath_(oldPath), newPath_(newPath), folder_(QFileInfo(oldPath).absolutePath()),
      newBytes_(std::move(newBytes)), oldBytes_(std::move(oldBytes))
{
    // Without the old bytes an overwritten old file could not be put back, so it is left alone
    // until the new one is written.
    if (!oldBytes_) {
        steps_ = {Step::WriteNew, Step::DeleteOld};
        return;
    }
    // A renamed symlink stays a link elsewhere; another folder
    // may be another disk: those share a name, then delete.
    const bool sameFolder = QFileInfo(newPath).absolutePath() == folder_;
    // ShareOld gives the old content a second name, NewAtOld puts the new bytes under the old name
    // only, and the move then replaces the old content under the new name.
    if (sameFolder && !QFileInfo(oldPath).isSymLink())
        steps_ = {Step::ShareOld, Step::NewAtOld, Step::MoveOldOverNew};
    else
        steps_ = {Step::ShareOld, Step::NewAtOld, Step::ShareNew, Step::DeleteOld};
    // No memory (a received-data folder): no listing needed.
    if (!sameFolder || !QFileInfo(selectionFilePath(folder_)).isFile())
        return;
    // Declared out here because folderFiles may point into it until the end of the constructor.
    MeasurementFiles listed;
    if (!folderFiles) {
        listed = listMeasurementFiles(folder_);
        // With files left out the list is incomplete and ticks cannot be matched to names; the
        // steps chosen above stand and the memory is not touched.
        if (listed.leftOut > 0)
            return;
        folderFiles = &listed.paths;
    }
    const auto stored = readSelectionMemory(folder_, int(folderFiles->size()));
    if (!stored)
        return;
    RenamedSelection renamed =
        selectionAfterRename(*stored, *folderFiles, QFileInfo(oldPath).fileName(), QFileInfo(newPath).fileName());
    // Tick stays in place: the stored memory fits every step.
    if (renamed.forNew == *stored)
        return;
    memoryForBoth_ = std::move(renamed.forBoth);
    memoryForNew_ = std::move(renamed.forNew);
    // Kept as raw bytes, so that undo restores the file exactly; it has to be read before
    // MemoryForBoth replaces it.
    storedMemory_ = platform::files::readWhole(selectionFilePath(folder_)).value_or(QByteArray());
    // Each memory is written while both names stand. A load that finds two names accepts a memory
    // for both or for the one that stays, so it can restore ticks after a stop between these
    // steps. The single move is not used here, as MemoryForNew has to come before the old name
    // goes.
    steps_ = {Step::ShareOld, Step::MemoryForBoth, Step::NewAtOld, Step::ShareNew, Step::MemoryForNew, Step::DeleteOld};
}

// k must be a valid index into steps_; it is not checked.
platform::files::FileResult RenameSteps::run(int k)
{
    using platform::files::FileResult;
    using platform::files::writeBytesAtomically;
    switch (steps_[std::size_t(k)]) {
    // Two names, one file already on disk: nothing rewritten.
    case Step::ShareOld:
    // The same call does two jobs: before NewAtOld it shares the old content, after it the new
    // content, replacing what the new name held.
    case Step::ShareNew: return platform::files::replaceByLink(oldPath_, newPath_);
    case Step::MemoryForBoth: return writeSelectionMemory(folder_, memoryForBoth_);
    // The atomic write puts a new file under the old name, so the new name, still linked to the
    // earlier file, keeps the old bytes.
    case Step::NewAtOld: return writeBytesAtomically(oldPath_, newBytes_);
    case Step::WriteNew: return writeBytesAtomically(newPath_, newBytes_);
    case Step::MemoryForNew: return writeSelectionMemory(folder_, memoryForNew_);
    // Gone meanwhile is fine; one left would be a duplicate.
    case Step::DeleteOld: {
        const FileResult removed = platform::files::removeFile(oldPath_);
        return removed || !somethingAt(oldPath_) ? FileResult() : removed;
    }
    case Step::MoveOldOverNew: return platform::files::renameReplacing(oldPath_, newPath_);
    }
    return FileResult::refused();
}

// Restores the state just before step k, so steps have to be undone from the last one run
// backwards.
bool RenameSteps::undo(int k)
{
    using platform::files::writeBytesAtomically;
    switch (steps_[std::size_t(k)]) {
    case Step::ShareOld:
    case Step::WriteNew: return platform::files::removeFile(newPath_).ok();
    case Step::MemoryForBoth: return writeBytesAtomically(selectionFilePath(folder_), storedMemory_).ok();
    // oldBytes_ holds a value here, since NewAtOld is only planned when the old file could be
    // read.
    case Step::NewAtOld: return writeBytesAtomically(oldPath_, *oldBytes_).ok();
    // Back to the old content under the new name, as ShareOld left it, though now as a file of its
    // own.
    case Step::ShareNew: return writeBytesAtomically(newPath_, *oldBytes_).ok();
    // Goes back one step, to the memory for both names, not to the stored one.
    case Step::MemoryForNew: return writeSelectionMemory(folder_, memoryForBoth_).ok();
    // The old name is gone after these, so there is no way back; each list has one of them as its
    // last step.
    case Step::DeleteOld:
    case Step::MoveOldOverNew: return false;
    }
    return false;
}

// The path to name when step k fails. MoveOldOverNew touches both names and is listed under the
// old one.
QString RenameSteps::pathOf(int k) const
{
    switch (steps_[std::size_t(k)]) {
    case Step::MemoryForBoth:
    case Step::MemoryForNew: return selectionFilePath(folder_);
    case Step::NewAtOld:
    case Step::DeleteOld:
    case Step::MoveOldOverNew: return oldPath_;
    case Step::ShareOld:
    case Step::ShareNew:
    case Step::WriteNew: break;
    }
    return newPath_;
}

// The same two steps that undo cannot take back.
bool RenameSteps::deletes(int k) const
{
    return steps_[std::size_t(k)] == Step::DeleteOld || steps_[std::size_t(k)] == Step::MoveOldOverNew;
}

Rewrite rewriteMeasFile(const QString& oldPath, const QString& newPath, instrument::MeasRecord& record,
                        const instrument::MeasWriteOptions& options, const text::TextTable& texts,
                        const QString& backupFolder, const QStringList* folderFiles)
{
    Rewrite rewrite;
    const bool renamed = newPath != oldPath;
    // Checked before anything is written, because the rename steps would replace whatever stands
    // at the new path.
    if (renamed && somethingAt(newPath)) {
        rewrite.result = RewriteResult::Collision;
        return rewrite;
    }

    const QByteArray bytes = instrument::measFileBytes(record, options, texts);
    // Left by a kill: a hand-renamed file pairs with nothing
    // after step 1 (shown twice, memory a line short, no tick
    // restored); one whose rewrite changes more than identity
    // (older layout, below 8.3) shows twice after step 3, each
    // ticked; the received editor relayouts it first. A failed
    // undo leaves the folder at its step, as a kill would.
    if (!renamed) {
        const platform::files::FileResult written = platform::files::writeBytesAtomically(newPath, bytes);
        if (!written) {
            rewrite.result = RewriteResult::WriteFailed;
            rewrite.failedPath = newPath;
            rewrite.fault = written.number();
        }
    } else {
        RenameSteps steps(oldPath, newPath, bytes, platform::files::readWhole(oldPath), folderFiles);
        rewrite = runRewriteSteps(steps);
    }
    // An empty failedPath is the sign of success for both branches.
    if (!rewrite.failedPath.isEmpty())
        return rewrite;
    rewrite.result = RewriteResult::Done;

    // A failed copy is only noted in backupFailed; the result stays Done, as the measurement file
    // itself is already written.
    if (!backupFolder.isEmpty()) {
        const QString copy = QDir(backupFolder).filePath(QFileInfo(newPath).fileName());
        if (!writeBackupCopy(copy, bytes))
            rewrite.backupFailed = copy;
    }
    return rewrite;
}

bool writeBackupCopy(const QString& copyPath, const QByteArray& bytes)
{
    // mkpath also succeeds when the folder is already there, so repeated copies into one folder
    // work.
    return QDir().mkpath(QFileInfo(copyPath).absolutePath())
        && platform::files::writeBytesAtomically(copyPath, bytes).ok();
}

// The stamp is only as fine as a second, so two commits within the same second get the same
// folder.
QString commitBackupFolder(const QString& saveFolder, const QDateTime& now)
{
    return instrument::backupDataFolder(saveFolder) + now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

} // namespace history
