// The preview's fill, continued: the ten visible rows of the marked records, the instruments of
// those rows, the totals of every marked measurement and the curves of every marked record.
#include "report/frm_report.h"

#include "history/data_view_page.h"
#include "platform/error_box.h"
#include "plot/chart_error.h"
#include "program.h"
#include "report/instrument_line.h"
#include "report/marked_chart.h"
#include "report/preview_columns.h"
#include "report/report_totals.h"
#include "shell/main_window.h"

namespace report {

namespace texts {
// Text number of the heading placed before the instruments' line.
constexpr int InstrumentsHead = 816;
} // namespace texts

using namespace platform::ui;

// Runs at the start of DataView, before the table is filled, so a row that gets no record stays
// blank instead of keeping the text of an earlier fill.
void FrmReport::emptyTableRows()
{
    for (int c = 0; c < ReportColumns; ++c)
        for (int i = 0; i < TableRows; ++i)
            tableColumn(ReportColumn(c))[i].setCaption({});
}

// Goes through the marks three times: for the totals, for the visible rows and for the curves.
// Element 0 is the combined record. It can have a row and a curve like the others, but the totals
// start at element 1 and leave it out.
void FrmReport::showTable()
{
    const history::MeasSet& set = program_.history;
    const auto marked = [&set](int element) { return set.MeasSel[std::size_t(element)] == 1; };
    // Hidden while the tally is built and shown again with its text; an exception in between
    // leaves it hidden.
    LblMeasMachine.setVisible(false);

    TotalSums sums;
    for (int element = 1; element <= set.MeasCount; ++element)
        if (marked(element))
            sums.add(history::RecordView(set, -1, element).fields());

    const history::DataViewPage& page = program_.windows.FrmMain->dataViewPage();
    const bool judgementShown = page.ChkJudgeOff.Value() == 0;
    const history::RowTexts rowTexts = history::rowTexts([this](int n) { return program_.langText(n); });
    InstrumentTally instruments;
    // Starts below zero so that the first ReportTopRow marked records are counted but not shown.
    // With ReportTopRow 2, the third marked record comes at row 0 and gets curve number 0 + 2 = 2,
    // the same number the curve loop below gives it.
    int row = -ReportTopRow;
    for (int element = 0; element <= set.MeasCount && row < TableRows; ++element) {
        if (!marked(element))
            continue;
        if (row >= 0) {
            const history::RecordView record(set, -1, element);
            fillRow(row, reportRow(record.fields(), judgementShown, rowTexts), row + ReportTopRow, judgementShown);
            instruments.add(record.field(instrument::MeasRecord::ModelCode));
        }
        ++row;
    }
    LblMeasMachine.setCaption(instruments.line(program_.langText(texts::InstrumentsHead)));
    LblMeasMachine.setVisible(true);

    program_.report.totals = sums.totals();
    // The patterns follow the first measurement of the list, marked or not, and the Isc total the
    // combined record's model code, which the combined record never carries.
    const TotalCaptions captions =
        totalCaptions(program_.report.totals, history::RecordView(set, -1, 1).field(instrument::MeasRecord::Version),
                      history::RecordView(set, -1, 0).field(instrument::MeasRecord::ModelCode));
    LblData[12].setCaption(captions.pm);
    LblData[13].setCaption(captions.voc);
    LblData[14].setCaption(captions.isc);

    // The frame must come before the curves: drawCurve raises an error unless the last frame holds
    // curve curveNo, read from this same record. curveNo therefore counts marked records only,
    // starting with element 0.
    WaveClear();
    for (int element = 0, curveNo = 0; element <= set.MeasCount; ++element)
        if (marked(element))
            WaveDraw(element, curveNo++);
}

// curveNo counts all marked records, not visible rows, so the two colour boxes still match the
// record's curves when ReportTopRow is not 0.
void FrmReport::fillRow(int row, const ReportCells& cells, int curveNo, bool judgementShown)
{
    const plot::WaveColorTable& colours = program_.plot.WaveColor;
    PicIV[row].setBackColor(colours[plot::IvCurve][std::size_t(curveNo)]);
    PicPV[row].setBackColor(colours[plot::PvCurve][std::size_t(curveNo)]);
    for (int c = 0; c < ReportColumns; ++c)
        tableColumn(ReportColumn(c))[row].setCaption(cells[std::size_t(c)]);
    // The note and the headers belong to the whole table but are set with each filled row;
    // repeating it gives the same result.
    LblJudgeView.setVisible(judgementShown);
    if (!judgementShown)
        for (ReportColumn judgement : {Rating, JudgePercent, Verdict})
            LblTitle[tableTitle(judgement)].setCaption({});
}

void FrmReport::WaveClear()
{
    plot::guardedChart(program_, QStringLiteral("WaveClear"), [&] { chart_.drawFrame(PicWave.drawing()); });
}

void FrmReport::WaveDraw(int recordIndex, int curveNo)
{
    if (recordIndex < 0)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("WaveDraw"),
                      [&] { chart_.drawCurve(PicWave.drawing(), recordIndex, curveNo); });
}

} // namespace report
