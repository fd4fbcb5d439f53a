#pragma once
// Holds controls: forms, frames, boxes, tab pages.
class QWidget;

namespace platform::ui {

class Form;

class Container {
public:
    virtual QWidget* host() = 0; // the widget the children's widgets are placed in
    virtual Form& form() = 0;    // the window the container belongs to

protected:
    ~Container() = default;
};

} // namespace platform::ui
