// The preview's table, totals and curves.
#include "report/ui/frm_report.h"

#include "platform/error_box.h"
#include "plot/chart_frame.h"
#include "plot/ui/frm_report_wave_color.h"
#include "program.h"
#include "report/core/instrument_line.h"
#include "report/core/preview_columns.h"
#include "report/core/report_sources.h"
#include "report/table_cell.h"
#include "text/core/text_numbers.h"

namespace report {

using namespace platform::ui;

void FrmReport::emptyTableRows()
{
    for (int c = 0; c < ReportColumns; ++c)
        for (int i = 0; i < TableRows; ++i)
            tableColumn(ReportColumn(c))[i].setCaption({});
    // Clearing a caption leaves the tooltip, so the point's tooltip has to be emptied separately.
    for (int i = 0; i < TableRows; ++i)
        LblPoint[i].setToolTipText({});
}

// Fills the rows, totals and curves from the marked records. It doesn't clear old rows itself, so
// emptyTableRows must have run before.
void FrmReport::showTable()
{
    const history::MeasSet& set = program_.history;
    const std::vector<int> listed = listedRecords(set);
    // Hidden while the rows are tallied and shown again once its new text is set.
    LblMeasMachine.setVisible(false);

    const bool judgementShown = program_.dataView.judgementShown;
    const history::RowTexts rowTexts = history::rowTexts([this](int n) { return program_.langText(n); });
    InstrumentTally instruments;
    for (int row = 0; row < TableRows; ++row) {
        // A row's curve number is its place in the marked list; the list then gives the record's
        // own number in the set. The two differ as soon as a record is left unmarked.
        const int curveNo = listedCurve(row, listed.size());
        if (curveNo < 0)
            continue;
        const int element = listed[std::size_t(curveNo)];
        const history::RecordView record(set, -1, element);
        fillRow(row, reportRow(record.fields(), element == 0, judgementShown, rowTexts), curveNo);
        instruments.add(record.field(instrument::MeasRecord::ModelCode));
    }
    showJudgementColumns(LblJudgeView, LblTitle, judgementShown);
    LblMeasMachine.setCaption(instruments.line(program_.langText(texts::InstrumentsHead)));
    LblMeasMachine.setVisible(true);

    const TotalCaptions captions = totalCaptionsOf(set);
    LblData[TotalPm].setCaption(captions.pm);
    LblData[TotalVoc].setCaption(captions.voc);
    LblData[TotalIsc].setCaption(captions.isc);

    drawCurves(listed);
}

// Turns a table row into a curve number, or -1 past the end of the list. With ReportTopRow at 3
// and four marked records, row 0 gives 3 and row 1 gives -1.
int FrmReport::listedCurve(int row, std::size_t markedCount) const
{
    const int curveNo = ReportTopRow + row;
    return curveNo >= 0 && curveNo < int(markedCount) ? curveNo : -1;
}

void FrmReport::fillRow(int row, const ReportCells& cells, int curveNo)
{
    paintSwatches(row, curveNo);
    showRowCells([&](ReportColumn c) -> platform::ui::Label& { return tableColumn(c)[row]; }, cells, screenRoom);
}

// curveNo must not be negative, as it indexes the colour tables directly; the callers sort out -1
// first.
void FrmReport::paintSwatches(int row, int curveNo)
{
    const plot::WaveColorTable& colours = program_.plot.WaveColor;
    PicIV[row].setBackColor(colours[plot::IvCurve][std::size_t(curveNo)]);
    PicPV[row].setBackColor(colours[plot::PvCurve][std::size_t(curveNo)]);
}

void FrmReport::drawCurves(const std::vector<int>& listed)
{
    // The frame has to be drawn first, since the curves go onto the same picture.
    WaveClear(listed);
    // Covers every marked record, not just those with a table row. The position in the list picks
    // the colour, as it does for the swatches, so a row and its curve match.
    for (std::size_t curveNo = 0; curveNo < listed.size(); ++curveNo)
        WaveDraw(listed[curveNo], int(curveNo));
}

void FrmReport::PicPV_DblClick(int index) { PicIV_DblClick(index); }

// One dialog for all swatches; whatever was done there,
// swatches and chart are repainted.
void FrmReport::PicIV_DblClick(int /*index*/)
{
    // A colour changed during a print would alter what the sheets read.
    if (printing_)
        return;
    program_.windows.FrmReportWaveColor->ShowModal(this);
    // Taken after the dialog has closed, so the repaint works from the current marks.
    const std::vector<int> listed = listedRecords(program_.history);
    for (int row = 0; row < TableRows; ++row)
        if (const int curveNo = listedCurve(row, listed.size()); curveNo >= 0)
            paintSwatches(row, curveNo);
    drawCurves(listed);
}

void FrmReport::WaveClear(const std::vector<int>& listed)
{
    plot::guardedChart(program_, QStringLiteral("WaveClear"), [&] { chart_.drawFrame(PicWave.drawing(), listed); });
}

void FrmReport::WaveDraw(int recordIndex, int curveNo)
{
    if (recordIndex < 0)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("WaveDraw"),
                      [&] { chart_.drawCurve(PicWave.drawing(), recordIndex, curveNo); });
}

} // namespace report
