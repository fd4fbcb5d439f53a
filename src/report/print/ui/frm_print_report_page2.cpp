// The equipment sheet's load, captions and fill.
#include "report/print/ui/frm_print_report_page2.h"

#include "platform/error_box.h"
#include "text/core/text_numbers.h"

namespace report::print {

// Captions go on first, then the equipment cells are cleared, so a freshly loaded sheet has its
// headings before fill supplies any values. LanguageInitial also runs under a guard of its own,
// with its own name as title.
void FrmPrintReportPage2::Form_Load()
{
    platform::guarded(basics_.dialogs(), QStringLiteral("Form_Load"), [&] {
        LanguageInitial();
        customers::clearArrayLayout(arrayLayoutLabels());
    });
}

// Indexes label elements but adds none, so the constructor's design steps must already have
// created every element named here.
void FrmPrintReportPage2::LanguageInitial()
{
    platform::guarded(basics_.dialogs(), QStringLiteral("LanguageInitial"), [&] {
        const auto text = [this](int n) { return basics_.langText(n); };
        FraArray.setCaption(text(texts::PrintArrayFrame));
        LblRepoMess[CombinedPmName].setCaption(text(texts::CombinedPm));
        FraRepoExt.setCaption(text(texts::PrintOtherEquipmentFrame));
        // Group g's: LblRepoMess 10g + FirstGroupName on.
        const int groupCaptions[] = {texts::PrintGroupMaker, texts::ModelColumn, texts::SeriesColumn, texts::InParallel,
                                     texts::PmColumn, texts::VocColumn, texts::IscColumn,
                                     texts::PrintPowerConditionerGroup, texts::PrintPowerConditionerMaker,
                                     texts::PrintPowerConditionerModel};
        for (int g = 0; g < customers::BlockCount; ++g) {
            // The number is zero-filled to two digits: g = 0 gives "01 " and g = 9 gives "10 ".
            FraGroup[g].setCaption(QStringLiteral("%1 ").arg(g + 1, 2, 10, QLatin1Char('0'))
                                   + text(texts::PrintGroupFrame));
            // With g = 2 and k = 3 this is element 24, the InParallel heading. A group's last
            // element is 10g + 10 and the next group starts at 10g + 11, so no two share one. The
            // order of groupCaptions must match the order in which the design numbers the labels.
            for (int k = 0; k < 10; ++k)
                LblRepoMess[10 * g + FirstGroupName + k].setCaption(text(groupCaptions[k]));
            FraPowCon[g].setCaption(text(texts::PrintPowerConditionerFrame));
            LblStringPm[g].setCaption(text(texts::PrintStringPm));
            FraPmCorrect[g].setCaption(text(texts::GroupCoefficientFrame));
            LblPmTempCorrectTitle[g].setCaption(text(texts::PrintPmTempCoef));
            LblAlphaTitle[g].setCaption(text(texts::Alpha));
            LblBetaTitle[g].setCaption(text(texts::Beta));
            LblRsTitle[g].setCaption(text(texts::Rs));
            LblKTitle[g].setCaption(text(texts::K));
        }
        LblReportTitle.setCaption(text(texts::ReportTitle));
    });
}

void FrmPrintReportPage2::fill(const SheetInputs& inputs)
{
    platform::guarded(basics_.dialogs(), QStringLiteral("DataView"), [&] {
        customers::showArrayLayout(inputs.equipment, arrayLayoutLabels());
        // The logo gets the room to the right of the title, so the title needs its caption before
        // this.
        showLogo(inputs.logo, LblReportTitle);
    });
}

QString FrmPrintReportPage2::sheetName() const
{
    // Built from the label's current caption, so LanguageInitial must have run for the job name to
    // be in the user's language.
    return LblReportTitle.Caption() + u' ' + basics_.langText(texts::Page2Word) + u'2';
}

customers::ArrayLayoutLabels FrmPrintReportPage2::arrayLayoutLabels()
{
    // Filled by position. Apart from the first two, all are arrays of labels, so two swapped names
    // would still compile and put values in the wrong cells.
    return {LblCalcPmMax, LblExtData, LblModuleMaker, LblPowConNo, LblPowConMaker, LblPowConSerial,
            LblStringTotalPm, LblPmTemp, LblAlpha, LblBeta, LblRs, LblK,
            LblModuleCode, LblModuleCnt, LblModuleCntH, LblModulePm, LblModuleVoc, LblModuleIsc};
}

} // namespace report::print
