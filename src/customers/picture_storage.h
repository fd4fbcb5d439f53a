#pragma once
// Stored pictures: reduced JPEG copies in a picture folder.
#include <QSize>
#include <QString>
#include <optional>

namespace platform::dialogs {
class Dialogs;
}

namespace customers {

inline constexpr QSize PictureBox{640, 480};

struct PictureCopy {
    QString fileName; // bare name, in the destination folder
    QString path;
};

// JPEG quality 100, fit to PictureBox, named after the source with ".jpg"
// ("_2", "_3", ... when another file has the name). A source already in
// `destFolder` is first kept as "_" + its name. nullopt when the source does
// not exist; on failure throws a run-time error and writes no copy.
std::optional<PictureCopy> storePictureCopy(const QString& sourcePath, const QString& destFolder);

// The files naming the copy are code page 932, and the copy takes
// the source's name: false when that name does not fit.
bool copyNameFitsFiles(const QString& sourcePath);

// Shows a failure in the "PicCopySizeDown" error box (warning icon).
std::optional<PictureCopy> PicCopySizeDown(platform::dialogs::Dialogs& dialogs, const QString& sourcePath,
                                           const QString& destFolder);

} // namespace customers
