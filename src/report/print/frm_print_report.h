#pragma once
// FrmPrintReport: page 1 of the printed report, A4 portrait. The customer and the construction
// history with the report's totals, two stamp boxes, four site pictures, the curves of the marked
// records and their 20-row table in the history's column set.
#include "customers/customer_model.h"
#include "platform/ui/frame.h"
#include "platform/ui/line.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/scaled_pictures.h"
#include "platform/ui/shape.h"
#include "report/print/page_chart.h"
#include "report/print/page_window.h"
#include "report/print/sheet_table.h"

#include <cstdint>

namespace report::print {

class FrmPrintReport : public PageWindow {
public:
    explicit FrmPrintReport(Program& program);

    using Labels = platform::ui::ControlArray<platform::ui::Label>;
    // The table's top left corner.
    static constexpr int TableLeft = 510, TableTop = 11460;

    platform::ui::Label LblReportTitle{*this};
    platform::ui::Label LblMeasMachine{*this};
    // LblRepoMess and LblData 0-9 the customer, 10-15 the construction history (12-14 the totals).
    platform::ui::Frame FraData{*this};
    platform::ui::Frame FraJob{*this};
    platform::ui::Line Line3{FraJob};
    platform::ui::Line Line4{FraJob};
    Labels LblRepoMess, LblData;
    Labels LblStamp, Label1; // the stamp boxes' headings and the boxes
    platform::ui::ControlArray<platform::ui::Image> ImgPic;
    platform::ui::Shape Shape2{*this}; // the memo box
    platform::ui::Label LblMemo{*this};
    platform::ui::PictureBox PicWave{*this};
    platform::ui::Label LblMeasType{PicWave};
    platform::ui::Label LblJudgeView{*this};
    // The table: headers (no element 12), one array of 20 cells per column, the legend.
    Labels LblTitle;
    Labels LblDate, LblTime, LblCode, LblPoint, LblPm, LblVoc, LblIsc, LblCellT, LblOutT, LblE, LblDust, LblDeg,
        LblCapa, LblDataMeas, LblDataJudge, LblFF, LblVpm, LblIpm, LblOhm;
    platform::ui::ControlArray<platform::ui::PictureBox> PicIV, PicPV;
    Labels LblLineTitle;
    platform::ui::Label LblPage{*this};

    // Form variables, set by the load: twips of a site-picture box.
    std::int32_t PicBoxWidth = 0, PicBoxHeight = 0;

    const SheetTable& table() const { return table_; }
    void LanguageInitial();
    void DataView() override;
    void WaveClear() { chart_.WaveClear(); }
    void WaveDraw(int recordIndex, int curveNo) { chart_.WaveDraw(recordIndex, curveNo); }

protected:
    void Form_Load() override;
    void whitenFrames() override;
    platform::ui::Label* pageLabel() override { return &LblPage; }

private:
    void designHeading();
    void designBlocks();
    void designChart();
    // Steps of the fill.
    void showCustomer();
    void showTotals();
    void showSitePictures(const customers::WorkHistory& work);

    SheetTable table_;
    PageChart chart_;
    platform::ui::ScaledPictures sitePictures_;
};

} // namespace report::print
