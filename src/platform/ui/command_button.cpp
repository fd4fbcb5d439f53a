/*
 * Wraps a push button and sends its clicks through the event boundary.
 */
#include "platform/ui/command_button.h"

#include <QPushButton>

namespace platform::ui {

CommandButton::CommandButton(Container& parent) : Control(parent, new QPushButton), button_(static_cast<QPushButton*>(widget()))
{
    // Inside a dialog, an auto-default button takes Enter when it has the focus.
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, [this] { fireFromUser(Click); });
}

QString CommandButton::Caption() const { return button_->text(); }
void CommandButton::setCaption(const QString& caption) { button_->setText(caption); }

} // namespace platform::ui
