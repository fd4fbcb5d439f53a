// Report page 1: load, captions and fill.
#include "report/print/ui/frm_print_report.h"

#include "customers/core/memo_box.h"
#include "platform/error_box.h"
#include "report/core/report_sources.h"
#include "report/report_pictures.h"
#include "services/core/program_identity.h"
#include "text/core/text_numbers.h"

namespace report::print {

using namespace platform::ui;

namespace {
// A 4:3 box. The load narrows the picture boxes to this from the 2565 twips of the design.
constexpr int PictureWidth = 2560, PictureHeight = 1920;
// The load clears the indices below this one, so it relies on the totals and the memo coming last
// in ReportField.
constexpr int ClearedFields = TotalPm; // totals and memo are left to the fill
// Decoded for the printer's 300 dots an inch.
constexpr qreal PrintPixelRatio = 300.0 / 96;
} // namespace

void FrmPrintReport::Form_Load()
{
    // Has a guard of its own, so an error among the captions does not keep the fields and pictures
    // from being cleared.
    LanguageInitial();
    platform::guarded(basics_.dialogs(), services::ProgramTitle, [&] {
        // Set before the loop below and before any fill: both take the box size from these
        // members, which start at 0.
        PicBoxWidth = PictureWidth;
        PicBoxHeight = PictureHeight;
        for (int i = 0; i < ClearedFields; ++i)
            LblData[i].setCaption({});
        for (int i = 0; i < customers::PictureSlots; ++i) {
            ImgPic[i].setPicture(QPixmap());
            ImgPic[i].setWidth(PicBoxWidth);
            ImgPic[i].setHeight(PicBoxHeight);
        }
        loadChart();
    });
}

void FrmPrintReport::LanguageInitial()
{
    platform::guarded(basics_.dialogs(), services::ProgramTitle, [&] {
        const auto text = [this](int n) { return basics_.langText(n); };
        FraData.setCaption(text(texts::PrintCustomerFrame));
        // Text numbers run on from the first in the order of the fields, so a field moved in
        // ReportField needs its text moved too.
        for (int k = 0; k < CustomerFields; ++k)
            LblRepoMess[k].setCaption(text(texts::PrintFirstCustomerField + k));
        FraJob.setCaption(text(texts::PrintHistoryFrame));
        // The six history names follow the same rule from HistoryDate on: k = 5 names the memo.
        for (int k = 0; k < 6; ++k)
            LblRepoMess[HistoryDate + k].setCaption(text(texts::PrintFirstHistoryField + k));
        captionTable();
        for (int k = 0; k < 2; ++k)
            LblStamp[k].setCaption(text(texts::Stamps[k]));
        LblMemo.setCaption(text(texts::PrintMemo));
    });
}

QString FrmPrintReport::sheetName() const
{
    // The number follows the word without a space: title "Report" and word "Page" give "Report
    // Page1".
    return LblReportTitle.Caption() + u' ' + basics_.langText(texts::Page1Word) + u'1';
}

void FrmPrintReport::whitenFrames()
{
    FraData.setBackColor(SheetWhite);
    FraJob.setBackColor(SheetWhite);
}

void FrmPrintReport::fill(const SheetInputs& inputs)
{
    // One guard spans the four steps: an error skips those after it, and what was already filled
    // in stays.
    platform::guarded(basics_.dialogs(), services::ProgramTitle, [&] {
        showCustomer(inputs.customer);
        showHistory(inputs.history, inputs.totals);
        showSitePictures(inputs.history);
        fillTableAndChart(inputs);
    });
}

void FrmPrintReport::showCustomer(const customers::UserRecord& customer)
{
    const auto fields = customerFields(customer);
    for (int k = 0; k < CustomerFields; ++k)
        LblData[k].setCaption(fields[std::size_t(k)]);
}

// The totals come from the report and not from the history, so they are printed even when no
// history is chosen and the date and title are empty.
void FrmPrintReport::showHistory(const customers::WorkHistory& work, const TotalCaptions& totals)
{
    LblData[HistoryDate].setCaption(work.Date);
    LblData[HistoryTitle].setCaption(work.Title);
    LblData[TotalPm].setCaption(totals.pm);
    LblData[TotalVoc].setCaption(totals.voc);
    LblData[TotalIsc].setCaption(totals.isc);
    LblData[HistoryMemo].setCaption(customers::memoShown(work.Memo));
}

void FrmPrintReport::showSitePictures(const customers::WorkHistory& work)
{
    // At 1440 twips an inch, a box of 2560 by 1920 is about 533 by 400 dots on a 300-dot printer.
    for (int n = 0; n < customers::PictureSlots; ++n)
        showSitePicture(ImgPic[n], sitePictures_, work.Picture[std::size_t(n)], {PicBoxWidth, PicBoxHeight},
                        PrintPixelRatio);
}

} // namespace report::print
