/*
 * Draws the default logo, works out in twips where a logo goes beside a title, and fits picture
 * files into boxes. For the logo, the title's text width gives its right end, that end bounds the
 * free room, and logoPlace shrinks the logo into it. For a site picture, showSitePicture hands the
 * path to fitPicture and sizes the image to what comes back. None of these functions keeps state
 * between calls, so the order of the logo steps rests on each result being passed on.
 */
#include "report/report_pictures.h"

#include "customers/core/picture_fit.h"
#include "platform/print/caption_layout.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/twips.h"
#include "services/core/program_identity.h"
#include "services/file_helpers.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace report {

using namespace platform::ui;

QPixmap builtInLogo()
{
    QImage logo(150, 30, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    // Four solar cells under a sun, then the name.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF0, 0xA0, 0x20));
    painter.drawEllipse(QRectF(17, 2, 10, 10));
    painter.setBrush(QColor(0x1F, 0x3F, 0x8F));
    // Cells start at x = 3, 10, 17 and 24, each 6 pixels wide with 1 between them, so the row ends
    // at 30, clear of the name at 36.
    for (int cell = 0; cell < 4; ++cell)
        painter.drawRect(QRectF(3 + 7 * cell, 15, 6, 12));
    QFont font(QString::fromLatin1(platform::ui::fonts::PGothic));
    font.setPixelSize(17);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x1F, 0x3F, 0x8F));
    painter.drawText(QRect(36, 0, 112, 30), Qt::AlignVCenter | Qt::AlignLeft, services::ProgramTitle);
    // Painting must finish before the image is converted, because the painter is still in scope at
    // the return.
    painter.end();
    return QPixmap::fromImage(logo);
}

// The logo's right edge stays at the inset whatever its width: 12000 wide with a 2250 logo gives
// 12000 - 2250 - 150 = 9600.
int logoLeft(int windowOuterWidth, int logoWidth) { return windowOuterWidth - logoWidth - LogoInset; }

double titleTextRight(const platform::ui::Label& title, double textWidth)
{
    // Room left over in the label, zero when the text is wider than it. For a label at 1000, 4000
    // wide, with a text of 3000, the text ends at 4000 left-aligned, 5000 right-aligned and 4500
    // centred, as half the free 1000 lies on each side.
    const double free = std::max(0.0, title.Width() - textWidth);
    switch (title.Alignment()) {
    case platform::ui::Alignment::Left: return title.Left() + textWidth;
    case platform::ui::Alignment::Right: return title.Left() + title.Width();
    case platform::ui::Alignment::Center: break;
    }
    return title.Left() + title.Width() - free / 2;
}

QRectF logoRoomBesideTitle(double titleRight, double leftmost, double windowOuterWidth, double top, double bottom)
{
    // With the title ending at 5000 the room starts at 5150; in a window 12000 wide it is 12000 -
    // 150 - 5150 = 6700 wide. A title reaching past the inset still leaves a width of 1.
    const double left = std::max(titleRight + LogoTitleGap, leftmost);
    return {left, top, std::max(1.0, windowOuterWidth - LogoInset - left), std::max(1.0, bottom - top)};
}

double printedTitleRight(const platform::ui::Label& title)
{
    // Measured as printed, to clear the printed title.
    return titleTextRight(title, platform::print::CaptionLayout(title.Caption(), platform::print::twipsFont(title)).width());
}

QRectF logoPlace(QSizeF logo, const QRectF& room)
{
    // The tighter side decides the scale, and the cap of 1 prevents enlarging. A 3000 x 600 logo
    // in a 1500 x 600 room gets min(0.5, 1) = 0.5 and becomes 1500 x 300. Raising the logo's sides
    // to at least 1 avoids dividing by zero.
    const double fit = std::clamp(std::min(room.width() / std::max(logo.width(), 1.0),
                                           room.height() / std::max(logo.height(), 1.0)),
                                  0.0, 1.0);
    const QSizeF size = logo * fit;
    return QRectF(QPointF(room.right() - size.width(), room.top()), size);
}

FittedPicture fitPicture(ScaledPictures& pictures, const QString& path, QSize box, qreal pixelRatio)
{
    if (path.isEmpty() || services::FileCheck(path).isEmpty())
        return {};
    // The size is read before any scaling, so a file that yields no usable size gives an empty
    // result here.
    const QSize natural = ScaledPictures::naturalSize(path);
    if (!natural.isValid() || natural.isEmpty())
        return {};
    // The fit is made in twips, the box's unit, then turned back into pixels for decoding. An 800
    // x 600 picture is 12000 x 9000 twips; a 3600 x 2700 box brings it to 240 x 180 pixels. A very
    // narrow picture still asks for at least one pixel each way.
    const QSize shown =
        customers::fittedSize({pixelsToTwips(natural.width()), pixelsToTwips(natural.height())}, box);
    const QSize pixels(std::max(1, twipsToPixels(shown.width())), std::max(1, twipsToPixels(shown.height())));
    QPixmap picture = pictures.picture(path, pixels, pixelRatio);
    if (picture.isNull())
        return {};
    return {std::move(picture), shown};
}

void showSitePicture(platform::ui::Image& image, platform::ui::ScaledPictures& pictures, const QString& path,
                     QSize box, qreal pixelRatio)
{
    // Hidden while size and picture change, so no half-updated state shows. The full box size is
    // set first and stays when there is no picture.
    image.setVisible(false);
    image.setWidth(box.width());
    image.setHeight(box.height());
    const FittedPicture fitted = fitPicture(pictures, path, box, pixelRatio);
    if (fitted.picture.isNull()) {
        image.setPicture(QPixmap());
    } else {
        image.setStretch(true);
        image.setPicture(fitted.picture);
        image.setWidth(fitted.twips.width());
        image.setHeight(fitted.twips.height());
    }
    image.setVisible(true);
}

} // namespace report
