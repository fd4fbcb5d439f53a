/*
 * Joins a Form to its top-level Qt window: closing, resizing and key presses go to the Form, and
 * the area is split between an optional menu bar and the client widget. layoutClient does the
 * split and runs on a resize, when the bar is made and when the bar's actions change. One
 * application-wide event filter serves both the key preview and the watch on the bar.
 */
#include "platform/ui/form_widget.h"

#include "platform/ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

namespace platform::ui {

FormWidget::FormWidget(Form& form) : QWidget(nullptr, Qt::Window), form_(form), client_(new QWidget(this))
{
    // The key preview sees keys first.
    qApp->installEventFilter(this);
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // The form decides; it hides on unload.
    event->ignore();
    const CloseReason reason = qApp->isSavingSession() ? CloseReason::System : CloseReason::CloseBox;
    const char* running = nullptr;
    // The lambda holds running by reference, so requestClose gets the value at the time of the
    // call; it must therefore run before closeEvent returns.
    form_.userEvents(running, [this, reason, &running] { form_.requestClose(reason, running); });
}

QMenuBar* FormWidget::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        layoutClient();
    }
    return menuBar_;
}

int FormWidget::menuBarHeight() const
{
    if (!menuBar_)
        return 0;
    for (const QAction* action : menuBar_->actions())
        if (action->isVisible())
            return menuBar_->sizeHint().height();
    return 0;
}

void FormWidget::layoutClient()
{
    const int barHeight = menuBarHeight();
    if (menuBar_) {
        menuBar_->setGeometry(0, 0, width(), barHeight);
        menuBar_->setVisible(barHeight > 0);
    }
    // With a bar 22 high in a window 300 high, the client starts at 22 and is 278 high.
    client_->setGeometry(0, barHeight, width(), height() - barHeight);
}

void FormWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutClient();
    form_.userEvent("Form_Resize", [this] { form_.Form_Resize(); });
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == menuBar_) {
        const QEvent::Type type = event->type();
        // Showing or hiding a menu can take the bar's height from 0 to its size hint or back, so
        // the client must be placed again.
        if (type == QEvent::ActionAdded || type == QEvent::ActionChanged || type == QEvent::ActionRemoved)
            layoutClient();
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != this)
        return false;
    // First delivery only: ignored keys go up.
    QWidget* target = focusWidget() ? focusWidget() : this;
    if (receiver != target)
        return false;
    return form_.dispatchKey(receiver, static_cast<const QKeyEvent&>(*event));
}

} // namespace platform::ui
