#include "report/print/sheet_fill.h"

#include "platform/print/caption_layout.h"
#include "platform/ui/twips.h"

#include "report/core/instrument_line.h"
#include "report/core/report_row.h"
#include "report/judgement_columns.h"
#include "report/table_cell.h"
#include "text/core/text_numbers.h"

namespace report::print {

namespace {

// A cell's room on paper, in twips: the sheet is drawn in its own unhinted font, not the screen's.
CellRoom paperRoom(const platform::ui::Label& cell)
{
    using platform::ui::TwipsPerPixel;
    constexpr int Gap = 2 * TwipsPerPixel; // kept clear of the frame at each end, as on screen
    return {QFontMetricsF(platform::print::twipsFont(cell)), qreal(cell.Width() - 2 * (TwipsPerPixel + Gap))};
}

} // namespace

void fillSheetRows(services::ProgramBasics& basics, const history::MeasSet& set, bool judgementShown,
                   const SheetTable& table, platform::ui::Label& judgementNote, platform::ui::Label& instruments,
                   const std::vector<int>& listed, const TableListing& shown)
{
    const history::RowTexts rowTexts = history::rowTexts([&basics](int n) { return basics.langText(n); });
    InstrumentTally tally;
    for (int row = 0; row < shown.rows; ++row) {
        const int element = listed[std::size_t(shown.first + row)];
        const history::RecordView record(set, -1, element);
        const ReportCells cells = reportRow(record.fields(), element == 0, judgementShown, rowTexts);
        showRowCells([&](ReportColumn c) -> platform::ui::Label& { return table.column(c)[row]; }, cells, paperRoom);
        showJudgementColumns(judgementNote, table.LblTitle, judgementShown);
        tally.add(record.field(instrument::MeasRecord::ModelCode));
    }
    instruments.setCaption(tally.line(basics.langText(texts::InstrumentsHead)));
    instruments.setVisible(true);
}

} // namespace report::print
