#pragma once
// The emulated instrument's socket: a SOCK_SEQPACKET Unix socket in the user's runtime folder.
// The host writes one command per message. The instrument sends one packet per message, each
// preceded by the byte PacketMark, so that an empty packet stays apart from a closed socket.
#include <QString>

namespace platform::usb {

inline constexpr char PacketMark = 'P';

inline QString emulatorSocketPath(const QString& runtimeFolder)
{
    return runtimeFolder + "/kvt-2700-instrument.sock";
}

} // namespace platform::usb
