#pragma once
// Caption boxes: one line of text drawn centred into a picture box, kept as the box's picture.
#include <QString>
#include <cstdint>

namespace platform::dialogs {
class Dialogs;
}
namespace platform::ui {
class PictureBox;
}

namespace services {

// The system colour of button faces, as a colour value.
inline constexpr std::uint32_t SystemButtonFace = 0x8000000F;

enum class PicTextMode { CentredLine };

// Clears `box` and draws `text` centred in its inside, in `foreColor` on `backColor` (a
// &H00BBGGRR value or SystemButtonFace) at `fontSize` points of the box's font face. A fault is
// shown in the error box and leaves the box as far as it got.
void PicTextWrite(platform::dialogs::Dialogs& dialogs, platform::ui::PictureBox& box, const QString& text,
                  std::uint32_t foreColor, std::uint32_t backColor, double fontSize,
                  PicTextMode mode = PicTextMode::CentredLine);

} // namespace services
