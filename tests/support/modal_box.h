#pragma once
// Answering the real dialogs from inside their own event loops, as a user would.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

// Runs `act` on the next message box that comes up, from inside that box's own event loop; the
// wait ends unanswered when `context` goes.
inline void onMessageBox(const std::function<void(QMessageBox&)>& act, QObject* context = qApp)
{
    QTimer::singleShot(0, context, [act, context] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            act(*box);
        else
            onMessageBox(act, context);
    });
}
