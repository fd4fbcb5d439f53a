#pragma once
// A border drawn inside a rectangle's edge.
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <algorithm>

namespace platform::ui {

// No overlaps: crisp on a raster at any scale.
inline void fillOutline(QPainter& painter, const QRectF& rect, qreal thickness, const QColor& colour)
{
    const qreal across = std::min(thickness, rect.width() / 2);
    const qreal down = std::min(thickness, rect.height() / 2);
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), down), colour);
    painter.fillRect(QRectF(rect.left(), rect.bottom() - down, rect.width(), down), colour);
    const QRectF side(rect.left(), rect.top() + down, across, rect.height() - 2 * down);
    painter.fillRect(side, colour);
    painter.fillRect(side.translated(rect.width() - across, 0), colour);
}

} // namespace platform::ui
