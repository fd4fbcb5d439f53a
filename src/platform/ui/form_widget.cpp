#include "platform/ui/form_widget.h"

#include "platform/ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace platform::ui {

FormWidget::FormWidget(Form& form) : QWidget(nullptr, Qt::Window), form_(form)
{
    // Keys reach the key preview before any widget of the window sees them.
    qApp->installEventFilter(this);
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // The window decides; it hides itself when it unloads.
    event->ignore();
    const CloseReason reason = qApp->isSavingSession() ? CloseReason::System : CloseReason::CloseBox;
    form_.userEvent([this, reason] { form_.requestClose(reason); });
}

void FormWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    form_.userEvent([this] { form_.Form_Resize(); });
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != this)
        return false;
    // Only the first delivery: a key a widget ignores travels on to its parents.
    QWidget* target = focusWidget() ? focusWidget() : this;
    if (receiver != target)
        return false;
    return form_.dispatchKey(receiver, static_cast<const QKeyEvent&>(*event));
}

} // namespace platform::ui
