#pragma once
// A check box: Value 0 unchecked, 1 checked, 2 greyed.
#include "platform/ui/control.h"

class QCheckBox;

namespace platform::ui {

class CheckBox : public Control {
public:
    static constexpr int Unchecked = 0, Checked = 1, Grayed = 2;

    explicit CheckBox(Container& parent);

    QString Caption() const;
    void setCaption(const QString& caption);
    int Value() const { return value_; }
    void setValue(int value); // other than 0, 1, 2: error 380

    // At once for a store that changes Value.
    Event<void()> Click;

private:
    void show(int value);

    QCheckBox* box_;
    int value_ = Unchecked;
};

} // namespace platform::ui
