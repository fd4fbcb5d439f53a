#pragma once
// The window a box is centred over.
#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace platform::dialogs {

class BoxOwner {
public:
    BoxOwner(); // follows the active window from here on
    // Active, else modal, else the last active still shown:
    // between two boxes, or when a progress window has just
    // closed, none is active for a moment.
    QWidget* get() const;

private:
    QObject context_;
    // Most recent last; boxes and dialogs aside: they go as they answer.
    std::vector<QPointer<QWidget>> recentWindows_;
};

} // namespace platform::dialogs
