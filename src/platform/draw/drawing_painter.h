#pragma once
// Replays a drawing on screen, grab, printer, PDF.
#include "platform/draw/drawing.h"

#include <QRectF>

class QPainter;

namespace platform::draw {

// `target` is the whole inside. `unitsPerInch`: device
// dpi, or 1440 under twips; pens scale from 96 dpi by it.
void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target, double unitsPerInch);

} // namespace platform::draw
