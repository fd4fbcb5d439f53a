/*
 * Maps a float range onto the integer steps of a Qt bar; the setters store their number and leave
 * clamping and display to show.
 */
#include "platform/ui/progress_bar.h"

#include <QProgressBar>
#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
constexpr int Steps = 10000; // the Qt bar counts in integers
}

ProgressBar::ProgressBar(Container& parent) : Control(parent, new QProgressBar), bar_(static_cast<QProgressBar*>(widget()))
{
    bar_->setRange(0, Steps);
    bar_->setTextVisible(false);
    show();
}

void ProgressBar::setMin(float min)
{
    min_ = min;
    show();
}

void ProgressBar::setMax(float max)
{
    max_ = max;
    show();
}

void ProgressBar::setValue(float value)
{
    value_ = value;
    show();
}

void ProgressBar::show()
{
    const float low = std::min(min_, max_);
    const float high = std::max(min_, max_);
    // NaN would pass through clamp, so it becomes the low end.
    value_ = std::isnan(value_) ? low : std::clamp(value_, low, high);
    const float span = high - low;
    // Min 50, Max 150 and Value 75 give 2500. An empty range shows 0 rather than dividing by it.
    bar_->setValue(span > 0 ? int(std::lround((value_ - low) / span * Steps)) : 0);
}

} // namespace platform::ui
