#pragma once
// The window a box is centred over.
#include <QObject>
#include <QPointer>

class QWidget;

namespace platform::dialogs {

class BoxOwner {
public:
    BoxOwner(); // follows the active window from here on
    // Active, else modal, else the last active shown:
    // between two boxes none is active for a moment.
    QWidget* get() const;

private:
    QObject context_;
    QPointer<QWidget> lastWindow_; // boxes and dialogs aside: they go as they answer
};

} // namespace platform::dialogs
