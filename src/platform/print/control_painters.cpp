/*
 * Paints frames, images, picture boxes, lines and shapes from their properties, in twips of the
 * container, so the painter must already be scaled and placed for that. Later fills cover earlier
 * ones, which makes the order of the steps part of the result. Pens, clips and hints set here
 * stand between save and restore, so they do not reach the next control.
 */
#include "platform/print/control_painters.h"

#include "platform/draw/drawing_painter.h"
#include "platform/print/caption_layout.h"
#include "platform/ui/colour.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/line.h"
#include "platform/ui/outline.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/twips.h"

#include <QPainter>

namespace platform::print {

namespace {

constexpr double LineTwips = ui::TwipsPerPixel; // one pixel at 96 dpi
constexpr double CaptionIndent = 120;
constexpr double CaptionGap = 30; // caption to the ends of the broken line
constexpr std::uint32_t DarkGrey = ui::rgb(128, 128, 128);

QRectF placeOf(const ui::Control& control)
{
    return QRectF(control.Left(), control.Top(), control.Width(), control.Height());
}

// Pixels at 96 dpi, whatever the screen.
QRectF ownSizeAt(QPointF topLeft, const QPixmap& picture)
{
    // The device-independent size takes out the pixel ratio: 200 pixels at ratio 2 count as 100.
    return QRectF(topLeft, picture.deviceIndependentSize() * ui::TwipsPerPixel);
}

void drawPicture(QPainter& painter, const QRectF& target, const QPixmap& picture, const QRectF& clip)
{
    if (picture.isNull())
        return;
    painter.save();
    // Intersecting keeps a clip the caller has set; the default would replace it.
    painter.setClipRect(clip, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The source is given in the pixmap's real pixels, so all of it fills the target at any pixel
    // ratio.
    painter.drawPixmap(target, picture, QRectF(picture.rect()));
    painter.restore();
}

} // namespace

void paintFrame(QPainter& painter, const ui::Frame& frame)
{
    const QRectF box = placeOf(frame);
    const QColor back = ui::toQColor(frame.BackColor());
    painter.fillRect(box, back);
    const CaptionLayout caption(frame.Caption(), twipsFont(frame));
    // The top edge runs through the middle of the caption: at a height of 240 and a line of 15 it
    // starts 112.5 below the box's top. An empty caption still has the height of a line, so the
    // edge stays lowered.
    const double lineTop = box.top() + (caption.height() - LineTwips) / 2;
    ui::fillOutline(painter, QRectF(box.left(), lineTop, box.width(), box.bottom() - lineTop), LineTwips, ui::toQColor(DarkGrey));
    // Without this, an empty caption would still cut a gap of twice CaptionGap.
    if (frame.Caption().isEmpty())
        return;
    const QPointF captionAt(box.left() + CaptionIndent, box.top());
    // Paints over the outline just drawn, so it must come after it and before the text. A caption
    // 500 wide stands from 120 to 620 and the gap runs from 90 to 650.
    painter.fillRect(QRectF(captionAt.x() - CaptionGap, lineTop, caption.width() + 2 * CaptionGap, LineTwips), back);
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setPen(ui::toQColor(frame.ForeColor()));
    caption.draw(painter, captionAt, caption.width(), ui::Alignment::Left);
    painter.restore();
}

void paintImage(QPainter& painter, const ui::Image& image)
{
    const QRectF box = placeOf(image);
    // A stretched picture takes the box's proportions; one at its own size is cut where it passes
    // the box.
    drawPicture(painter, image.Stretch() ? box : ownSizeAt(box.topLeft(), image.Picture()), image.Picture(), box);
}

void paintPictureBox(QPainter& painter, const ui::PictureBox& box)
{
    const QRectF place = placeOf(box);
    painter.fillRect(place, ui::toQColor(box.BackColor()));
    const double border = box.Border() ? LineTwips : 0;
    if (box.Border())
        ui::fillOutline(painter, place, border, Qt::black);
    // Picture and drawing keep inside the border; without one, this is the whole place. The
    // drawing is painted last and lies over the picture.
    const QRectF inside = place.adjusted(border, border, -border, -border);
    drawPicture(painter, ownSizeAt(inside.topLeft(), box.Picture()), box.Picture(), inside);
    draw::paintDrawing(painter, box.drawing(), inside, ui::TwipsPerInch);
}

void paintLine(QPainter& painter, const ui::Line& line)
{
    painter.save();
    // Round caps reach half the pen's width beyond both end points. Qt draws a width of 0 one
    // device pixel wide at any scale.
    painter.setPen(QPen(ui::toQColor(line.BorderColor()), line.BorderWidth() * LineTwips, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(line.X1(), line.Y1()), QPointF(line.X2(), line.Y2()));
    painter.restore();
}

void paintShape(QPainter& painter, const ui::Shape& shape)
{
    ui::fillOutline(painter, placeOf(shape), shape.BorderWidth() * LineTwips, ui::toQColor(shape.BorderColor()));
}

} // namespace platform::print
