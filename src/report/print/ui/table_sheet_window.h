#pragma once
// A printed sheet with a chart above a 20-row table.
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "report/core/report_row.h"
#include "report/print/ui/page_window.h"

#include <QPoint>
#include <QRect>
#include <array>

namespace report::print {

inline constexpr int SheetRows = 20;
inline constexpr int SheetRowHeight = 195;
// Headings over the swatch columns.
enum LegendHeading : int { IvHeading = 0, PvHeading = 1 };

// The sheet's table, by column.
struct SheetTable {
    using Labels = platform::ui::ControlArray<platform::ui::Label>;
    using Swatches = platform::ui::ControlArray<platform::ui::PictureBox>;
    Labels& LblTitle; // no element 12
    std::array<Labels*, ReportColumns> cells; // by column
    Swatches& PicIV;
    Swatches& PicPV;
    Labels& LblLineTitle; // indexed by LegendHeading

    Labels& column(ReportColumn c) const { return *cells[std::size_t(c)]; }
};

// Twips of the window.
struct TableSheetDesign {
    QRect title;
    QRect instruments;
    QRect chart;
    QPoint judgementNote;
    QPoint table;       // the header row's left end
    QPoint parked;      // set A's own columns, hidden in set B
    int legendLeft;     // P-V swatches; I-V ones right of them
};

class TableSheet : public PageWindow {
public:
    using Labels = platform::ui::ControlArray<platform::ui::Label>;

    platform::ui::Label LblReportTitle{*this};
    platform::ui::Label LblMeasMachine{*this};
    platform::ui::PictureBox PicWave{*this};
    platform::ui::Label LblMeasType{PicWave};
    platform::ui::Label LblJudgeView{*this};
    // Headers have no element 12.
    Labels LblTitle;
    Labels LblDate, LblTime, LblCode, LblPoint, LblPm, LblVoc, LblIsc, LblCellT, LblOutT, LblE, LblDust, LblDeg,
        LblCapa, LblDataMeas, LblDataJudge, LblFF, LblVpm, LblIpm, LblOhm;
    platform::ui::ControlArray<platform::ui::PictureBox> PicIV, PicPV;
    Labels LblLineTitle; // indexed by LegendHeading
    // Shown when the combined record gives way to 20 measurements:
    // its swatches above the legend and a note its row is left out.
    platform::ui::PictureBox PicCombinedPV{*this}, PicCombinedIV{*this};
    platform::ui::Label LblCombinedNote{*this};

    const SheetTable& table() const { return table_; }

protected:
    TableSheet(services::ProgramBasics& basics, PageSetup setup, const TableSheetDesign& design);

    void captionTable();
    // Clears the chart and pumps events once.
    void loadChart();
    // Rows of the first 20 records; curves of all.
    void fillTableAndChart(const SheetInputs& inputs);

private:
    void showPvLegend(bool pvCurves);
    void designCombinedNote();
    void showCombinedNote(const SheetInputs& inputs, bool leftOut);

    TableSheetDesign design_;
    SheetTable table_;
};

} // namespace report::print
