/*
 * Remembers which windows were active, so that a box has a window to sit over even when none is
 * active.
 */
#include "platform/dialogs/box_owner.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

#include <algorithm>

namespace platform::dialogs {

BoxOwner::BoxOwner()
{
    // Without an application object nothing is followed and the list stays empty.
    if (!qApp)
        return;
    const auto follow = [this] {
        QWidget* active = QApplication::activeWindow();
        if (!active || qobject_cast<QDialog*>(active))
            return;
        // Taking the window out before adding it keeps it in the list once, at the end: A, B
        // becomes B, A when A is active again. Deleted windows go too.
        std::erase_if(recentWindows_, [active](const QPointer<QWidget>& window) { return !window || window == active; });
        recentWindows_.emplace_back(active);
    };
    // context_ as receiver ends the connection with this object, so the captured pointer is not
    // used after it.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &context_, follow);
    follow();
}

QWidget* BoxOwner::get() const
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    const auto shown = std::find_if(recentWindows_.rbegin(), recentWindows_.rend(),
                                    [](const QPointer<QWidget>& window) { return window && window->isVisible(); });
    return shown != recentWindows_.rend() ? shown->data() : nullptr;
}

} // namespace platform::dialogs
