#pragma once
// Draws only; what is under it takes the mouse.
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
    // The origin is the widget's top left.
    void setPaint(std::function<void(QPainter&)> paint);
    void applyColours() override; // nothing to fill
    virtual void borderWidthChanged();

private:
    std::uint32_t borderColor_ = 0;
    int borderWidth_ = 1;
};

} // namespace platform::ui
