#include "platform/dialogs/box_owner.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

namespace platform::dialogs {

BoxOwner::BoxOwner()
{
    if (!qApp)
        return;
    const auto follow = [this] {
        QWidget* active = QApplication::activeWindow();
        if (active && !qobject_cast<QDialog*>(active))
            lastWindow_ = active;
    };
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &context_, follow);
    follow();
}

QWidget* BoxOwner::get() const
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return lastWindow_ && lastWindow_->isVisible() ? lastWindow_.data() : nullptr;
}

} // namespace platform::dialogs
