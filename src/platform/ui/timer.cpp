/*
 * Runs a form's Tick through its userEvent while enabled; both setters store their value, then let
 * apply() restart or stop the one QTimer.
 */
#include "platform/ui/timer.h"

#include "platform/ui/form.h"

namespace platform::ui {

Timer::Timer(Form& form) : form_(form), timer_(form.widget())
{
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (Tick)
            form_.userEvent(Tick.name(), Tick);
    });
}

void Timer::setInterval(int milliseconds)
{
    // Negative intervals become 0, which apply() treats as stopped.
    interval_ = std::max(0, milliseconds);
    apply();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    apply();
}

// A store restarts the count, as on Windows.
void Timer::apply()
{
    if (enabled_ && interval_ > 0 && !form_.unloaded())
        timer_.start(interval_);
    else
        timer_.stop();
}

} // namespace platform::ui
