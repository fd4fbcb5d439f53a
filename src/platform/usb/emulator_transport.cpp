/*
 * Talks to the emulated instrument over a Unix socket that keeps message bounds. openDevice()
 * connects, write() sends a command as one message, and read() waits for one packet and strips its
 * mark. They share socket_, which is -1 while closed; writes, reads and pipe opens then fail.
 */
#include "platform/usb/emulator_transport.h"

#include "platform/usb/emulator_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform::usb {

EmulatorTransport::EmulatorTransport(QString socketPath) : socketPath_(std::move(socketPath)) {}

EmulatorTransport::~EmulatorTransport() { closeDevice(); }

bool EmulatorTransport::openDevice(DeviceId)
{
    closeDevice();
    const QByteArray path = socketPath_.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for an ending zero byte, which the zeroed address supplies, as
    // memcpy copies none.
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    socket_ = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (socket_ < 0)
        return false;
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        closeDevice();
        return false;
    }
    return true;
}

// One socket serves both directions, so a pipe needs only the connection.
bool EmulatorTransport::openPipe(Pipe) { return socket_ >= 0; }

void EmulatorTransport::closeDevice()
{
    if (socket_ >= 0)
        ::close(socket_);
    socket_ = -1;
}

bool EmulatorTransport::write(QByteArrayView command)
{
    if (socket_ < 0)
        return false;
    ssize_t sent;
    // MSG_NOSIGNAL turns a closed peer into an error return; SIGPIPE would by default end the
    // program.
    do
        sent = ::send(socket_, command.data(), size_t(command.size()), MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent == command.size();
}

std::optional<QByteArray> EmulatorTransport::read(std::chrono::milliseconds timeout)
{
    if (socket_ < 0)
        return std::nullopt;
    // One byte more than a packet, for the mark.
    char buffer[PacketSize + 1];
    // Wait only when no packet is waiting.
    ssize_t received;
    do
        received = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
    while (received < 0 && errno == EINTR);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        pollfd waiting{socket_, POLLIN, 0};
        int ready;
        // Clamped at 0, since a negative time-out makes poll wait for ever.
        do
            ready = ::poll(&waiting, 1, int(std::clamp<long long>(timeout.count(), 0, 24LL * 3600 * 1000)));
        while (ready < 0 && errno == EINTR);
        if (ready <= 0)
            return std::nullopt;
        do
            received = ::recv(socket_, buffer, sizeof buffer, 0);
        while (received < 0 && errno == EINTR);
    }
    // Not even the mark: the instrument went away.
    if (received <= 0 || buffer[0] != PacketMark)
        return std::nullopt;
    // A lone mark has received 1 and gives an empty packet, not nullopt.
    return QByteArray(buffer + 1, received - 1);
}

} // namespace platform::usb
