#pragma once
// Size limits of one window, in pixels.
#include <QPointer>
#include <QWidget>

namespace platform::ui {

class Form;

// Paper-size windows may exceed the screen.
class CLimitForm {
public:
    CLimitForm();
    CLimitForm(const CLimitForm&) = delete;
    CLimitForm& operator=(const CLimitForm&) = delete;
    ~CLimitForm();

    // False if already serving that window.
    bool Initialize(Form& form);
    Form* hwnd() const { return form_; }

    int MaxWidth() const { return maxWidth_; }
    void setMaxWidth(int pixels);   // below 1: the screen width
    int MaxHeight() const { return maxHeight_; }
    void setMaxHeight(int pixels);  // below 1: the screen height
    int MinWidth() const { return minWidth_; }
    void setMinWidth(int pixels);   // below 1: 0
    int MinHeight() const { return minHeight_; }
    void setMinHeight(int pixels);  // below 1: 0

private:
    void apply();

    Form* form_ = nullptr;
    QPointer<QWidget> window_;
    int maxWidth_;
    int maxHeight_;
    int minWidth_ = 0;
    int minHeight_ = 0;
};

} // namespace platform::ui
