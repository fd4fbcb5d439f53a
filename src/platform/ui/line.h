#pragma once
// A straight line between two points of its container, in twips.
#include "platform/ui/control.h"

#include <cstdint>

namespace platform::ui {

class Line : public Control {
public:
    explicit Line(Container& parent);

    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void setPoints(int x1, int y1, int x2, int y2);

    std::uint32_t BorderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t bgr);
    int BorderWidth() const { return borderWidth_; } // pixels at 96 dpi
    void setBorderWidth(int pixels); // error 380 below 1

protected:
    void applyColours() override; // nothing to fill: what lies under it shows through

private:
    void place();

    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    std::uint32_t borderColor_ = 0;
    int borderWidth_ = 1;
};

} // namespace platform::ui
