#pragma once
// The picture library's call: a picture file reduced (never enlarged) to fit a box and written
// as JPEG, all in memory.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace platform::jpeg {

// The size a picture is drawn at: its own when it fits the box in both directions, else reduced
// with its proportions by the smaller of the two ratios.
QSize fittedSize(QSize picture, QSize box);

// The picture of `path` ready to store: at its own size when it fits, else a box-sized image
// with the reduced picture in its top-left corner and the rest in `background`. Large pictures
// are decoded at the reduced size where the format allows. Throws a run-time error (481) when
// the file is no picture the reader knows or is too large to decode.
QImage fitPicture(const QString& path, QSize box, QColor background);

// JPEG bytes of an image; throws a run-time error when the encoder fails.
QByteArray encodeJpeg(const QImage& image, int quality);

} // namespace platform::jpeg
