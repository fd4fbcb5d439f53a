/*
 * Turns a picture into a reduced JPEG in a given folder and tells the caller its name, path and
 * stamp. The work runs from checks through encoding in memory to moving a source that already lies
 * in the folder, and only then to choosing a name and writing. The stamp returned with a copy is
 * what later lets it be discarded without deleting a file that has changed since.
 */
#include "customers/picture_storage.h"

#include "platform/error_box.h"
#include "platform/files/cp932.h"
#include "platform/files/entry_steps.h"
#include "platform/files/file_fault.h"
#include "platform/files/text_file.h"
#include "platform/jpeg/picture_reduce.h"

#include <QDir>
#include <QFileInfo>

namespace customers {

namespace {

constexpr int JpegQuality = 100;
// Margin colour, as the window background.
const QColor Background = Qt::white;

// Cuts at the last period only: "a.b.png" gives "a.b", and ".png" gives an empty name, which
// storePictureCopy refuses.
QString baseName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

// base_2.jpg, ... if taken, unless by `readFrom`.
QString freeCopyName(const QDir& folder, const QString& base, const QString& readFrom)
{
    const QString self = QFileInfo(readFrom).canonicalFilePath();
    QString name = base + QStringLiteral(".jpg");
    // If "plan.jpg" and "plan_2.jpg" belong to other pictures, the result is "plan_3.jpg". The
    // search also stops at the source itself, so the returned name may exist and is then replaced.
    for (int n = 2; QFileInfo::exists(folder.filePath(name)) && QFileInfo(folder.filePath(name)).canonicalFilePath() != self; ++n)
        name = base + QStringLiteral("_%1.jpg").arg(n);
    return name;
}

} // namespace

std::optional<PictureCopy> storePictureCopy(const QString& sourcePath, const QString& destFolder)
{
    const QFileInfo source(sourcePath);
    if (sourcePath.isEmpty() || !source.isFile())
        return std::nullopt;
    const QFileInfo destInfo(destFolder);
    if (!destInfo.isDir())
        platform::raiseFileError(platform::error::PathNotFound, destFolder);
    const QDir folder(destInfo.absoluteFilePath());
    const QString name = source.fileName();
    const QString base = baseName(name);
    if (base.isEmpty())
        platform::raiseError(platform::error::BadFileName);

    // Encode first: a bad picture changes no file.
    QString readFrom = source.absoluteFilePath();
    const QByteArray jpeg = platform::jpeg::encodeJpeg(platform::jpeg::fitPicture(readFrom, PictureBox, Background), JpegQuality);
    // Canonical paths are compared, so a folder reached through a link still counts as the same
    // one.
    if (source.absoluteDir().canonicalPath() == folder.canonicalPath()) {
        // Already here: keep it as "_" + name.
        const QString kept = folder.filePath(QLatin1Char('_') + name);
        // "photo.jpg" normally moves to "_photo.jpg", which frees its name for the copy. If
        // "_photo.jpg" already exists it is left untouched, nothing moves, and the copy replaces
        // "photo.jpg" itself.
        if (!QFileInfo::exists(kept)) {
            if (const platform::files::FileResult moved = platform::files::moveFile(readFrom, kept); !moved)
                platform::raiseFileError(moved.number(), readFrom);
            readFrom = kept;
        }
    }
    const QString copyName = freeCopyName(folder, base, readFrom);
    const QString copyPath = folder.filePath(copyName);
    // Asked before writing, because afterwards the file exists in either case.
    const bool replaces = QFileInfo::exists(copyPath);
    if (const platform::files::FileResult written = platform::files::writeBytesAtomically(copyPath, jpeg); !written)
        platform::raiseFileError(written.number(), copyPath);
    return PictureCopy{copyName, copyPath, platform::files::FileStamp::of(jpeg), replaces};
}

void discardPictureCopy(const PictureCopy& copy)
{
    // A failed removal is ignored; it only leaves a spare file behind.
    if (!copy.replacedAFile && platform::files::FileStamp::current(copy.path) == copy.written)
        (void)platform::files::removeFile(copy.path);
}

bool copyNameFitsFiles(const QString& sourcePath)
{
    return platform::files::fitsCp932(QFileInfo(sourcePath).fileName());
}

// A missing source and a failed copy both give nullopt, but only the failure shows a box.
std::optional<PictureCopy> PicCopySizeDown(platform::dialogs::Dialogs& dialogs, const QString& sourcePath,
                                           const QString& destFolder)
{
    try {
        return storePictureCopy(sourcePath, destFolder);
    } catch (const platform::RuntimeError& error) {
        platform::showErrorBox(dialogs, QStringLiteral("PicCopySizeDown"), error, platform::dialogs::Icon::Warning);
        return std::nullopt;
    }
}

} // namespace customers
