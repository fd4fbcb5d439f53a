#pragma once
// A frame: a titled box that holds controls.
#include "platform/ui/control.h"

class QGroupBox;

namespace platform::ui {

class Frame : public Control, public Container {
public:
    explicit Frame(Container& parent);

    QString Caption() const;
    void setCaption(const QString& caption);

    QWidget* host() override { return widget(); }
    Form& form() override { return Control::form(); }

    Event<void()> Click;

private:
    QGroupBox* box_;
};

} // namespace platform::ui
