/*
 * Gives a picture box the charts' font, white background and black text; set it before drawing,
 * since the frame's layout measures text.
 */
#include "plot/chart_picture.h"

#include "platform/ui/colour.h"
#include "platform/ui/fonts.h"
#include "platform/ui/picture_box.h"

namespace plot {

void setChartLook(platform::ui::PictureBox& picture)
{
    picture.setFont(QString::fromLatin1(platform::ui::fonts::PGothic), ChartFontPoints, false);
    picture.setBackColor(platform::ui::rgb(255, 255, 255));
    picture.setForeColor(0);
}

} // namespace plot
