/*
 * Passes mouse presses and focus gains of registered widgets to their handlers through the form's
 * userEvent. Each registration installs this object as the widget's event filter and adds a watch,
 * which eventFilter then looks up by widget.
 */
#include "customers/ui/customer_page_mouse.h"

#include "platform/ui/form.h"
#include "platform/ui/keys.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace customers {

void PageMouse::onPress(QWidget* widget, const char* handlerName, std::function<void(int)> handler)
{
    widget->installEventFilter(this);
    watches_.push_back({widget, handlerName, std::move(handler), {}});
}

void PageMouse::onFocusIn(QWidget* widget, const char* handlerName, std::function<void()> gained)
{
    widget->installEventFilter(this);
    watches_.push_back({widget, handlerName, {}, std::move(gained)});
}

bool PageMouse::eventFilter(QObject* watched, QEvent* event)
{
    for (const Watch& watch : watches_) {
        if (watch.widget != watched)
            continue;
        if (event->type() == QEvent::MouseButtonPress && watch.pressed) {
            const int code = platform::ui::mouseButtonOf(static_cast<QMouseEvent*>(event)->button());
            // The handler is copied, so the call does not depend on watches_, whose elements may
            // move when another widget is registered.
            form_.userEvent(watch.handlerName, [handler = watch.pressed, code] { handler(code); });
        } else if (event->type() == QEvent::FocusIn && watch.gained) {
            form_.userEvent(watch.handlerName, watch.gained);
        }
    }
    // False lets the widget handle the event as usual.
    return false;
}

} // namespace customers
