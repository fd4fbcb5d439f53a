#pragma once
// Checks before the system's readers see a file.
#include <QString>

namespace platform::ui {

// A non-image PNG chunk longer than the file: the
// reader allots its stated length, gigabytes maybe.
// Image data is read as it comes: a cut one may pass.
bool hasOverlongPngChunk(const QString& path);

// A JPEG beyond any camera, in a frame the reader
// keeps whole: a few bytes could cost gigabytes.
bool hasOversizedJpegFrame(const QString& path);

// Either of the above.
bool overwhelmsPictureReaders(const QString& path);

// The reader greys missing rows and calls it read.
bool hasCutJpegData(const QString& path);

// What a user may keep as a picture.
bool isReadablePicture(const QString& path);

} // namespace platform::ui
