/*
 * Swallows user input for one window while an InputBlock lives, by means of an application-wide
 * event filter that the block owns. Event types not listed in the filter, such as painting and
 * timers, pass, so the window goes on drawing. Nested blocks each have a filter, and input returns
 * when the last one is gone.
 */
#include "platform/ui/input_block.h"

#include "platform/ui/form.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

// Not by disabling: its boxes would be disabled too.
class InputBlock::Filter : public QObject {
public:
    explicit Filter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Once the window is destroyed the QPointer is null and everything passes. A dialog is its
        // own window, so it stays usable even as a child of this one.
        if (!window_ || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        case QEvent::ShortcutOverride:
            // Taken: no shortcut fires.
            event->accept();
            return true;
        case QEvent::MouseMove:
            // Hovering passes; moving with a button held does not.
            return static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton;
        case QEvent::Close:
            // A close() call from the program is not spontaneous and goes through.
            if (!event->spontaneous())
                return false;
            // Accepted, it would close unheard.
            event->ignore();
            return true;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> window_;
};

InputBlock::InputBlock(Form& form) : filter_(std::make_unique<Filter>(form.widget())) {}

// Defined here because unique_ptr needs the complete Filter to delete it.
InputBlock::~InputBlock() = default;

} // namespace platform::ui
