#pragma once
// What controls can be placed on: a form, a frame, a picture box (later a tab page).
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
