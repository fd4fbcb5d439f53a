/*
 * Puts a corrected record on disk under its new path in a fixed order: refuse a taken name, write
 * the new file, delete the old one, then make the backup copy. The bytes are built once, so the
 * backup holds exactly what the new file holds. A failure in the first three steps returns early
 * with its result, while a failed backup never undoes a finished rewrite.
 */
#include "history/meas_file_rewrite.h"

#include "instrument/record_transfer.h"
#include "platform/files/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace history {

namespace {

// A dangling link counts too: writing through it would create a file somewhere else.
bool somethingAt(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows a link to its target and is false for a dangling one, so the link itself is
    // asked for as well.
    return info.exists() || info.isSymLink();
}

} // namespace

Rewrite rewriteMeasFile(const QString& oldPath, const QString& newPath, instrument::MeasRecord& record,
                        const instrument::MeasWriteOptions& options, const text::TextTable& texts,
                        const QString& backupFolder)
{
    Rewrite rewrite;
    const bool renamed = newPath != oldPath;
    // With an unchanged path the file found there is the record's own, and the write below simply
    // replaces it.
    if (renamed && somethingAt(newPath)) {
        rewrite.result = RewriteResult::Collision;
        return rewrite;
    }

    const QByteArray bytes = instrument::measFileBytes(record, options, texts);
    if (!platform::files::writeBytesAtomically(newPath, bytes)) {
        rewrite.result = RewriteResult::WriteFailed;
        rewrite.failedPath = newPath;
        rewrite.folderMissing = !QFileInfo(newPath).dir().exists();
        return rewrite;
    }

    // A file that vanished meanwhile needs no deleting; one that stays would be a duplicate.
    if (renamed && !QFile::remove(oldPath) && somethingAt(oldPath)) {
        QFile::remove(newPath);
        rewrite.result = RewriteResult::DeleteFailed;
        rewrite.failedPath = oldPath;
        return rewrite;
    }
    rewrite.result = RewriteResult::Done;

    // The result stays Done from here on; a failed copy shows in backupFailed alone.
    if (!backupFolder.isEmpty()) {
        const QString copy = QDir(backupFolder).filePath(QFileInfo(newPath).fileName());
        if (!QDir().mkpath(backupFolder) || !platform::files::writeBytesAtomically(copy, bytes))
            rewrite.backupFailed = copy;
    }
    return rewrite;
}

QString commitBackupFolder(const QString& saveFolder, const QDateTime& now)
{
    // HH is the 24-hour clock: a commit at 14:05:07 ends in "_140507", and two commits within one
    // second share a folder.
    return instrument::backupDataFolder(saveFolder) + now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

} // namespace history
