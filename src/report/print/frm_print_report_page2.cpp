// The equipment sheet's load, its captions and its fill from the open customer's array layout.
#include "report/print/frm_print_report_page2.h"

#include "platform/error_box.h"
#include "program.h"

namespace report::print {

namespace texts {
constexpr int ArrayFrame = 391;
constexpr int CombinedPm = 392;
constexpr int OtherEquipmentFrame = 393;
constexpr int GroupFrame = 394;
constexpr int GroupMaker = 395;
constexpr int ModelColumn = 396;
constexpr int SeriesColumn = 397;
// This number lies outside the run of its neighbours, so LanguageInitial lists a group's captions
// one by one instead of counting up from a first number.
constexpr int ParallelColumn = 300;
constexpr int PmColumn = 398;
constexpr int VocColumn = 399;
constexpr int IscColumn = 400;
constexpr int PowerConditionerFrame = 401;
constexpr int PowerConditionerGroup = 402;
constexpr int PowerConditionerMaker = 403;
constexpr int PowerConditionerModel = 404;
constexpr int StringPm = 420;
constexpr int CorrectionFrame = 298; // it holds the Pm coefficient and the curve corrections
constexpr int PmTempCoef = 422;
constexpr int Alpha = 683;
constexpr int Beta = 684;
constexpr int Rs = 685;
constexpr int K = 686;
constexpr int ReportTitle = 504;
constexpr int PageWord = 412;
} // namespace texts

// Captions come first, then the equipment labels are emptied and filled. Clearing and filling both
// take their labels from arrayLayoutLabels, so they cover the same set. The logo comes last, when
// the title handed to copyLogo already has its caption.
void FrmPrintReportPage2::Form_Load()
{
    platform::guarded(program_.dialogs(), QStringLiteral("Form_Load"), [&] {
        LanguageInitial();
        customers::clearArrayLayout(arrayLayoutLabels());
        DataView();
        copyLogo(LblReportTitle);
    });
}

void FrmPrintReportPage2::LanguageInitial()
{
    platform::guarded(program_.dialogs(), QStringLiteral("LanguageInitial"), [&] {
        const auto text = [this](int n) { return program_.langText(n); };
        FraArray.setCaption(text(texts::ArrayFrame));
        LblRepoMess[0].setCaption(text(texts::CombinedPm));
        FraRepoExt.setCaption(text(texts::OtherEquipmentFrame));
        // Group g's captions are LblRepoMess 10g + 1 to 10g + 10.
        const int groupCaptions[] = {texts::GroupMaker, texts::ModelColumn, texts::SeriesColumn, texts::ParallelColumn,
                                     texts::PmColumn, texts::VocColumn, texts::IscColumn, texts::PowerConditionerGroup,
                                     texts::PowerConditionerMaker, texts::PowerConditionerModel};
        // Element 0 of LblRepoMess stands outside the groups, so group 0 has elements 1 to 10 and
        // group 1 has 11 to 20. The order of groupCaptions must match the design: k 0 is the
        // maker, 1 to 6 are the headings of the table, 7 to 9 belong to the power conditioner.
        for (int g = 0; g < customers::BlockCount; ++g) {
            // Two digits with a leading zero: group 0 is headed 01, and a group 9 would be headed
            // 10.
            FraGroup[g].setCaption(QStringLiteral("%1 ").arg(g + 1, 2, 10, QLatin1Char('0')) + text(texts::GroupFrame));
            for (int k = 0; k < 10; ++k)
                LblRepoMess[10 * g + 1 + k].setCaption(text(groupCaptions[k]));
            FraPowCon[g].setCaption(text(texts::PowerConditionerFrame));
            LblStringPm[g].setCaption(text(texts::StringPm));
            FraPmCorrect[g].setCaption(text(texts::CorrectionFrame));
            LblPmTempCorrectTitle[g].setCaption(text(texts::PmTempCoef));
            LblAlphaTitle[g].setCaption(text(texts::Alpha));
            LblBetaTitle[g].setCaption(text(texts::Beta));
            LblRsTitle[g].setCaption(text(texts::Rs));
            LblKTitle[g].setCaption(text(texts::K));
        }
        LblReportTitle.setCaption(text(texts::ReportTitle));
    });
}

// The preview passes its own labels to the same showArrayLayout, so a change in that function
// shows on the screen and on this sheet alike.
void FrmPrintReportPage2::DataView()
{
    platform::guarded(program_.dialogs(), QStringLiteral("DataView"),
                      [&] { customers::showArrayLayout(program_.customers.CurArray, arrayLayoutLabels()); });
}

// Built from the title's current caption, so it is complete only after LanguageInitial has run.
// With the title "Report" and the page word "Page" it gives "Report Page2".
QString FrmPrintReportPage2::sheetName() const
{
    return LblReportTitle.Caption() + u' ' + program_.langText(texts::PageWord) + u'2';
}

// The labels are matched by position, in the same order as in the preview's arrayLayoutLabels.
// From LblModuleMaker on they are all arrays of labels, so two of them swapped would still compile
// and put values into the wrong cells.
customers::ArrayLayoutLabels FrmPrintReportPage2::arrayLayoutLabels()
{
    return {LblCalcPmMax, LblExtData, LblModuleMaker, LblPowConNo, LblPowConMaker, LblPowConSerial,
            LblStringTotalPm, LblPmTemp, LblAlpha, LblBeta, LblRs, LblK,
            LblModuleCode, LblModuleCnt, LblModuleCntH, LblModulePm, LblModuleVoc, LblModuleIsc};
}

} // namespace report::print
