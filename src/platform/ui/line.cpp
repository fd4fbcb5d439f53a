/*
 * Draws a straight line by laying a widget over its two end points and painting inside it. The
 * points are kept in the container's coordinates, and place has to run after a change of points or
 * border width.
 */
#include "platform/ui/line.h"

#include "platform/ui/colour.h"
#include "platform/ui/twips.h"

#include <QPainter>
#include <QPen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace platform::ui {

Line::Line(Container& parent) : DrawnOutline(parent)
{
    setPaint([this](QPainter& painter) {
        painter.setPen(QPen(toQColor(BorderColor()), BorderWidth(), Qt::SolidLine, Qt::RoundCap));
        // The painter uses the widget's own coordinates: with the widget at 90, an end at pixel
        // 100 is drawn at 10.
        const QPoint origin = widget()->pos();
        painter.drawLine(QPoint(twipsToPixels(x1_), twipsToPixels(y1_)) - origin,
                         QPoint(twipsToPixels(x2_), twipsToPixels(y2_)) - origin);
    });
    place();
}

void Line::setPoints(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    place();
}

// Room for the pen and whole-pixel ends.
void Line::place()
{
    const int margin = pixelsToTwips(BorderWidth() + 1);
    Move(std::min(x1_, x2_) - margin, std::min(y1_, y2_) - margin, std::abs(x2_ - x1_) + 2 * margin,
         std::abs(y2_ - y1_) + 2 * margin);
    // Needed even when the rectangle stays the same: swapping y1 and y2 flips the slant without
    // moving the widget.
    widget()->update();
}

} // namespace platform::ui
