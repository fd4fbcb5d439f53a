#pragma once
// A rectangle drawn as an outline at the control's place; what lies under it shows through.
#include "platform/ui/control.h"

#include <cstdint>

namespace platform::ui {

class Shape : public Control {
public:
    explicit Shape(Container& parent);

    std::uint32_t BorderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t bgr);
    int BorderWidth() const { return borderWidth_; } // pixels at 96 dpi
    void setBorderWidth(int pixels); // error 380 below 1

protected:
    void applyColours() override; // nothing to fill: what lies under it shows through

private:
    std::uint32_t borderColor_ = 0;
    int borderWidth_ = 1;
};

} // namespace platform::ui
