#pragma once
// The widget of a control that only draws (a line, a shape): painted by its control, and the
// mouse passes through it to what lies under it.
#include <QPainter>
#include <QWidget>
#include <functional>

namespace platform::ui {

class PaintedWidget : public QWidget {
public:
    PaintedWidget() { setAttribute(Qt::WA_TransparentForMouseEvents); }

    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!paint)
            return;
        QPainter painter(this);
        paint(painter);
    }
};

} // namespace platform::ui
