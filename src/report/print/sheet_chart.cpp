/*
 * Draws the sheet's marked curves into the picture box and colours the two swatches beside each
 * curve's table row.
 */
#include "report/print/sheet_chart.h"

#include "platform/error_box.h"
#include "plot/chart_frame.h"
#include "plot/report_chart.h"
#include "services/core/program_identity.h"

namespace report::print {

void drawSheetChart(services::ProgramBasics& basics, const SheetInputs& inputs, platform::ui::PictureBox& picture,
                    const SheetTable& table, int firstRowCurve)
{
    // The inputs are const and the chart changes its plot state, so it works on a copy; the
    // swatches read their colours from that copy.
    plot::PlotState look = inputs.plot;
    plot::ReportChart chart({basics, inputs.records, look, inputs.view});
    platform::draw::Drawing& drawing = picture.drawing();
    plot::guardedChart(basics, QStringLiteral("WaveClear"), [&] { chart.drawFrame(drawing, inputs.marked); });
    for (std::size_t curve = 0; curve < inputs.marked.size(); ++curve) {
        const int curveNo = int(curve);
        platform::guarded(basics.dialogs(), services::ProgramTitle, [&] {
            // With firstRowCurve 1, curve 0 gives row -1 and has no swatch, and curve 20 gives row
            // 19, the last.
            if (const int row = curveNo - firstRowCurve; row >= 0 && row < SheetRows) {
                table.PicIV[row].setBackColor(look.WaveColor[plot::IvCurve][curve]);
                table.PicPV[row].setBackColor(look.WaveColor[plot::PvCurve][curve]);
            }
            chart.drawCurve(drawing, inputs.marked[curve], curveNo);
        });
    }
    drawing.freezeAsBackground();
}

} // namespace report::print
