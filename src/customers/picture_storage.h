#pragma once
// Stored pictures: every picture the program keeps is a reduced JPEG copy in a picture folder.
#include <QSize>
#include <QString>
#include <optional>

namespace platform::dialogs {
class Dialogs;
}

namespace customers {

inline constexpr QSize PictureBox{640, 480};

struct PictureCopy {
    QString fileName; // bare name of the copy in the destination folder
    QString path;
};

// Stores the picture `sourcePath` as a JPEG copy (quality 100) in `destFolder`, reduced to fit
// 640 x 480. The copy is named after the source with ".jpg"; when that name is taken by another
// file, "_2", "_3", ... is added. A source already in `destFolder` is first kept under "_" and its
// own name. nullopt when the source does not exist; throws a run-time error on any failure, and
// then no copy is written.
std::optional<PictureCopy> storePictureCopy(const QString& sourcePath, const QString& destFolder);

// Whether the files that record a copy of `sourcePath` by name keep that name as it is: they are
// code page 932, and the copy is named after the source.
bool copyNameFitsFiles(const QString& sourcePath);

// The same with the failure shown in the error box titled "PicCopySizeDown" (warning icon).
std::optional<PictureCopy> PicCopySizeDown(platform::dialogs::Dialogs& dialogs, const QString& sourcePath,
                                           const QString& destFolder);

} // namespace customers
