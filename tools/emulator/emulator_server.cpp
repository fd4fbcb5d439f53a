/*
 * Puts an Instrument behind a local socket and serves one host at a time from a thread of its own.
 * serve() accepts a host, and serveConnection() passes its messages to the instrument and sends
 * the packets back, with delay, garbage and disconnect faults applied on the way out. One mutex
 * guards the instrument, the packet count and the unplugged flag, as callers on other threads read
 * and change them. Blocking waits also watch a pipe: the byte 's' asks the thread to end, 'u' says
 * the instrument was unplugged.
 */
#include "emulator_server.h"

#include "platform/usb/emulator_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace emulator {

namespace {
// The receive buffer size; a longer message would be cut off here, as a packet socket drops what
// doesn't fit.
constexpr int MessageLimit = 4096;

// Deterministic bytes that mean nothing to the host.
QByteArray garbageLike(const QByteArray& packet)
{
    // At least 7 bytes, even for an empty packet. The values stay between 0x80 and 0xFE, so none
    // is ASCII: 80, A5, CA, EF, 95 and so on in hex.
    QByteArray junk(std::max<qsizetype>(packet.size(), 7), '\0');
    for (qsizetype i = 0; i < junk.size(); ++i)
        junk[i] = char(0x80 + (i * 37) % 0x7F);
    return junk;
}
} // namespace

EmulatorServer::EmulatorServer(Instrument instrument, QString socketPath)
    : instrument_(std::move(instrument)), socketPath_(std::move(socketPath))
{
}

// The thread uses the mutex and the instrument, so it must be joined before the members go;
// destroying a joinable std::thread would also end the program.
EmulatorServer::~EmulatorServer() { stop(); }

bool EmulatorServer::start(QString* error)
{
    // errno is read before closeListener(), whose system calls could change it.
    const auto fail = [&](const QString& what) {
        if (error)
            *error = what + ": " + QString::fromLocal8Bit(std::strerror(errno));
        closeListener();
        return false;
    };
    const QByteArray path = socketPath_.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for the closing zero, which comes from the zeroed address.
    if (path.size() >= qsizetype(sizeof address.sun_path)) {
        errno = ENAMETOOLONG;
        return fail(socketPath_);
    }
    std::memcpy(address.sun_path, path.constData(), path.size());
    ::unlink(path.constData());
    // SOCK_SEQPACKET keeps message borders, so one recv() is one host message and one send() is
    // one packet.
    listener_ = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (listener_ < 0)
        return fail("socket");
    if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 4) != 0)
        return fail(socketPath_);
    // Made before the thread starts, since serve() polls it from its first round.
    if (::pipe2(wakePipe_, O_CLOEXEC) != 0)
        return fail("pipe");
    thread_ = std::thread([this] { serve(); });
    return true;
}

void EmulatorServer::stop()
{
    if (thread_.joinable()) {
        const char wake = 's';
        [[maybe_unused]] const ssize_t written = ::write(wakePipe_[1], &wake, 1);
        thread_.join();
    }
    // Closed only after the join, because the thread polls the pipe until it ends. The -1 makes a
    // second stop(), such as the destructor's, harmless.
    for (int& end : wakePipe_) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
    closeListener();
}

void EmulatorServer::closeListener()
{
    std::lock_guard lock(mutex_);
    // The path is removed only while the listener is still ours; after an unplug, serve() has
    // already done both.
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(socketPath_.toLocal8Bit().constData());
    }
    listener_ = -1;
}

void EmulatorServer::markUnplugged()
{
    // Takes no lock itself: both callers hold the mutex, which can't be locked twice. The
    // descriptor stays open because serve() may be polling it, and that thread closes it.
    unplugged_ = true;
    // Gone from the runtime folder at once, so no host finds
    // it before serve() closes the listener.
    if (listener_ >= 0)
        ::unlink(socketPath_.toLocal8Bit().constData());
}

void EmulatorServer::unplug()
{
    {
        std::lock_guard lock(mutex_);
        markUnplugged();
    }
    // Sent after the flag is set, so the woken thread is sure to see it.
    const char wake = 'u';
    [[maybe_unused]] const ssize_t written = ::write(wakePipe_[1], &wake, 1);
}

bool EmulatorServer::stopRequested() const
{
    pollfd wake{wakePipe_[0], POLLIN, 0};
    char reason = 0;
    // Polls without waiting first, as read() on an empty pipe would block. The byte read is used
    // up.
    if (::poll(&wake, 1, 0) <= 0)
        return false;
    [[maybe_unused]] const ssize_t got = ::read(wakePipe_[0], &reason, 1);
    return reason == 's';
}

void EmulatorServer::serve()
{
    for (;;) {
        int listener;
        {
            std::lock_guard lock(mutex_);
            if (unplugged_ && listener_ >= 0) {
                ::close(listener_); // unplugged: nobody can connect any more
                ::unlink(socketPath_.toLocal8Bit().constData());
                listener_ = -1;
            }
            listener = listener_;
        }
        // Once unplugged there is no listener, and just the pipe is polled until stop() writes to
        // it.
        pollfd waiting[2] = {{wakePipe_[0], POLLIN, 0}, {listener, POLLIN, 0}};
        if (::poll(waiting, listener >= 0 ? 2 : 1, -1) < 0 && errno != EINTR)
            return;
        if (waiting[0].revents) {
            if (stopRequested())
                return;
            continue; // unplugged: the listener goes before any waiting host is taken
        }
        if (listener >= 0 && (waiting[1].revents & POLLIN)) {
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) {
                serveConnection(connection);
                ::close(connection);
            }
        }
    }
}

void EmulatorServer::serveConnection(int connection)
{
    char buffer[MessageLimit];
    for (;;) {
        pollfd waiting[2] = {{wakePipe_[0], POLLIN, 0}, {connection, POLLIN, 0}};
        if (::poll(waiting, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (waiting[0].revents) {
            if (stopRequested()) {
                // stopRequested() has taken the byte out of the pipe.
                const char again = 's'; // let serve() see it too
                [[maybe_unused]] const ssize_t written = ::write(wakePipe_[1], &again, 1);
            }
            return; // stopped or unplugged
        }
        const ssize_t received = ::recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0)
            return; // the host closed the link
        QList<QByteArray> packets;
        bool silent;
        int delayMs;
        {
            // The lock covers the answer but not the delay or the sending, so other threads can
            // read the log meanwhile.
            std::lock_guard lock(mutex_);
            packets = instrument_.answer(QByteArray(buffer, received));
            silent = instrument_.faults().silent;
            delayMs = instrument_.answerDelayMs();
        }
        // Comes before the silent check, so waitForHostMessages() also counts commands that get no
        // answer.
        changed_.notify_all();
        if (silent)
            continue;
        if (delayMs > 0 && !holdBack(delayMs))
            return; // stopped or unplugged while the answer was held back
        for (QByteArray& packet : packets)
            if (!sendPacket(connection, std::move(packet)))
                return;
    }
}

bool EmulatorServer::holdBack(int milliseconds)
{
    pollfd wake{wakePipe_[0], POLLIN, 0};
    int ready;
    // The poll timeout serves as a sleep that a wake byte can cut short. A signal starts the full
    // wait again.
    do
        ready = ::poll(&wake, 1, milliseconds);
    while (ready < 0 && errno == EINTR);
    return ready == 0; // a wake byte is left for serve()
}

bool EmulatorServer::sendPacket(int connection, QByteArray packet)
{
    {
        std::lock_guard lock(mutex_);
        const Faults& faults = instrument_.faults();
        if (unplugged_)
            return false;
        // With disconnectAfter = 2, two packets go out and the third attempt unplugs; with 0 not
        // even the first is sent. The count runs on across connections until setFaults() resets
        // it.
        if (faults.disconnectAfter >= 0 && packetsSent_ >= faults.disconnectAfter) {
            markUnplugged(); // gone until the emulator is started again
            return false;
        }
        ++packetsSent_;
        if (faults.garbage)
            packet = garbageLike(packet);
    }
    // Added after the garbage step, so the mark itself is never garbled.
    packet.prepend(platform::usb::PacketMark);
    for (;;) {
        pollfd waiting[2] = {{wakePipe_[0], POLLIN, 0}, {connection, POLLOUT, 0}};
        if (::poll(waiting, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (waiting[0].revents)
            return false; // stopping: the wake byte is left for serve()
        // Doesn't block, so a full buffer leads back to the poll, where a stop can get through.
        // MSG_NOSIGNAL turns a vanished host into an error instead of a SIGPIPE.
        const ssize_t sent = ::send(connection, packet.constData(), size_t(packet.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent == packet.size())
            return true;
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
    }
}

QList<QByteArray> EmulatorServer::hostLog() const
{
    std::lock_guard lock(mutex_);
    return instrument_.hostLog();
}

QByteArray EmulatorServer::stored() const
{
    std::lock_guard lock(mutex_);
    return instrument_.stored();
}

QDateTime EmulatorServer::clock() const
{
    std::lock_guard lock(mutex_);
    return instrument_.clock();
}

QList<QByteArray> EmulatorServer::firmwareRecords() const
{
    std::lock_guard lock(mutex_);
    return instrument_.firmware().records();
}

bool EmulatorServer::firmwareComplete() const
{
    std::lock_guard lock(mutex_);
    return instrument_.firmware().complete();
}

void EmulatorServer::setFaults(const Faults& faults)
{
    std::lock_guard lock(mutex_);
    instrument_.faults() = faults;
    packetsSent_ = 0;
}

bool EmulatorServer::waitForHostMessages(qsizetype count, std::chrono::milliseconds limit) const
{
    // `count` is compared with the whole log, not with messages new since the call, so this
    // returns at once if enough have already come.
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return instrument_.hostLog().size() >= count; });
}

} // namespace emulator
