#pragma once
// One running copy of the program per user: an exclusive lock on a file in the runtime folder.
// The system drops the lock when its holder closes it or the process ends in any way, so a
// crash never leaves a stale lock behind.
#include <QString>

namespace platform::sys {

class InstanceLock {
public:
    enum class State {
        Held,          // this object holds the lock
        HeldElsewhere, // another holder has it: a copy of the program is running
        Unavailable,   // the lock file could not be opened or locked; nothing is known
    };

    // Tries to take the lock at once; never waits.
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
