#pragma once
// A printed sheet with the chart of the listed records above their 20-row table: report page 1
// and the curve sheet. The sheets differ in where these stand and in what else they carry.
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "report/print/ui/page_window.h"
#include "report/print/sheet_table.h"

#include <QPoint>
#include <QRect>

namespace report::print {

// Where a sheet's title, instrument line, chart, judgement note and table stand at design, in
// twips of the window.
struct TableSheetDesign {
    QRect title;
    QRect instruments;
    QRect chart;
    QPoint judgementNote;
    QPoint table;       // the header row's left end
    QPoint parked;      // where the columns only set A prints wait, hidden in set B
    int legendLeft;     // the P-V swatches; the I-V ones right of them
};

class TableSheet : public PageWindow {
public:
    using Labels = platform::ui::ControlArray<platform::ui::Label>;

    platform::ui::Label LblReportTitle{*this};
    platform::ui::Label LblMeasMachine{*this};
    platform::ui::PictureBox PicWave{*this};
    platform::ui::Label LblMeasType{PicWave};
    platform::ui::Label LblJudgeView{*this};
    // The table: headers (no element 12), one array of 20 cells per column, the legend.
    Labels LblTitle;
    Labels LblDate, LblTime, LblCode, LblPoint, LblPm, LblVoc, LblIsc, LblCellT, LblOutT, LblE, LblDust, LblDeg,
        LblCapa, LblDataMeas, LblDataJudge, LblFF, LblVpm, LblIpm, LblOhm;
    platform::ui::ControlArray<platform::ui::PictureBox> PicIV, PicPV;
    Labels LblLineTitle; // indexed by LegendHeading
    // Shown when the combined record gives way to 20 measurements: its curve's swatch pair in the
    // legend's column, above the headings, and the note that its row is left out.
    platform::ui::PictureBox PicCombinedPV{*this}, PicCombinedIV{*this};
    platform::ui::Label LblCombinedNote{*this};

    const SheetTable& table() const { return table_; }

protected:
    TableSheet(services::ProgramBasics& basics, PageSetup setup, const TableSheetDesign& design);

    // The headers, the judgement note and the title from the language.
    void captionTable();
    // The end of both sheets' load: the chart cleared and one pump of events.
    void loadChart();
    // The table laid out in the records' column set, the rows and the instrument line of the
    // first 20 marked records, the curves of them all, the name of the view they show, the P-V
    // legend and the logo.
    void fillTableAndChart(const SheetInputs& inputs);

private:
    // The P-V swatches and their heading only when the data view shows P-V curves.
    void showPvLegend(bool pvCurves);
    void designCombinedNote();
    void showCombinedNote(const SheetInputs& inputs, bool leftOut);

    TableSheetDesign design_;
    SheetTable table_;
};

} // namespace report::print
