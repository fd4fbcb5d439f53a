#pragma once
// Option buttons, one chosen per container.
#include "platform/ui/control.h"

class QRadioButton;

namespace platform::ui {

class OptionButton : public Control {
public:
    explicit OptionButton(Container& parent);

    QString Caption() const;
    void setCaption(const QString& caption);
    bool Value() const;
    void setValue(bool value);

    // At once for a store of True; never on losing.
    Event<void()> Click;

private:
    QRadioButton* button_;
};

} // namespace platform::ui
