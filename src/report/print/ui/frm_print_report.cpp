// Report page 1: its load and captions.
#include "report/print/ui/frm_print_report.h"

#include "platform/error_box.h"
#include "report/print/sheet_look.h"
#include "services/core/program_identity.h"
#include "text/core/text_numbers.h"

namespace report::print {

using namespace platform::ui;

namespace {
constexpr int PictureWidth = 2560, PictureHeight = 1920;
constexpr int ClearedFields = 12; // the totals and the memo are left to the fill
} // namespace

void FrmPrintReport::Form_Load()
{
    LanguageInitial();
    platform::guarded(basics_.dialogs(), services::ProgramTitle, [&] {
        PicBoxWidth = PictureWidth;
        PicBoxHeight = PictureHeight;
        for (int i = 0; i < ClearedFields; ++i)
            LblData[i].setCaption({});
        for (int i = 0; i < 4; ++i) {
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
        for (int k = 0; k < 10; ++k)
            LblRepoMess[k].setCaption(text(texts::PrintFirstCustomerField + k));
        FraJob.setCaption(text(texts::PrintHistoryFrame));
        for (int k = 0; k < 6; ++k)
            LblRepoMess[10 + k].setCaption(text(texts::PrintFirstHistoryField + k));
        captionTable();
        for (int k = 0; k < 2; ++k)
            LblStamp[k].setCaption(text(texts::Stamps[k]));
        LblMemo.setCaption(text(texts::PrintMemo));
    });
}

QString FrmPrintReport::sheetName() const
{
    return LblReportTitle.Caption() + u' ' + basics_.langText(texts::Page1Word) + u'1';
}

void FrmPrintReport::whitenFrames()
{
    FraData.setBackColor(SheetWhite);
    FraJob.setBackColor(SheetWhite);
}

} // namespace report::print
