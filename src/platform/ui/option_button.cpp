/*
 * Wraps a Qt radio button as a control that raises Click when it becomes chosen: through the
 * toggled signal for the user, through setValue for code. setValue blocks that signal, so a store
 * does not raise Click a second time.
 */
#include "platform/ui/option_button.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace platform::ui {

OptionButton::OptionButton(Container& parent) : Control(parent, new QRadioButton), button_(static_cast<QRadioButton*>(widget()))
{
    QObject::connect(button_, &QRadioButton::toggled, [this](bool checked) {
        if (checked)
            fireFromUser(Click);
    });
}

QString OptionButton::Caption() const { return button_->text(); }
void OptionButton::setCaption(const QString& caption) { button_->setText(caption); }
bool OptionButton::Value() const { return button_->isChecked(); }

void OptionButton::setValue(bool value)
{
    if (value == Value())
        return;
    if (!value) {
        // Qt keeps a choice in an exclusive group.
        const QSignalBlocker blocker(button_);
        // An auto-exclusive button that is checked cannot be unchecked, so exclusivity is lifted
        // for this one call.
        button_->setAutoExclusive(false);
        button_->setChecked(false);
        button_->setAutoExclusive(true);
        return;
    }
    {
        const QSignalBlocker blocker(button_);
        button_->setChecked(true);
    }
    fire(Click);
}

} // namespace platform::ui
