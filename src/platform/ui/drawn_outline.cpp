/*
 * Puts a widget behind the control that passes a painter to the function stored by setPaint(); by
 * default, changes of colour or width only schedule a repaint through update().
 */
#include "platform/ui/drawn_outline.h"

#include "platform/errors.h"

#include <QPainter>
#include <QWidget>

namespace platform::ui {

namespace {

class PaintedWidget : public QWidget {
public:
    PaintedWidget() { setAttribute(Qt::WA_TransparentForMouseEvents); }

    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Calling an empty std::function would throw, so nothing is drawn before setPaint().
        if (!paint)
            return;
        QPainter painter(this);
        paint(painter);
    }
};

} // namespace

DrawnOutline::DrawnOutline(Container& parent) : Control(parent, new PaintedWidget) {}

void DrawnOutline::setPaint(std::function<void(QPainter&)> paint)
{
    // The constructor made the widget a PaintedWidget, so the cast holds.
    static_cast<PaintedWidget*>(widget())->paint = std::move(paint);
}

void DrawnOutline::setBorderColor(std::uint32_t bgr)
{
    borderColor_ = bgr;
    widget()->update();
}

void DrawnOutline::setBorderWidth(int pixels)
{
    if (pixels < 1)
        raiseError(error::InvalidPropertyValue);
    borderWidth_ = pixels;
    // An override that skips the base one must repaint by itself.
    borderWidthChanged();
}

void DrawnOutline::borderWidthChanged() { widget()->update(); }

void DrawnOutline::applyColours() { widget()->update(); }

} // namespace platform::ui
