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
    // Curve `curveNo` of record `recordIndex`; nothing for a negative index. The swatch pair of
    // the row listing it takes its colours; a curve the table does not list is drawn without.
    void WaveDraw(int recordIndex, int curveNo);
    // Table row 0 lists curve `curveNo` from now on (1 when the combined record gave way).
    void listRowsFrom(int curveNo) { firstRowCurve_ = curveNo; }
    // Makes what is drawn the picture's background, as a sheet keeps its chart.
    void freeze();

private:
    ChartSources sources_;
    platform::ui::PictureBox& picture_;
    SheetTable table_;
    MarkedChart chart_;
    int firstRowCurve_ = 0;
};

} // namespace report::print
