#pragma once
// The chart of a printed sheet: the report's chart drawn into the sheet's PicWave, each curve
// also colouring the swatch pair beside its table row.
#include "report/marked_chart.h"
#include "report/print/sheet_table.h"

namespace report::print {

class PageChart {
public:
    PageChart(const ChartSources& sources, platform::ui::PictureBox& picture, const SheetTable& table)
        : sources_(sources), picture_(picture), table_(table), chart_(sources)
    {
    }

    // Clears the chart, an earlier frozen drawing too, and draws the empty chart. Raises the
    // chart's run-time errors: the sheet shows them in the chart's own box.
    void clear();
    // Curve `curveNo` of record `recordIndex`; nothing for a negative index. A curve beyond the
    // table's rows (more marks than rows, set under an open preview) is drawn without a swatch.
    void WaveDraw(int recordIndex, int curveNo);
    // Makes what is drawn the picture's background, as a sheet keeps its chart.
    void freeze();

private:
    ChartSources sources_;
    platform::ui::PictureBox& picture_;
    SheetTable table_;
    MarkedChart chart_;
};

} // namespace report::print
