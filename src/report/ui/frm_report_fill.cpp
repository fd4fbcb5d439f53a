// The preview's customer, history and equipment.
#include "report/ui/frm_report.h"

#include "customers/core/memo_box.h"
#include "platform/error_box.h"
#include "program.h"
#include "report/report_pictures.h"

#include <QWidget>

namespace report {

using namespace platform::ui;

// Loads the whole preview from the program's current customer, history and equipment. The steps
// share one guard, named after this method.
void FrmReport::DataView()
{
    platform::guarded(program_.dialogs(), QStringLiteral("DataView"), [&] {
        // Has to come before showTable, which skips rows without a record and would leave the
        // previous load's texts in them.
        emptyTableRows();
        const int history = program_.dataView.history;
        showCustomer();
        showHistory(history);
        showEquipment();
        showTable();
    });
}

void FrmReport::showCustomer()
{
    const auto fields = customerFields(program_.customers.CurUser);
    for (int k = 0; k < CustomerFields; ++k)
        LblData[k].setCaption(fields[std::size_t(k)]);
}

// No valid history: its boxes stay empty.
void FrmReport::showHistory(int history)
{
    const customers::WorkHistory& work = chosenHistory(program_.customers, history);
    const customers::ContractorRec noContractors;
    const auto& contractors =
        historyChosen(history) ? program_.customers.ContractorList[std::size_t(history)] : noContractors;
    LblData[HistoryDate].setCaption(work.Date);
    LblData[HistoryTitle].setCaption(work.Title);
    LblData[HistoryMemo].setCaption(customers::memoShown(work.Memo));
    for (int n = 0; n < customers::ContractorRows; ++n) {
        LblCompanyName[n].setCaption(contractors.CompanyName[std::size_t(n)]);
        LblCompanyTel[n].setCaption(contractors.Tel[std::size_t(n)]);
        LblCompanyCharge[n].setCaption(contractors.Charge[std::size_t(n)]);
    }
    for (int n = 0; n < SitePictures; ++n)
        showSitePicture(n, work.Picture[std::size_t(n)]);
}

void FrmReport::showSitePicture(int slot, const QString& path)
{
    // The qualifier is needed: this method hides the free function of the same name. The screen's
    // pixel ratio goes along so the picture can be fitted to real pixels.
    report::showSitePicture(ImgPic[slot], pictures_, path, {PicBoxWidth, PicBoxHeight},
                            ImgPic[slot].widget()->devicePixelRatioF());
}

void FrmReport::showEquipment() { customers::showArrayLayout(program_.customers.CurArray, arrayLayoutLabels()); }

// The labels are matched to the members by position alone. Swapping two arrays of the same type
// would compile and put values into the wrong boxes.
customers::ArrayLayoutLabels FrmReport::arrayLayoutLabels()
{
    return {LblMeasPmMax, LblExtData, LblSrMaker, LblPowConNo, LblPowConMaker, LblPowConSerial, LblStringTotalPm,
            LblPmTemp, LblAlpha, LblBeta, LblRs, LblK, LblSerial, LblCnt, LblCntH, LblSrPm, LblSrVoc, LblSrIsc};
}

} // namespace report
