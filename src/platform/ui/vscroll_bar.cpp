/*
 * Keeps the range, value and steps in its own fields and copies them to a QScrollBar through
 * applyRange(). User moves arrive by valueChanged and go out through fireFromUser; stores from
 * code go through setValue(), which uses fire once the bar is up to date.
 */
#include "platform/ui/vscroll_bar.h"

#include "platform/errors.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace platform::ui {

VScrollBar::VScrollBar(Container& parent) : Control(parent, new QScrollBar(Qt::Vertical)), bar_(static_cast<QScrollBar*>(widget()))
{
    bar_->setTracking(false);
    applyRange();
    QObject::connect(bar_, &QScrollBar::valueChanged, [this](int value) {
        value_ = value;
        fireFromUser(Change);
    });
}

void VScrollBar::applyRange()
{
    // Without this, setRange() could move the bar's value, and the handler would overwrite value_
    // and report a user's change.
    const QSignalBlocker blocker(bar_);
    bar_->setRange(low(), high());
    bar_->setInvertedAppearance(min_ > max_);
    bar_->setInvertedControls(min_ > max_);
    bar_->setSingleStep(smallChange_);
    bar_->setPageStep(largeChange_);
    bar_->setValue(value_);
}

void VScrollBar::setMin(int min)
{
    min_ = min;
    // Raising Min from 0 to 10 with Value 3 keeps 10, and setValue() then fires Change.
    const int kept = std::clamp(value_, low(), high());
    applyRange();
    setValue(kept);
}

void VScrollBar::setMax(int max)
{
    max_ = max;
    const int kept = std::clamp(value_, low(), high());
    applyRange();
    setValue(kept);
}

void VScrollBar::setValue(int value)
{
    if (value < low() || value > high())
        raiseError(380, QStringLiteral("Invalid property value"));
    if (value == value_)
        return;
    value_ = value;
    applyRange();
    fire(Change);
}

void VScrollBar::setSmallChange(int change)
{
    if (change < 1)
        raiseError(380, QStringLiteral("Invalid property value"));
    smallChange_ = change;
    applyRange();
}

void VScrollBar::setLargeChange(int change)
{
    if (change < 1)
        raiseError(380, QStringLiteral("Invalid property value"));
    largeChange_ = change;
    applyRange();
}

} // namespace platform::ui
