#include "platform/sys/instance_lock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::sys {

QString InstanceLock::lockFile(const QString& runtimeFolder)
{
    // The uid keeps users apart in a shared temp folder.
    return runtimeFolder + QStringLiteral("/kvt-2700-%1.lock").arg(getuid());
}

InstanceLock::InstanceLock(const QString& runtimeFolder)
{
    QDir().mkpath(runtimeFolder);
    const QByteArray path = QFile::encodeName(lockFile(runtimeFolder));
    // A browser started from here must not inherit it.
    fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0)
        return;
    int result;
    do
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::Held;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    ::close(fd_);
    fd_ = -1;
}

InstanceLock::~InstanceLock()
{
    // Closing releases the lock; the file stays.
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace platform::sys
