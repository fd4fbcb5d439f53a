#include "platform/ui/shape.h"

#include "platform/errors.h"
#include "platform/ui/colour.h"
#include "platform/ui/outline.h"
#include "platform/ui/painted_widget.h"

namespace platform::ui {

Shape::Shape(Container& parent) : Control(parent, new PaintedWidget)
{
    static_cast<PaintedWidget*>(widget())->paint = [this](QPainter& painter) {
        fillOutline(painter, QRectF(widget()->rect()), borderWidth_, toQColor(borderColor_));
    };
}

void Shape::setBorderColor(std::uint32_t bgr)
{
    borderColor_ = bgr;
    widget()->update();
}

void Shape::setBorderWidth(int pixels)
{
    if (pixels < 1)
        raiseError(error::InvalidPropertyValue);
    borderWidth_ = pixels;
    widget()->update();
}

void Shape::applyColours() { widget()->update(); }

} // namespace platform::ui
