#include "report/print/sheet_chart.h"

#include "platform/error_box.h"
#include "services/core/program_identity.h"

namespace report::print {

void PageChart::clear()
{
    // The print fills the page a second time over the frozen first fill: that chart goes, or
    // every curve would be drawn twice.
    picture_.drawing().clearBackground();
    chart_.drawFrame(picture_.drawing());
}

void PageChart::WaveDraw(int recordIndex, int curveNo)
{
    if (recordIndex < 0)
        return;
    platform::guarded(sources_.basics.dialogs(), services::ProgramTitle, [&] {
        if (const int row = curveNo - firstRowCurve_; row >= 0 && row < SheetRows) {
            const plot::WaveColorTable& colours = sources_.plot.WaveColor;
            table_.PicIV[row].setBackColor(colours[plot::IvCurve][std::size_t(curveNo)]);
            table_.PicPV[row].setBackColor(colours[plot::PvCurve][std::size_t(curveNo)]);
        }
        chart_.drawCurve(picture_.drawing(), recordIndex, curveNo);
    });
}

void PageChart::freeze() { picture_.drawing().freezeAsBackground(); }

} // namespace report::print
