#include "platform/sys/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform::sys {

// Without windows there is no cursor to change.
BusyCursor::BusyCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (shown_)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    if (shown_)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace platform::sys
