/*
 * The setters for Min and Max also run show, which clamps the stored value, so narrowing the range
 * changes Value for good; widening it again does not restore it.
 */
#pragma once
// Over a float range; Value kept within Min..Max.
#include "platform/ui/control.h"

class QProgressBar;

namespace platform::ui {

class ProgressBar : public Control {
public:
    explicit ProgressBar(Container& parent);

    float Min() const { return min_; }
    float Max() const { return max_; }
    float Value() const { return value_; }
    void setMin(float min);
    void setMax(float max);
    void setValue(float value);

private:
    void show();

    QProgressBar* bar_;
    float min_ = 0;
    float max_ = 100;
    float value_ = 0;
};

} // namespace platform::ui
