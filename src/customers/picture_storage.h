#pragma once
// Pictures kept as reduced JPEG copies.
#include "platform/files/file_stamp.h"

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
    platform::files::FileStamp written;
    bool replacedAFile = false; // the source itself, made smaller
};

// Named after the source + ".jpg" ("_2", ... if taken). A
// source in `destFolder` is first kept as "_" + name.
// nullopt: no source; on failure throws, writing no copy.
std::optional<PictureCopy> storePictureCopy(const QString& sourcePath, const QString& destFolder);

// A copy no list took: removed while it holds what was
// written, unless it took the place of a file.
void discardPictureCopy(const PictureCopy& copy);

// The name must fit the cp932 files naming the copy.
bool copyNameFitsFiles(const QString& sourcePath);

// Failures: the "PicCopySizeDown" warning box.
std::optional<PictureCopy> PicCopySizeDown(platform::dialogs::Dialogs& dialogs, const QString& sourcePath,
                                           const QString& destFolder);

} // namespace customers
