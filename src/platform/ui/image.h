#pragma once
// A picture at its own size, or stretched.
#include "platform/ui/control.h"

#include <QPixmap>

class QLabel;

namespace platform::ui {

class Image : public Control {
public:
    explicit Image(Container& parent);

    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);
    void setPicture(const QString& path); // errors of loadPicture
    void setPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }

    Event<void()> Click;
    Event<void()> DblClick;
    Event<void(int button, int shift)> MouseDown; // button and shift codes of keys.h

private:
    QLabel* label_;
    QPixmap picture_;
    bool stretch_ = false;
};

} // namespace platform::ui
