/*
 * Packs and unpacks colours with red in the lowest byte, the reverse of Qt's own QRgb order.
 */
#pragma once
// Colours travel as &H00BBGGRR.
#include <QColor>
#include <cstdint>

namespace platform::ui {

constexpr std::uint32_t rgb(int red, int green, int blue)
{
    // Masking keeps a part out of its neighbour's byte: 256 becomes 0. rgb(255, 128, 0) gives
    // 0x0080FF.
    return std::uint32_t(red & 0xFF) | std::uint32_t(green & 0xFF) << 8 | std::uint32_t(blue & 0xFF) << 16;
}

// The top byte is ignored; the result is opaque.
inline QColor toQColor(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
inline std::uint32_t fromQColor(const QColor& colour) { return rgb(colour.red(), colour.green(), colour.blue()); }

} // namespace platform::ui
