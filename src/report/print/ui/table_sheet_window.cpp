/*
 * Builds and fills a sheet that has a curve chart above a table of up to 20 measurement records.
 * The constructor creates the cells of every column, for both column sets, and fillTableAndChart
 * later hides those the chosen set lacks and moves the rest into place. One listing decides which
 * records get rows, and its first index also drives the colour swatches, so row, swatch and curve
 * stay matched. Derived sheets supply the positions and call captionTable, loadChart and
 * fillTableAndChart in that order. Filling only hides columns, so it expects a fresh sheet.
 */
#include "report/print/ui/table_sheet_window.h"

#include "history/core/meas_set.h"
#include "platform/error_box.h"
#include "platform/print/caption_layout.h"
#include "platform/sys/event_pump.h"
#include "platform/ui/colour.h"
#include "platform/ui/fonts.h"
#include "platform/ui/twips.h"
#include "plot/chart_frame.h"
#include "plot/report_chart.h"
#include "report/core/instrument_line.h"
#include "report/core/preview_columns.h"
#include "report/core/report_sources.h"
#include "report/core/sheet_columns.h"
#include "report/table_cell.h"
#include "services/core/program_identity.h"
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
    tableCell(label, CellPoints, back).setForeColor(SheetBlack);
    return label;
}

// The header, then its 20 cells.
void placeColumn(const SheetTable& table, ReportColumn column, int left, int top, int width)
{
    table.LblTitle[tableTitle(column)].Move(left, top, width, SheetRowHeight);
    // The header takes the first row height, so cell k starts k + 1 heights below the top.
    for (int k = 0; k < SheetRows; ++k)
        table.column(column)[k].Move(left, top + SheetRowHeight * (k + 1), width, SheetRowHeight);
}

void placeColumns(const SheetTable& table, const std::vector<TableColumn>& columns, int left, int top)
{
    for (const TableColumn& c : columns) {
        placeColumn(table, c.column, left, top, c.width);
        // left is a running edge: each column starts where the one before it ended, so the order
        // of columns is their order on paper.
        left += c.width;
    }
}

// Twips, in paper's own unhinted font.
CellRoom paperRoom(const platform::ui::Label& cell)
{
    using platform::ui::TwipsPerPixel;
    constexpr int Gap = 2 * TwipsPerPixel; // clear of the frame each end, as on screen
    // A pixel of border and two of gap at each end take six pixels' worth of twips off the width.
    // Measuring with the paper font matters because screen hinting can change text widths.
    return {QFontMetricsF(platform::print::twipsFont(cell)), qreal(cell.Width() - 2 * (TwipsPerPixel + Gap))};
}

// Set B from (left, top); set A's own columns parked at
// (parkLeft, parkTop); the legend, P-V column first, at legendLeft.
void designSheetTable(const SheetTable& table, Container& parent, int left, int top, int parkLeft, int parkTop,
                      int legendLeft)
{
    // Creates every column whichever set will be used, as later steps index all of them without
    // checking.
    for (int c = 0; c < ReportColumns; ++c) {
        styleCell(table.LblTitle.add(tableTitle(ReportColumn(c)), parent), HeaderBack);
        for (int k = 0; k < SheetRows; ++k)
            styleCell(table.cells[std::size_t(c)]->add(k, parent), SheetWhite).setShrinkToFit(c != Point); // the point is cut instead
    }
    placeColumns(table, sheetColumns(false), left, top);
    // What set B leaves out is just what set A has of its own, so these columns would otherwise
    // have no position yet.
    const std::vector<ReportColumn> onlyInSetA = columnsLeftOut(sheetColumns(false));
    std::vector<TableColumn> parked;
    // sheetColumns is called once for begin and once for end, so it must keep returning the same
    // vector by reference. Filtering set A's list keeps its order and widths.
    std::copy_if(sheetColumns(true).begin(), sheetColumns(true).end(), std::back_inserter(parked),
                 [&](const TableColumn& c) { return std::count(onlyInSetA.begin(), onlyInSetA.end(), c.column) != 0; });
    placeColumns(table, parked, parkLeft, parkTop);
    for (const LegendHeading kind : {PvHeading, IvHeading}) {
        const bool pv = kind == PvHeading;
        // Swatches are squares of one row height, so the I-V column starts one row height right of
        // the P-V column.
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

// Hides the set's other three; never shows a label.
void layOutSheetTable(const SheetTable& table, bool columnSetA, int left, int top)
{
    // Hiding is one-way: a sheet laid out for one set would still lack columns if laid out again
    // for the other.
    const std::vector<TableColumn>& columns = sheetColumns(columnSetA);
    for (ReportColumn hidden : columnsLeftOut(columns))
        table.LblTitle[tableTitle(hidden)].setVisible(false);
    for (int k = 0; k < SheetRows; ++k)
        for (ReportColumn hidden : columnsLeftOut(columns))
            table.column(hidden)[k].setVisible(false);
    // Also brings set A's own columns in from where they were parked.
    placeColumns(table, columns, left, top);
}

// Row k shows listed record `shown.first + k`. `judgementShown`
// is the data-view page's box clear.
void fillSheetRows(services::ProgramBasics& basics, const history::MeasSet& set, bool judgementShown,
                   const SheetTable& table, platform::ui::Label& judgementNote, platform::ui::Label& instruments,
                   const std::vector<int>& listed, const TableListing& shown)
{
    const history::RowTexts rowTexts = history::rowTexts([&basics](int n) { return basics.langText(n); });
    InstrumentTally tally;
    for (int row = 0; row < shown.rows; ++row) {
        // Skips what the listing left out: with shown.first = 1, row 0 takes listed[1].
        const int element = listed[std::size_t(shown.first + row)];
        const history::RecordView record(set, -1, element);
        // The second argument depends on the record's element number, not its row, so element 0 is
        // recognised wherever it is listed.
        const ReportCells cells = reportRow(record.fields(), element == 0, judgementShown, rowTexts);
        showRowCells([&](ReportColumn c) -> platform::ui::Label& { return table.column(c)[row]; }, cells, paperRoom);
        // Counts only records that have a row, so the instruments line matches the table and not
        // the whole chart.
        tally.add(record.field(instrument::MeasRecord::ModelCode));
    }
    showJudgementColumns(judgementNote, table.LblTitle, judgementShown);
    instruments.setCaption(tally.line(basics.langText(texts::InstrumentsHead)));
    instruments.setVisible(true);
}

// Row 0 lists curve `firstRowCurve` (1 when the combined record
// gave way); unlisted curves get no swatches. The drawing is the
// picture's background. A chart error shows the chart's own box,
// a curve's error the program's; what was drawn stays.
void drawSheetChart(services::ProgramBasics& basics, const SheetInputs& inputs, platform::ui::PictureBox& picture,
                    const SheetTable& table, int firstRowCurve)
{
    // A copy, because the chart wants a state it may change while the inputs are const. The
    // swatches below read their colours from this same copy.
    plot::PlotState look = inputs.plot;
    plot::ReportChart chart({basics, inputs.records, look, inputs.view});
    platform::draw::Drawing& drawing = picture.drawing();
    plot::guardedChart(basics, QStringLiteral("WaveClear"), [&] { chart.drawFrame(drawing, inputs.marked); });
    // Goes through all marked curves, not just those with a row, so a curve past the table's end
    // is still drawn.
    for (std::size_t curve = 0; curve < inputs.marked.size(); ++curve) {
        const int curveNo = int(curve);
        // One guard per curve, so an error in one does not keep the others from being drawn.
        platform::guarded(basics.dialogs(), services::ProgramTitle, [&] {
            // With firstRowCurve = 1, curve 0 gives row -1 and no swatch, curve 1 gives row 0 and
            // curve 20 gives row 19. Curve 21 is past the table again.
            if (const int row = curveNo - firstRowCurve; row >= 0 && row < SheetRows) {
                table.PicIV[row].setBackColor(look.WaveColor[plot::IvCurve][curve]);
                table.PicPV[row].setBackColor(look.WaveColor[plot::PvCurve][curve]);
            }
            chart.drawCurve(drawing, inputs.marked[curve], curveNo);
        });
    }
    // Comes after the last curve so that the background holds the whole drawing.
    drawing.freezeAsBackground();
}

} // namespace

// The cell arrays are listed in ReportColumn order, since the table looks them up by that number.
// A new column needs its array at the matching place, or values appear under the wrong heading.
TableSheet::TableSheet(services::ProgramBasics& basics, PageSetup setup, const TableSheetDesign& design)
    : PageWindow(basics, std::move(setup)),
      design_(design),
      table_{LblTitle,
             {&LblDate, &LblTime, &LblCode, &LblPoint, &LblPm, &LblVoc, &LblIsc, &LblCellT, &LblOutT, &LblE, &LblDust,
              &LblDeg, &LblCapa, &LblDataMeas, &LblDataJudge, &LblFF, &LblVpm, &LblIpm, &LblOhm},
             PicIV,
             PicPV,
             LblLineTitle}
{
    const QRect& title = design.title;
    sheetCaption(LblReportTitle, title.x(), title.y(), title.width(), title.height()).setAlignment(Alignment::Center);
    LblReportTitle.setFont(QString::fromLatin1(fonts::Gothic), 18, true);
    LblReportTitle.setFontItalic(true);
    const QRect& line = design.instruments;
    // Many instruments shrink rather than lose names.
    sheetCaption(LblMeasMachine, line.x(), line.y(), line.width(), line.height()).setShrinkToFit(true);
    PicWave.Move(design.chart.x(), design.chart.y(), design.chart.width(), design.chart.height());
    PicWave.setBackColor(SheetWhite);
    PicWave.setForeColor(SheetBlack);
    PicWave.setBorder(true);
    // As on the preview: shrunk, never cut.
    sheetCaption(LblMeasType, 60, 60, 4500, 210).setShrinkToFit(true);
    sheetValue(LblJudgeView, design.judgementNote.x(), design.judgementNote.y(), 2055, SheetRowHeight)
        .setAlignment(Alignment::Center);
    LblJudgeView.setFont(QString::fromLatin1(fonts::Gothic), 6.75, false);
    // Creates the elements of LblTitle and LblLineTitle, which captionTable and the legend code
    // index later.
    designSheetTable(table_, *this, design.table.x(), design.table.y(), design.parked.x(), design.parked.y(),
                     design.legendLeft);
    designCombinedNote();
}

// Between chart and table, left of the note.
void TableSheet::designCombinedNote()
{
    const int top = design_.judgementNote.y();
    // Same left edges as the legend columns, so these two swatches line up with the ones below
    // them. They stay hidden until showCombinedNote decides.
    for (auto [swatch, left] : {std::pair{&PicCombinedPV, design_.legendLeft},
                                std::pair{&PicCombinedIV, design_.legendLeft + SheetRowHeight}}) {
        swatch->Move(left, top, SheetRowHeight, SheetRowHeight);
        swatch->setBorder(true);
        swatch->setVisible(false);
    }
    const int left = design_.table.x() + 60;
    // Leaves 60 twips before the judgement note: on the curve sheet left is 2790 and the width
    // 11370 - 60 - 2790 = 8520, ending at 11310.
    sheetCaption(LblCombinedNote, left, top, design_.judgementNote.x() - 60 - left, SheetRowHeight)
        .setVerticallyCentred(true);
    LblCombinedNote.setFont(QString::fromLatin1(fonts::Gothic), 6.75, false);
    LblCombinedNote.setShrinkToFit(true);
    LblCombinedNote.setVisible(false);
}

void TableSheet::captionTable()
{
    // Captions both sets' columns, including those hidden later, so it need not know which set
    // will be printed.
    for (int c = 0; c < ReportColumns; ++c)
        LblTitle[tableTitle(ReportColumn(c))].setCaption(basics_.langText(sheetTitleText(ReportColumn(c))));
    LblJudgeView.setCaption(basics_.langText(texts::Judgement));
    LblReportTitle.setCaption(basics_.langText(texts::ReportTitle));
}

void TableSheet::loadChart()
{
    // Empties the chart's drawing and lets pending events run before any curve is drawn.
    PicWave.drawing().Cls();
    platform::sys::pumpEvents();
}

// Runs layout first, because the row texts are fitted to the cells' final widths. The chart then
// needs the listing's first index.
void TableSheet::fillTableAndChart(const SheetInputs& inputs)
{
    layOutSheetTable(table_, inputs.records.MeasLayoutA, design_.table.x(), design_.table.y());
    const int view = inputs.view.view;
    // A view number outside the table of names leaves the caption as it was.
    if (view >= 0 && view < int(std::size(texts::ViewNames)))
        LblMeasType.setCaption(basics_.langText(texts::ViewNames[view]));
    const TableListing shown = tableListing(inputs.marked, SheetRows);
    fillSheetRows(basics_, inputs.records, inputs.view.judgementShown, table_, LblJudgeView, LblMeasMachine,
                  inputs.marked, shown);
    drawSheetChart(basics_, inputs, PicWave, table_, shown.first);
    showCombinedNote(inputs, shown.combinedLeftOut);
    showPvLegend(inputs.view.pvCurves);
    showLogo(inputs.logo, LblReportTitle);
}

// Curve 0 stands for the combined record. When it has no row of its own, the note and these
// swatches still tell its colours.
void TableSheet::showCombinedNote(const SheetInputs& inputs, bool leftOut)
{
    const plot::WaveColorTable& colours = inputs.plot.WaveColor;
    PicCombinedIV.setBackColor(colours[plot::IvCurve][0]);
    PicCombinedPV.setBackColor(colours[plot::PvCurve][0]);
    PicCombinedIV.setVisible(leftOut);
    // The P-V swatch needs both conditions: without P-V curves there is no such line to explain.
    PicCombinedPV.setVisible(leftOut && inputs.view.pvCurves);
    LblCombinedNote.setCaption(leftOut ? basics_.langText(texts::SumRowLeftOut) : QString());
    LblCombinedNote.setVisible(leftOut);
}

// Affects only the P-V heading and its swatches. The I-V legend stays visible, and the P-V colours
// set by the chart step are simply hidden.
void TableSheet::showPvLegend(bool pvCurves)
{
    LblLineTitle[PvHeading].setVisible(pvCurves);
    for (int k = 0; k < SheetRows; ++k)
        PicPV[k].setVisible(pvCurves);
}

} // namespace report::print
