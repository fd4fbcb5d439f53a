#pragma once
// Pictures shrunk (never enlarged) into JPEG bytes.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace platform::jpeg {

// Own size if it fits, else by the smaller ratio.
QSize fittedSize(QSize picture, QSize box);

// Own size if it fits, else box-sized: the reduced picture
// top-left on `background`. Error 481 for an unknown or
// too large picture.
QImage fitPicture(const QString& path, QSize box, QColor background);

// Throws a run-time error if the encoder fails.
QByteArray encodeJpeg(const QImage& image, int quality);

} // namespace platform::jpeg
