/*
 * A push button with a caption and a Click event, on top of what controls share.
 */
#pragma once
#include "platform/ui/control.h"

class QPushButton;

namespace platform::ui {

class CommandButton : public Control {
public:
    explicit CommandButton(Container& parent);

    QString Caption() const;
    void setCaption(const QString& caption);

    Event<void()> Click;

private:
    // The widget held by Control under its own type; Control deletes it.
    QPushButton* button_;
};

} // namespace platform::ui
