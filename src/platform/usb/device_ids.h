#pragma once
// USB identifiers of the instrument, tried in order.
#include <array>
#include <cstdint>

namespace platform::usb {

struct DeviceId {
    std::uint16_t vendor;
    std::uint16_t product;
};

inline constexpr std::array<DeviceId, 1> knownDevices{{
    {0x0547, 0x2002},
}};

} // namespace platform::usb
