// Report page 1: its load and captions.
#include "report/print/frm_print_report.h"

#include "history/data_view_page.h"
#include "platform/error_box.h"
#include "platform/sys/event_pump.h"
#include "program.h"
#include "report/preview_columns.h"
#include "report/print/sheet_look.h"
#include "shell/main_window.h"
#include "shell/program_identity.h"

namespace report::print {

using namespace platform::ui;

namespace texts {
// The ten customer fields take 342 to 351 and so end just before the history's own numbers at 352.
constexpr int CustomerFrame = 341, FirstCustomerField = 342; // LblRepoMess k: 342 + k
constexpr int HistoryFrame = 352, FirstHistoryField = 353;   // LblRepoMess 10 + k: 353 + k
// The table's headers, in the order of the columns.
constexpr std::array<int, ReportColumns> ColumnTitles{405, 406, 407, 363, 364, 365, 366, 368, 369, 370,
                                                     373, 374, 377, 378, 379, 507, 706, 707, 172};
constexpr int JudgementNote = 127, ReportTitle = 504;
constexpr int Stamps[] = {380, 381};
constexpr int Memo = 382;
constexpr int ViewNames[] = {505, 506, 508}; // one per view tab of the data-view page
} // namespace texts

namespace {
constexpr int PictureWidth = 2560, PictureHeight = 1920;
constexpr int ClearedFields = 12; // the totals and the memo are left to the fill
} // namespace

// Sets the captions, empties the boxes and the chart and lays out the table before DataView runs,
// so that nothing the fill puts on the page is wiped again by the load.
void FrmPrintReport::Form_Load()
{
    LanguageInitial();
    platform::guarded(program_.dialogs(), shell::ProgramTitle, [&] {
        PicBoxWidth = PictureWidth;
        PicBoxHeight = PictureHeight;
        for (int i = 0; i < ClearedFields; ++i)
            LblData[i].setCaption({});
        for (int i = 0; i < 4; ++i) {
            // Each box goes back to empty and to its full size, so no earlier picture or size
            // carries over into the fill.
            ImgPic[i].setPicture(QPixmap());
            ImgPic[i].setWidth(PicBoxWidth);
            ImgPic[i].setHeight(PicBoxHeight);
        }
        PicWave.drawing().Cls();
        layOutSheetTable(table_, program_.history.MeasLayoutA, TableLeft, TableTop);
        DataView();
        // Set after the fill and for every row, filled or not: without P-V curves their colour
        // boxes and legend entry would refer to nothing on the chart.
        const bool pv = pvCurvesShown(program_);
        LblLineTitle[1].setVisible(pv);
        for (int k = 0; k < SheetRows; ++k)
            PicPV[k].setVisible(pv);
        copyLogo();
        platform::sys::pumpEvents();
    });
}

void FrmPrintReport::LanguageInitial()
{
    platform::guarded(program_.dialogs(), shell::ProgramTitle, [&] {
        const auto text = [this](int n) { return program_.langText(n); };
        FraData.setCaption(text(texts::CustomerFrame));
        for (int k = 0; k < 10; ++k)
            LblRepoMess[k].setCaption(text(texts::FirstCustomerField + k));
        FraJob.setCaption(text(texts::HistoryFrame));
        for (int k = 0; k < 6; ++k)
            LblRepoMess[10 + k].setCaption(text(texts::FirstHistoryField + k));
        // ColumnTitles is read in the order of ReportColumn, but the header's element comes from
        // tableTitle because LblTitle has no element 12. Using c itself as the element would go
        // wrong from there on. A new column needs its text number at the same position in
        // ColumnTitles.
        for (int c = 0; c < ReportColumns; ++c)
            LblTitle[tableTitle(ReportColumn(c))].setCaption(text(texts::ColumnTitles[std::size_t(c)]));
        LblJudgeView.setCaption(text(texts::JudgementNote));
        LblReportTitle.setCaption(text(texts::ReportTitle));
        for (int k = 0; k < 2; ++k)
            LblStamp[k].setCaption(text(texts::Stamps[k]));
        LblMemo.setCaption(text(texts::Memo));
        // The caption names the view open on the data-view page at load time; tab 2, for example,
        // gives text 508. A tab outside the three names leaves LblMeasType as it was.
        const int view = program_.windows.FrmMain->dataViewPage().SSTab3.Tab();
        if (view >= 0 && view < int(std::size(texts::ViewNames)))
            LblMeasType.setCaption(text(texts::ViewNames[view]));
    });
}

// Another frame added to this page needs its line here too, or it keeps its own background.
void FrmPrintReport::whitenFrames()
{
    FraData.setBackColor(SheetWhite);
    FraJob.setBackColor(SheetWhite);
}

} // namespace report::print
