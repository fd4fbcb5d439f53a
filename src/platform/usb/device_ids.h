#pragma once
// The vendor and product identifiers the instrument answers to, tried in this order.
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
