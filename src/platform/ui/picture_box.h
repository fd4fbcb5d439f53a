#pragma once
// A picture box: a picture at its top left corner, optionally sizing itself to it; it can hold
// controls.
#include "platform/ui/control.h"

#include <QPixmap>

class QLabel;

namespace platform::ui {

class PictureBox : public Control, public Container {
public:
    explicit PictureBox(Container& parent);

    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    void setBorder(bool border);
    void setPicture(const QString& path); // errors of loadPicture
    void setPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }

    QWidget* host() override { return widget(); }
    Form& form() override { return Control::form(); }

    std::function<void()> Click;
    std::function<void()> DblClick;

private:
    QLabel* label_;
    QPixmap picture_;
    bool autoSize_ = false;
};

} // namespace platform::ui
