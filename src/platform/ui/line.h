/*
 * Declares a line control that keeps its end points in the order given and places its widget over
 * them again when they or the border width change.
 */
#pragma once
// A line between two points, in twips.
#include "platform/ui/drawn_outline.h"

namespace platform::ui {

class Line : public DrawnOutline {
public:
    explicit Line(Container& parent);

    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void setPoints(int x1, int y1, int x2, int y2);

protected:
    void borderWidthChanged() override { place(); }

private:
    void place();

    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

} // namespace platform::ui
