#pragma once
// Caption boxes: one centred line as a box's picture.
#include <QString>
#include <cstdint>

namespace platform::dialogs {
class Dialogs;
}
namespace platform::ui {
class PictureBox;
}

namespace services {

// A system-colour code, not an RGB value.
inline constexpr std::uint32_t SystemButtonFace = 0x8000000F;

enum class PicTextMode { CentredLine };

// Colours: &H00BBGGRR or SystemButtonFace; size: points.
// A fault shows the error box; drawing stops there.
void PicTextWrite(platform::dialogs::Dialogs& dialogs, platform::ui::PictureBox& box, const QString& text,
                  std::uint32_t foreColor, std::uint32_t backColor, double fontSize,
                  PicTextMode mode = PicTextMode::CentredLine);

} // namespace services
