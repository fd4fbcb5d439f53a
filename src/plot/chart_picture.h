#pragma once
// Measurement page charts: black on white, small enough a face
// that numbers and units fit the margins.
namespace platform::ui {
class PictureBox;
}

namespace plot {

// Points.
inline constexpr double ChartFontPoints = 6.75;

void setChartLook(platform::ui::PictureBox& picture);

} // namespace plot
