#include "report/print/ui/table_sheet_window.h"

#include "platform/sys/event_pump.h"
#include "platform/ui/fonts.h"
#include "report/core/preview_columns.h"
#include "report/core/report_sources.h"
#include "report/core/sheet_columns.h"
#include "report/print/sheet_chart.h"
#include "report/print/sheet_look.h"
#include "text/core/text_numbers.h"

namespace report::print {

using namespace platform::ui;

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
    designSheetTable(table_, *this, design.table.x(), design.table.y(), design.parked.x(), design.parked.y(),
                     design.legendLeft);
    designCombinedNote();
}

// Between chart and table, left of the note.
void TableSheet::designCombinedNote()
{
    const int top = design_.judgementNote.y();
    for (auto [swatch, left] : {std::pair{&PicCombinedPV, design_.legendLeft},
                                std::pair{&PicCombinedIV, design_.legendLeft + SheetRowHeight}}) {
        swatch->Move(left, top, SheetRowHeight, SheetRowHeight);
        swatch->setBorder(true);
        swatch->setVisible(false);
    }
    const int left = design_.table.x() + 60;
    sheetCaption(LblCombinedNote, left, top, design_.judgementNote.x() - 60 - left, SheetRowHeight)
        .setVerticallyCentred(true);
    LblCombinedNote.setFont(QString::fromLatin1(fonts::Gothic), 6.75, false);
    LblCombinedNote.setShrinkToFit(true);
    LblCombinedNote.setVisible(false);
}

void TableSheet::captionTable()
{
    for (int c = 0; c < ReportColumns; ++c)
        LblTitle[tableTitle(ReportColumn(c))].setCaption(basics_.langText(sheetTitleText(ReportColumn(c))));
    LblJudgeView.setCaption(basics_.langText(texts::Judgement));
    LblReportTitle.setCaption(basics_.langText(texts::ReportTitle));
}

void TableSheet::loadChart()
{
    PicWave.drawing().Cls();
    platform::sys::pumpEvents();
}

void TableSheet::fillTableAndChart(const SheetInputs& inputs)
{
    layOutSheetTable(table_, inputs.records.MeasLayoutA, design_.table.x(), design_.table.y());
    const int view = inputs.view.view;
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

void TableSheet::showCombinedNote(const SheetInputs& inputs, bool leftOut)
{
    const plot::WaveColorTable& colours = inputs.plot.WaveColor;
    PicCombinedIV.setBackColor(colours[plot::IvCurve][0]);
    PicCombinedPV.setBackColor(colours[plot::PvCurve][0]);
    PicCombinedIV.setVisible(leftOut);
    PicCombinedPV.setVisible(leftOut && inputs.view.pvCurves);
    LblCombinedNote.setCaption(leftOut ? basics_.langText(texts::SumRowLeftOut) : QString());
    LblCombinedNote.setVisible(leftOut);
}

void TableSheet::showPvLegend(bool pvCurves)
{
    LblLineTitle[PvHeading].setVisible(pvCurves);
    for (int k = 0; k < SheetRows; ++k)
        PicPV[k].setVisible(pvCurves);
}

} // namespace report::print
