/*
 * Builds, arranges and fills the measurement table of a printed sheet. designSheetTable creates
 * the labels and swatches, so it comes first; layOutSheetTable then hides the columns the chosen
 * set lacks and moves the others into place. fillSheetRows comes last and writes the listed
 * records into those same labels, fitting the text to the widths the layout left.
 */
#include "report/print/sheet_table.h"

#include "platform/print/caption_layout.h"
#include "platform/ui/colour.h"
#include "platform/ui/twips.h"
#include "report/core/instrument_line.h"
#include "report/core/preview_columns.h"
#include "report/core/sheet_columns.h"
#include "report/print/sheet_look.h"
#include "report/table_cell.h"
#include "text/core/text_numbers.h"

#include <algorithm>
#include <iterator>

namespace report::print {

using namespace platform::ui;

namespace {

constexpr double CellPoints = 6.75;
constexpr std::uint32_t HeaderBack = rgb(0xE0, 0xE0, 0xE0);

Label& styleCell(Label& label, std::uint32_t back)
{
    // Set after tableCell, so the text is black whatever colour the shared cell style gives it.
    tableCell(label, CellPoints, back).setForeColor(SheetBlack);
    return label;
}

// The header, then its 20 cells.
void placeColumn(const SheetTable& table, ReportColumn column, int left, int top, int width)
{
    // LblTitle has no element 12, so a title is reached through tableTitle and not by the column's
    // own number.
    table.LblTitle[tableTitle(column)].Move(left, top, width, SheetRowHeight);
    // Row 0 starts 195 below the header's top and row 19 starts 3900 below it, which makes the
    // table 4095 twips high.
    for (int k = 0; k < SheetRows; ++k)
        table.column(column)[k].Move(left, top + SheetRowHeight * (k + 1), width, SheetRowHeight);
}

void placeColumns(const SheetTable& table, const std::vector<TableColumn>& columns, int left, int top)
{
    // Each column starts where the one before it ends: from left 510, Date (705 wide) puts Time at
    // 1215, and Code follows at 1920.
    for (const TableColumn& c : columns) {
        placeColumn(table, c.column, left, top, c.width);
        left += c.width;
    }
}

// Twips, in paper's own unhinted font.
CellRoom paperRoom(const platform::ui::Label& cell)
{
    using platform::ui::TwipsPerPixel;
    constexpr int Gap = 2 * TwipsPerPixel; // clear of the frame each end, as on screen
    // A pixel of frame and two of gap come off each end, six pixels in all.
    return {QFontMetricsF(platform::print::twipsFont(cell)), qreal(cell.Width() - 2 * (TwipsPerPixel + Gap))};
}

} // namespace

void designSheetTable(const SheetTable& table, Container& parent, int left, int top, int parkLeft, int parkTop,
                      int legendLeft)
{
    // Labels are made for the columns of both sets, so the later choice of a set only has to hide
    // and move them.
    for (int c = 0; c < ReportColumns; ++c) {
        styleCell(table.LblTitle.add(tableTitle(ReportColumn(c)), parent), HeaderBack);
        for (int k = 0; k < SheetRows; ++k)
            styleCell(table.cells[std::size_t(c)]->add(k, parent), SheetWhite).setShrinkToFit(c != Point); // the point is cut instead
    }
    placeColumns(table, sheetColumns(false), left, top);
    const std::vector<ReportColumn> onlyInSetA = columnsLeftOut(sheetColumns(false));
    std::vector<TableColumn> parked;
    // Taken from set A's own list, so AirTemp, Soiling and Tilt keep its order and widths, 1605
    // twips together.
    std::copy_if(sheetColumns(true).begin(), sheetColumns(true).end(), std::back_inserter(parked),
                 [&](const TableColumn& c) { return std::count(onlyInSetA.begin(), onlyInSetA.end(), c.column) != 0; });
    placeColumns(table, parked, parkLeft, parkTop);
    for (const LegendHeading kind : {PvHeading, IvHeading}) {
        const bool pv = kind == PvHeading;
        // With legendLeft 120, PV stands at 120 and IV at 315, ending at 510.
        const int x = legendLeft + (pv ? 0 : SheetRowHeight);
        Label& heading = table.LblLineTitle.add(kind, parent);
        styleCell(heading, HeaderBack);
        heading.setCaption(pv ? QStringLiteral("PV") : QStringLiteral("IV"));
        heading.Move(x, top, SheetRowHeight, SheetRowHeight);
        SheetTable::Swatches& swatches = pv ? table.PicPV : table.PicIV;
        for (int k = 0; k < SheetRows; ++k) {
            PictureBox& swatch = swatches.add(k, parent);
            swatch.setBorder(true);
            swatch.setBackColor(SheetWhite);
            swatch.Move(x, top + SheetRowHeight * (k + 1), SheetRowHeight, SheetRowHeight);
        }
    }
}

void layOutSheetTable(const SheetTable& table, bool columnSetA, int left, int top)
{
    const std::vector<TableColumn>& columns = sheetColumns(columnSetA);
    for (ReportColumn hidden : columnsLeftOut(columns))
        table.LblTitle[tableTitle(hidden)].setVisible(false);
    for (int k = 0; k < SheetRows; ++k)
        for (ReportColumn hidden : columnsLeftOut(columns))
            table.column(hidden)[k].setVisible(false);
    // Columns present in both sets are placed again too, since their neighbours and some widths
    // differ.
    placeColumns(table, columns, left, top);
}

void fillSheetRows(services::ProgramBasics& basics, const history::MeasSet& set, bool judgementShown,
                   const SheetTable& table, platform::ui::Label& judgementNote, platform::ui::Label& instruments,
                   const std::vector<int>& listed, const TableListing& shown)
{
    const history::RowTexts rowTexts = history::rowTexts([&basics](int n) { return basics.langText(n); });
    InstrumentTally tally;
    for (int row = 0; row < shown.rows; ++row) {
        // With shown.first 20, row 3 shows listed[23]. The index is unchecked, so first + rows
        // must not exceed the size of listed, nor rows exceed SheetRows.
        const int element = listed[std::size_t(shown.first + row)];
        const history::RecordView record(set, -1, element);
        const ReportCells cells = reportRow(record.fields(), element == 0, judgementShown, rowTexts);
        // paperRoom reads the cell's current width, so the table must be laid out before it is
        // filled.
        showRowCells([&](ReportColumn c) -> platform::ui::Label& { return table.column(c)[row]; }, cells, paperRoom);
        showJudgementColumns(judgementNote, table.LblTitle, judgementShown);
        tally.add(record.field(instrument::MeasRecord::ModelCode));
    }
    instruments.setCaption(tally.line(basics.langText(texts::InstrumentsHead)));
    instruments.setVisible(true);
}

} // namespace report::print
