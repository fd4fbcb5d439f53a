#pragma once
// A picture, the program's drawing over it.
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

    // Font and fore colour follow the control's.
    draw::Drawing& drawing();
    const draw::Drawing& drawing() const;
    // Rebuilds of the screen image.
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
    // Read each use: hidden widgets get no resize.
    mutable draw::Drawing drawing_;
    std::uint32_t drawingForeColor_; // fore colour last given to the drawing
    QPixmap picture_;
    bool autoSize_ = false;
    bool border_ = true;
};

} // namespace platform::ui
