#pragma once
// 1,440 twips an inch; 15 a pixel at 96 dpi.
#include <cmath>

namespace platform::ui {

inline constexpr int TwipsPerPixel = 15;
inline constexpr int TwipsPerInch = 1440;

// Halves away from zero, as the forms always did.
constexpr int twipsToPixels(double twips)
{
    const double pixels = twips / TwipsPerPixel;
    return int(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}

constexpr int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

} // namespace platform::ui

namespace platform::ui {

// Stored twips read back while the pixels agree.
class TwipsLength {
public:
    int read(int pixels) const { return twipsToPixels(twips_) == pixels ? twips_ : pixelsToTwips(pixels); }
    int store(int twips)
    {
        twips_ = twips;
        return twipsToPixels(twips);
    }

private:
    int twips_ = 0;
};

} // namespace platform::ui
