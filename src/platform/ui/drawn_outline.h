#pragma once
// A control that only draws, in its border colour and width (a line, a rectangle's outline):
// what lies under it shows through and takes the mouse.
#include "platform/ui/control.h"

#include <cstdint>
#include <functional>

class QPainter;

namespace platform::ui {

class DrawnOutline : public Control {
public:
    std::uint32_t BorderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t bgr);
    int BorderWidth() const { return borderWidth_; } // pixels at 96 dpi
    void setBorderWidth(int pixels); // error 380 below 1

protected:
    explicit DrawnOutline(Container& parent);
    // `paint` draws on the control's widget, whose top left corner is the painter's origin.
    void setPaint(std::function<void(QPainter&)> paint);
    void applyColours() override; // nothing to fill
    virtual void borderWidthChanged();

private:
    std::uint32_t borderColor_ = 0;
    int borderWidth_ = 1;
};

} // namespace platform::ui
