#pragma once
// The look of the measurement pages' chart pictures: black on white, in a face small enough that
// the axis numbers and units fit the margins the chart leaves them.
namespace platform::ui {
class PictureBox;
}

namespace plot {

void setChartLook(platform::ui::PictureBox& picture);

} // namespace plot
