#pragma once
// Replaying a drawing onto any paint device: the screen, a grab, a printer or a PDF.
#include "platform/draw/drawing.h"

#include <QRectF>

class QPainter;

namespace platform::draw {

// Paints the background, then the commands, into `target` (painter coordinates), which stands
// for the whole inside of the picture. `unitsPerInch` is the painter units to the inch (the
// device's dots per inch without a transform, 1440 with a twips transform): pen widths scale
// from 96 dpi by it, and fonts keep their size in points, however the user scale stretches.
// Texts stay texts and lines stay paths on a vector device; points closer than half a device
// pixel to the last one drawn are left out.
void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target, double unitsPerInch);

} // namespace platform::draw
