/*
 * Turns the raw mouse events of one widget into press, click and double-click callbacks. It works
 * as an event filter that consumes nothing, so the callbacks run first and the widget then handles
 * the event as usual. A flag links a left press to its release, and a click needs both on the
 * widget's own area.
 */
#include "platform/ui/click_watcher.h"

#include "platform/ui/keys.h"

#include <QMouseEvent>
#include <QWidget>

namespace platform::ui {

ClickWatcher::ClickWatcher(QWidget* widget, std::function<void()> onClick, std::function<void()> onDoubleClick,
                           std::function<void(int button, int shift)> onPress)
    : QObject(widget), widget_(widget), onClick_(std::move(onClick)), onDoubleClick_(std::move(onDoubleClick)),
      onPress_(std::move(onPress))
{
    // The widget is also the QObject parent, so it deletes the watcher and callers need not keep
    // it.
    widget->installEventFilter(this);
}

bool ClickWatcher::onWidgetItself(const QMouseEvent& event) const
{
    const QPoint at = event.position().toPoint();
    // A release dragged outside the widget, or over one of its children, fails here and gives no
    // click.
    return widget_->rect().contains(at) && widget_->childAt(at) == nullptr;
}

bool ClickWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // Each press sets this anew: pressing the right button while the left is down cancels the
        // pending click.
        pressed_ = mouse.button() == Qt::LeftButton && onWidgetItself(mouse);
        if (onPress_ && onWidgetItself(mouse))
            onPress_(mouseButtonOf(mouse.button()), shiftStateOf(mouse.modifiers()));
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        const bool click = pressed_ && mouse.button() == Qt::LeftButton && onWidgetItself(mouse);
        // Cleared before the callback, so events run from inside it find no press pending.
        pressed_ = false;
        if (click && onClick_)
            onClick_();
        return false;
    }
    // Qt sends the second press of a pair as this event, not as a press. So onPress_ isn't called
    // for it, pressed_ stays false, and the release that follows gives no second click.
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (mouse.button() == Qt::LeftButton && onWidgetItself(mouse) && onDoubleClick_)
            onDoubleClick_();
        return false;
    }
    default:
        return false;
    }
}

} // namespace platform::ui
