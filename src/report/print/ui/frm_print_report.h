#pragma once
// FrmPrintReport: page 1 of the printed report, A4 portrait.
#include "customers/core/customer_model.h"
#include "platform/ui/frame.h"
#include "platform/ui/line.h"
#include "platform/ui/scaled_pictures.h"
#include "platform/ui/shape.h"
#include "report/print/ui/table_sheet_window.h"

#include <cstdint>

namespace report::print {

class FrmPrintReport : public TableSheet {
public:
    explicit FrmPrintReport(services::ProgramBasics& basics);

    platform::ui::Frame FraData{*this};
    platform::ui::Frame FraJob{*this};
    platform::ui::Line Line3{FraJob};
    platform::ui::Line Line4{FraJob};
    Labels LblRepoMess, LblData; // both indexed by ReportField
    Labels LblStamp, Label1; // stamp box headings, stamp boxes
    platform::ui::ControlArray<platform::ui::Image> ImgPic;
    platform::ui::Shape Shape2{*this}; // the memo box
    platform::ui::Label LblMemo{*this};
    platform::ui::Label LblPage{*this};

    // Set by the load: twips of a site-picture box.
    std::int32_t PicBoxWidth = 0, PicBoxHeight = 0;

    void LanguageInitial();
    void fill(const SheetInputs& inputs) override;
    QString sheetName() const override;

protected:
    void Form_Load() override;
    void whitenFrames() override;
    platform::ui::Label* pageLabel() override { return &LblPage; }

private:
    void designHeading();
    void designBlocks();
    void showCustomer(const customers::UserRecord& customer);
    void showHistory(const customers::WorkHistory& work, const TotalCaptions& totals);
    void showSitePictures(const customers::WorkHistory& work);

    platform::ui::ScaledPictures sitePictures_;
};

} // namespace report::print
