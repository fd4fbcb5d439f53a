// The preview's captions from the loaded language.
#include "report/frm_report.h"

#include "platform/error_box.h"
#include "program.h"
#include "report/preview_columns.h"

namespace report {

namespace texts {
constexpr int Title = 430;
constexpr int StandardPrint = 431, DetailedPrint = 432;
constexpr int SiteTab = 433, TableTab = 456, EquipmentTab = 476;
constexpr int CustomerFrame = 434, FirstCustomerField = 435; // LblRepoMess k: 435 + k
constexpr int HistoryFrame = 445, FirstHistoryField = 446;   // LblRepoMess 10 + k: 446 + k
constexpr int ContractorFrame = 452, FirstContractorColumn = 453;
constexpr int ArrayFrame = 477, ArrayPmMax = 478, OtherEquipmentFrame = 479;
constexpr int GroupFrame = 480, GroupMaker = 481;
// Spelt out, not counted up from a first number, because parallel has a number outside the run.
// The order is that of the columns designGroup creates.
constexpr int GroupColumns[] = {482, 483, 300, 484, 485, 486}; // model, series, parallel, Pm, Voc, Isc
constexpr int PowerConditionerFrame = 487;
constexpr int PowerConditionerFields[] = {488, 489, 490}; // group, maker, model
constexpr int StringPm = 501, PmTempCoef = 503;
// The frames of a group as the array-layout window names them: its modules and its coefficients.
constexpr int ModulesFrame = 281, CoefficientsFrame = 298;
constexpr int Coefficients[] = {683, 684, 685, 686}; // alpha, beta, Rs, K
constexpr int JudgementNote = 127, ReportTitle = 504;
// The position in this list is the view number, so the order must follow the tabs.
constexpr int ViewNames[] = {505, 506, 508}; // one per view tab of the data-view page
constexpr int IvColumn = 703, PvColumn = 704;
constexpr int Back = 678, DeleteLogo = 724, CurveSheet = 509;
} // namespace texts

// Writes the captions by index into the controls that the constructor has created. The label
// indices here must agree with those given out in the design methods, as nothing else ties a text
// to its label.
void FrmReport::LanguageInitial()
{
    platform::guarded(program_.dialogs(), QStringLiteral("LanguageInitial"), [&] {
        const auto text = [this](int n) { return program_.langText(n); };
        setCaption(text(texts::Title));
        Command1[0].setCaption(text(texts::StandardPrint));
        Command1[1].setCaption(text(texts::DetailedPrint));

        // Each tab is made current before its caption is set, since the caption call takes its
        // index from Tab().
        SSTab1.setTab(0);
        SSTab1.setTabCaption(SSTab1.Tab(), text(texts::SiteTab));
        FraData.setCaption(text(texts::CustomerFrame));
        // Labels 0 to 9 take texts 435 to 444.
        for (int k = 0; k < CustomerFields; ++k)
            LblRepoMess[k].setCaption(text(texts::FirstCustomerField + k));
        FraJob.setCaption(text(texts::HistoryFrame));
        // Labels 10 to 15 take texts 446 to 451; 445 is the frame's own, so the two runs of
        // numbers are not one.
        for (int k = 0; k < 6; ++k)
            LblRepoMess[10 + k].setCaption(text(texts::FirstHistoryField + k));
        FraMakers.setCaption(text(texts::ContractorFrame));
        // Labels 16 to 18 head the contractor columns, with texts 453 to 455.
        for (int k = 0; k < 3; ++k)
            LblRepoMess[16 + k].setCaption(text(texts::FirstContractorColumn + k));

        SSTab1.setTab(1);
        SSTab1.setTabCaption(SSTab1.Tab(), text(texts::TableTab));
        // The label index skips 12 but the text lookup does not: Rating is column 12, goes to
        // label 13 and still takes the title at position 12.
        for (int c = 0; c < ReportColumns; ++c)
            LblTitle[tableTitle(ReportColumn(c))].setCaption(text(tableTitleText(ReportColumn(c))));

        SSTab1.setTab(2);
        SSTab1.setTabCaption(SSTab1.Tab(), text(texts::EquipmentTab));
        FraArray.setCaption(text(texts::ArrayFrame));
        LblRepoMess[19].setCaption(text(texts::ArrayPmMax));
        FraRepoExt.setCaption(text(texts::OtherEquipmentFrame));
        // Each group owns ten labels from 20 + 10 * g: the maker, six column heads and three power
        // conditioner heads. Group 2 has 40, then 41 to 46, then 47 to 49.
        for (int g = 0; g < Groups; ++g) {
            // The group's number heads the whole group; its parts are named by what they hold.
            FraStringSel[g].setCaption(QStringLiteral("%1 ").arg(g + 1, 2, 10, QLatin1Char('0')) +
                                       text(texts::GroupFrame));
            FraGroup[g].setCaption(text(texts::ModulesFrame));
            LblRepoMess[20 + 10 * g].setCaption(text(texts::GroupMaker));
            for (int c = 0; c < 6; ++c)
                LblRepoMess[21 + 10 * g + c].setCaption(text(texts::GroupColumns[c]));
            FraPowConGroup[g].setCaption(text(texts::PowerConditionerFrame));
            for (int k = 0; k < 3; ++k)
                LblRepoMess[27 + 10 * g + k].setCaption(text(texts::PowerConditionerFields[k]));
            LblStringPm[g].setCaption(text(texts::StringPm));
            FraPmCorrect[g].setCaption(text(texts::CoefficientsFrame));
            LblPmTempCorrectTitle[g].setCaption(text(texts::PmTempCoef));
            LblAlphaTitle[g].setCaption(text(texts::Coefficients[0]));
            LblBetaTitle[g].setCaption(text(texts::Coefficients[1]));
            LblRsTitle[g].setCaption(text(texts::Coefficients[2]));
            LblKTitle[g].setCaption(text(texts::Coefficients[3]));
        }

        LblJudgeView.setCaption(text(texts::JudgementNote));
        LblReportTitle.setCaption(text(texts::ReportTitle));
        // The view tab is read as it stands now: the preview shows the variant the list showed.
        const int view = program_.dataView.view;
        // A view outside 0 to 2 matches no tab and leaves the caption as it was.
        for (int tab = 0; tab < 3; ++tab)
            if (view == tab)
                LblMeasType.setCaption(text(texts::ViewNames[tab]));
        LblWaveTitle[0].setCaption(text(texts::IvColumn));
        LblWaveTitle[1].setCaption(text(texts::PvColumn));
        CmdBack.setCaption(text(texts::Back));
        MnuPicDelete.setCaption(text(texts::DeleteLogo));
        CmdWavePrint.setCaption(text(texts::CurveSheet));
        // The loop above left the last tab current; the window is to open on the first page of
        // both tab controls.
        SSTab1.setTab(0);
        SSTab2.setTab(0);
    });
}

} // namespace report
