#pragma once
// An option button; the buttons of one container exclude each other. A store of True by code
// that changes Value runs Click at once; choosing it with the mouse runs it from the event
// boundary. A button that loses its choice runs nothing.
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

    Event<void()> Click;

private:
    QRadioButton* button_;
};

} // namespace platform::ui
