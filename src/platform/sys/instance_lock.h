#pragma once
// One running copy per user: a lock on a file.
// The system drops it when the process ends, crash or not.
#include <QString>

namespace platform::sys {

class InstanceLock {
public:
    enum class State {
        Held,          // this object holds the lock
        HeldElsewhere, // another copy of the program runs
        Unavailable,   // could not open or lock; nothing known
    };

    // Never waits.
    explicit InstanceLock(const QString& runtimeFolder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    static QString lockFile(const QString& runtimeFolder);

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

} // namespace platform::sys
