#pragma once
// The window a box belongs to, and opens centred over. Between two boxes no window is active
// until the window manager hands the focus back, so a box opened then would stand alone in the
// middle of the screen.
#include <QObject>
#include <QPointer>

class QWidget;

namespace platform::dialogs {

class BoxOwner {
public:
    BoxOwner(); // follows the active window from here on
    // The active window; else the modal window waiting for an answer; else the program's window
    // active last while it is still shown; else none.
    QWidget* get() const;

private:
    QObject context_;
    QPointer<QWidget> lastWindow_; // boxes and dialogs aside: they go as they answer
};

} // namespace platform::dialogs
