#pragma once
// The report's pictures: the logo, clear of the title, and site
// pictures, each fitted into its box.
#include "platform/ui/image.h"
#include "platform/ui/scaled_pictures.h"

#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace platform::ui {
class Label;
}

namespace report {

// The default logo, 150 x 30 pixels.
QPixmap builtInLogo();

// Twips in from the window's outer right edge.
inline constexpr int LogoInset = 150;
int logoLeft(int windowOuterWidth, int logoWidth);

inline constexpr int LogoTitleGap = 150;

// Twips; the caption text's end, not its label's.
double titleTextRight(const platform::ui::Label& title, double textWidth);

// Twips, from the gap past the title (not left of `leftmost`)
// to the inset. At least 1 x 1, so a picture always fits.
QRectF logoRoomBesideTitle(double titleRight, double leftmost, double windowOuterWidth, double top, double bottom);

// Twips, measured in the paper's font.
double printedTitleRight(const platform::ui::Label& title);

// Shrunk to fit with proportions kept, never enlarged;
// aligned to the room's top right.
QRectF logoPlace(QSizeF logo, const QRectF& room);

struct FittedPicture {
    QPixmap picture; // null when missing or not a picture
    QSize twips;     // the picture's size in the box
};

// Decoded at the size shown: proportions kept, never enlarged;
// 15 twips a pixel. `pixelRatio` is device pixels per pixel.
FittedPicture fitPicture(platform::ui::ScaledPictures& pictures, const QString& path, QSize box,
                         qreal pixelRatio);

// The picture sits top left in the box.
void showSitePicture(platform::ui::Image& image, platform::ui::ScaledPictures& pictures, const QString& path,
                     QSize box, qreal pixelRatio);

} // namespace report
