#pragma once
// A look at a picture file before the system's picture readers get it.
#include <QString>

namespace platform::ui {

// True for a PNG file with a chunk other than image data stated longer than the bytes left in
// the file. The system's PNG reader sets a chunk's stated length aside before reading it: a few
// hundred bytes stating gigabytes would take that much memory and many seconds, and such a cut
// file never decodes anyway. Image data is read piece by piece, so a cut one keeps its old fate.
bool hasOverlongPngChunk(const QString& path);

// True for a JPEG stating more pixels than any camera's photo in a frame whose every coefficient
// the system's JPEG reader keeps, however small it decodes it (a progressive one, or one whose
// first scan leaves out a colour), whatever bytes come before its marks: a few hundred bytes
// stating a huge size would take gigabytes.
bool hasOversizedJpegFrame(const QString& path);

// Either look above: a file that must not reach the system's picture readers.
bool overwhelmsPictureReaders(const QString& path);

// True for a JPEG file that ends before its end-of-picture mark: the system's JPEG reader makes
// up the missing rows in grey and calls the picture read.
bool hasCutJpegData(const QString& path);

// Whether the file is a whole picture the system's readers decode: what a user may choose as a
// picture to keep.
bool isReadablePicture(const QString& path);

} // namespace platform::ui
