// The preview's captions from the loaded language.
#include "report/ui/frm_report.h"

#include "platform/error_box.h"
#include "program.h"
#include "report/core/preview_columns.h"
#include "text/core/text_numbers.h"

namespace report {

// Fills in the captions that don't depend on a record. The label arrays are indexed directly, so
// the constructor's design calls must have added their elements first. Running it again simply
// overwrites each caption.
void FrmReport::LanguageInitial()
{
    platform::guarded(program_.dialogs(), QStringLiteral("LanguageInitial"), [&] {
        const auto text = [this](int n) { return program_.langText(n); };
        setCaption(text(texts::ReportWindowTitle));
        Command1[StandardPrint].setCaption(text(texts::StandardPrint));
        Command1[DetailedPrint].setCaption(text(texts::DetailedPrint));

        // Each page is selected before its caption is set, because the caption call takes the page
        // number back from SSTab1.Tab().
        SSTab1.setTab(0);
        SSTab1.setTabCaption(SSTab1.Tab(), text(texts::SiteTab));
        FraData.setCaption(text(texts::ReportCustomerFrame));
        // The text numbers run on from the first field's, so the texts must stand in the same
        // order as the labels. The history and contractor loops below rely on the same rule.
        for (int k = 0; k < CustomerFields; ++k)
            LblRepoMess[k].setCaption(text(texts::ReportFirstCustomerField + k));
        FraJob.setCaption(text(texts::ReportHistoryFrame));
        for (int k = 0; k < 6; ++k)
            LblRepoMess[FirstHistoryName + k].setCaption(text(texts::ReportFirstHistoryField + k));
        FraMakers.setCaption(text(texts::ContractorFrame));
        for (int k = 0; k < 3; ++k)
            LblRepoMess[FirstContractorName + k].setCaption(text(texts::FirstContractorColumn + k));

        SSTab1.setTab(1);
        SSTab1.setTabCaption(SSTab1.Tab(), text(texts::TableTab));
        for (int c = 0; c < ReportColumns; ++c)
            LblTitle[tableTitle(ReportColumn(c))].setCaption(text(tableTitleText(ReportColumn(c))));

        SSTab1.setTab(2);
        SSTab1.setTabCaption(SSTab1.Tab(), text(texts::EquipmentTab));
        FraArray.setCaption(text(texts::ReportArrayFrame));
        LblRepoMess[ArrayPmMaxName].setCaption(text(texts::ArrayPmMax));
        FraRepoExt.setCaption(text(texts::ReportOtherEquipmentFrame));
        // The group number is padded to two digits: g = 0 gives "01 " and g = 9 gives "10 " before
        // the frame's text.
        for (int g = 0; g < Groups; ++g) {
            // The number heads the group, not its parts.
            FraStringSel[g].setCaption(QStringLiteral("%1 ").arg(g + 1, 2, 10, QLatin1Char('0')) +
                                       text(texts::ReportGroupFrame));
            FraGroup[g].setCaption(text(texts::GroupModuleFrame));
            // Each group owns ten consecutive labels: the maker first, then six column headings,
            // then three power conditioner names. designGroup adds them from 20 + 10 * g, so for g
            // = 2 they are 40, 41 to 46 and 47 to 49.
            const int names = FirstGroupName + 10 * g;
            LblRepoMess[names].setCaption(text(texts::ReportGroupMaker));
            for (int c = 0; c < 6; ++c)
                LblRepoMess[names + 1 + c].setCaption(text(texts::ReportGroupColumns[c]));
            FraPowConGroup[g].setCaption(text(texts::ReportPowerConditionerFrame));
            for (int k = 0; k < 3; ++k)
                LblRepoMess[names + 7 + k].setCaption(text(texts::ReportPowerConditionerFields[k]));
            LblStringPm[g].setCaption(text(texts::ReportStringPm));
            FraPmCorrect[g].setCaption(text(texts::GroupCoefficientFrame));
            LblPmTempCorrectTitle[g].setCaption(text(texts::ReportPmTempCoef));
            // c advances inside the loop body, so the order of the four title arrays must match
            // the order of texts::Coefficients.
            for (int c = 0; auto* titles : {&LblAlphaTitle, &LblBetaTitle, &LblRsTitle, &LblKTitle})
                (*titles)[g].setCaption(text(texts::Coefficients[c++]));
        }

        LblJudgeView.setCaption(text(texts::Judgement));
        LblReportTitle.setCaption(text(texts::ReportTitle));
        // Read now: the view the list showed.
        const int view = program_.dataView.view;
        // A view outside 0 to 2 matches nothing and leaves the label as it was.
        for (int tab = 0; tab < 3; ++tab)
            if (view == tab)
                LblMeasType.setCaption(text(texts::ViewNames[tab]));
        LblWaveTitle[IvTitle].setCaption(text(texts::IvColumn));
        LblWaveTitle[PvTitle].setCaption(text(texts::PvColumn));
        CmdBack.setCaption(text(texts::BackToMain));
        MnuPicDelete.setCaption(text(texts::MenuDelete));
        CmdWavePrint.setCaption(text(texts::CurveSheet));
        // The steps above left the third page selected; the preview should open on the first one.
        SSTab1.setTab(0);
        SSTab2.setTab(0);
    });
}

} // namespace report
