#pragma once
// A check box: Value 0 unchecked, 1 checked, 2 greyed. A store by code that changes Value runs
// Click at once; the user's click runs it from the event boundary.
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

    Event<void()> Click;

private:
    void show(int value);

    QCheckBox* box_;
    int value_ = Unchecked;
};

} // namespace platform::ui
