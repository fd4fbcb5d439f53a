/*
 * Paints a border inside the widget's rectangle, reading its width and colour at each paint.
 */
#include "platform/ui/shape.h"

#include "platform/ui/colour.h"
#include "platform/ui/outline.h"

#include <QWidget>

namespace platform::ui {

Shape::Shape(Container& parent) : DrawnOutline(parent)
{
    setPaint([this](QPainter& painter) {
        fillOutline(painter, QRectF(widget()->rect()), BorderWidth(), toQColor(BorderColor()));
    });
}

} // namespace platform::ui
