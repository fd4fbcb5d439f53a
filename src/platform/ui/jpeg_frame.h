#pragma once
// A JPEG's frame header, as the system reads it.
#include <QString>

namespace platform::ui {

struct JpegFrame {
    qint64 samples = 0; // pixels times colours, as the frame states them
    // Progressive, or a first scan short of colours:
    // every coefficient is kept, at any decode size.
    bool keepsEveryCoefficient = false;
};

// Up to the first scan; empty where the reader
// gives up first. Skips what the reader skips.
JpegFrame firstJpegFrame(const QString& path);

} // namespace platform::ui
