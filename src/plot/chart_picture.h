#pragma once
// The look of the measurement pages' chart pictures: black on white, in a face small enough that
// the axis numbers and units fit the margins the chart leaves them.
namespace platform::ui {
class PictureBox;
}

namespace plot {

// The size of the charts' face, in points.
inline constexpr double ChartFontPoints = 6.75;

void setChartLook(platform::ui::PictureBox& picture);

} // namespace plot
