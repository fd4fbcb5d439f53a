/*
 * Keeps a three-state value next to a Qt check box that merely displays it. A click and a store by
 * code both update the value first, then the box, and then run Click, so a handler reads the new
 * state. They differ in the last step: clicks go through the event boundary, stores call the
 * handler directly.
 */
#include "platform/ui/check_box.h"

#include "platform/errors.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace platform::ui {

CheckBox::CheckBox(Container& parent) : Control(parent, new QCheckBox), box_(static_cast<QCheckBox*>(widget()))
{
    // Qt has already changed the box when this signal comes, and once grey was shown its own cycle
    // includes grey. Working from value_ instead gives 2, 1, 0, 1 on repeated clicks.
    QObject::connect(box_, &QCheckBox::clicked, [this] {
        // A greyed box turns checked.
        show(value_ = value_ == Checked ? Unchecked : Checked);
        fireFromUser(Click);
    });
}

QString CheckBox::Caption() const { return box_->text(); }
void CheckBox::setCaption(const QString& caption) { box_->setText(caption); }

void CheckBox::show(int value)
{
    const QSignalBlocker blocker(box_);
    box_->setCheckState(value == Checked ? Qt::Checked : value == Grayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::setValue(int value)
{
    if (value < Unchecked || value > Grayed)
        raiseError(380, QStringLiteral("Invalid property value"));
    // Storing the present value runs no Click, so a handler may store it again without recursion.
    if (value == value_)
        return;
    value_ = value;
    show(value);
    fire(Click);
}

} // namespace platform::ui
