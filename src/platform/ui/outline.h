#pragma once
// A border drawn inside the edge of a rectangle, as four bands that never overlap, so it stays
// crisp on a raster and keeps its thickness at any scale.
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <algorithm>

namespace platform::ui {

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
