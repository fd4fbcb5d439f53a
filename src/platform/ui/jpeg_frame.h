#pragma once
// A JPEG's frame header, found the way the system's JPEG reader finds it.
#include <QString>

namespace platform::ui {

struct JpegFrame {
    qint64 samples = 0; // pixels times colours, as the frame states them
    // Whether the reader keeps every coefficient of the whole picture, however small it decodes
    // it: for a progressive frame, and for one whose first scan leaves out a colour.
    bool keepsEveryCoefficient = false;
};

// The frame header the reader takes, up to its first scan: an empty frame where the reader gives
// up before any frame header. Bytes that are no mark are passed over, as the reader does, and so
// are fill bytes before a mark and marks that stand alone.
JpegFrame firstJpegFrame(const QString& path);

} // namespace platform::ui
