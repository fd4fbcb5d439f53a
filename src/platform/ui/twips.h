#pragma once
// Window geometry is given in twips: 1,440 to the inch, so 15 twips = 1 pixel at 96 dpi.
#include <cmath>

namespace platform::ui {

inline constexpr int TwipsPerPixel = 15;
inline constexpr int TwipsPerInch = 1440;

// Nearest pixel; halves round away from zero, as the forms always placed their controls.
constexpr int twipsToPixels(double twips)
{
    const double pixels = twips / TwipsPerPixel;
    return int(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}

constexpr int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

} // namespace platform::ui

namespace platform::ui {

// A length that code stores in twips and the screen shows in whole pixels: reading gives back
// what was stored while the pixels still agree with it, else the pixels' twips.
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
