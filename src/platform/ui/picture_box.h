#pragma once
// A picture box: a picture at its top left corner, optionally sizing itself to it, and what the
// program draws on its inside over the picture; it can hold controls.
#include "platform/draw/drawing.h"
#include "platform/ui/control.h"

#include <QPixmap>

class QLabel;

namespace platform::ui {

class DrawingLabel;

class PictureBox : public Control, public Container {
public:
    explicit PictureBox(Container& parent);
    ~PictureBox() override;

    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    bool Border() const { return border_; }
    void setBorder(bool border);
    void setPicture(const QString& path); // errors of loadPicture
    void setPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }

    // The drawing on the inside. Its client size is the inside's, its font and fore colour
    // follow the control's; each change schedules a repaint.
    draw::Drawing& drawing();
    const draw::Drawing& drawing() const;
    // How often the screen image of the drawing was rebuilt rather than reused.
    int drawingReplays() const;

    QWidget* host() override { return widget(); }
    Form& form() override { return Control::form(); }

    Event<void()> Click;
    Event<void()> DblClick;

protected:
    void applyColours() override;

private:
    void syncClientSize() const;

    QLabel* label_;
    QPointer<DrawingLabel> canvas_;
    // The client size is read from the widget on every use: a hidden widget gets no resize event.
    mutable draw::Drawing drawing_;
    std::uint32_t drawingForeColor_; // the control's fore colour last given to the drawing
    QPixmap picture_;
    bool autoSize_ = false;
    bool border_ = true;
};

} // namespace platform::ui
