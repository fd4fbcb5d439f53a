#pragma once
// A window's timer; stops when it unloads.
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

    // Every Interval ms (0: never) while Enabled.
    Event<void()> Tick;

private:
    void apply();

    Form& form_;
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

} // namespace platform::ui
