#include "report/print/sheet_fill.h"

#include "history/data_view_page.h"
#include "program.h"
#include "report/instrument_line.h"
#include "report/judgement_columns.h"
#include "report/report_row.h"
#include "services/main_frame.h"
#include "text/text_numbers.h"

#include <algorithm>

namespace report::print {

void clearSheetRows(const SheetTable& table)
{
    for (int k = 0; k < SheetRows; ++k)
        for (int c = 0; c < ReportColumns; ++c)
            table.column(ReportColumn(c))[k].setCaption({});
}

void fillSheetRows(Program& program, const SheetTable& table, platform::ui::Label& judgementNote,
                   platform::ui::Label& instruments, const std::vector<int>& listed)
{
    const history::DataViewPage& page = program.windows.mainFrame().dataViewPage();
    const history::RowTexts rowTexts = history::rowTexts([&program](int n) { return program.langText(n); });
    InstrumentTally tally;
    const int rows = std::min(int(listed.size()), SheetRows);
    for (int row = 0; row < rows; ++row) {
        const history::RecordView record(program.history, -1, listed[std::size_t(row)]);
        const bool judgementShown = page.ChkJudgeOff.Value() == 0;
        const ReportCells cells = reportRow(record.fields(), judgementShown, rowTexts);
        for (int c = 0; c < ReportColumns; ++c)
            table.column(ReportColumn(c))[row].setCaption(cells[std::size_t(c)]);
        showJudgementColumns(judgementNote, table.LblTitle, judgementShown);
        tally.add(record.field(instrument::MeasRecord::ModelCode));
    }
    instruments.setCaption(tally.line(program.langText(texts::InstrumentsHead)));
    instruments.setVisible(true);
}

void drawSheetChart(PageChart& chart, const std::vector<int>& listed)
{
    chart.WaveClear();
    for (std::size_t curveNo = 0; curveNo < listed.size(); ++curveNo)
        chart.WaveDraw(listed[curveNo], int(curveNo));
    chart.freeze();
}

} // namespace report::print
