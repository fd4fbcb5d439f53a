#pragma once
// A vertical scroll bar over a whole-number range.
#include "platform/ui/control.h"

class QScrollBar;

namespace platform::ui {

// Min above Max runs it the other way. Dragging
// runs Change only once the thumb is let go.
class VScrollBar : public Control {
public:
    explicit VScrollBar(Container& parent);

    int Min() const { return min_; }
    void setMin(int min);
    int Max() const { return max_; }
    void setMax(int max);
    int Value() const { return value_; }
    void setValue(int value); // outside Min..Max: 380
    int SmallChange() const { return smallChange_; }
    void setSmallChange(int change);
    int LargeChange() const { return largeChange_; }
    void setLargeChange(int change);

    Event<void()> Change;

private:
    int low() const { return std::min(min_, max_); }
    int high() const { return std::max(min_, max_); }
    void applyRange();

    QScrollBar* bar_;
    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
};

} // namespace platform::ui
