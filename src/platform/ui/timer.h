#pragma once
// A timer of a window: while Enabled with an Interval above 0 ms, Tick runs every Interval from
// the event loop, at the event boundary. It stops when its window unloads.
#include "platform/ui/event.h"

#include <QTimer>

namespace platform::ui {

class Form;

class Timer {
public:
    explicit Timer(Form& form);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    Event<void()> Tick;

private:
    void apply();

    Form& form_;
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

} // namespace platform::ui
