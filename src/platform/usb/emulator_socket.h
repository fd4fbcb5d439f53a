#pragma once
// The emulated instrument's SOCK_SEQPACKET socket.
// One message per command or packet; PacketMark before
// each packet tells an empty one from a closed socket.
#include <QString>

namespace platform::usb {

inline constexpr char PacketMark = 'P';

inline QString emulatorSocketPath(const QString& runtimeFolder)
{
    return runtimeFolder + "/kvt-2700-instrument.sock";
}

} // namespace platform::usb
