// The preview's fill: the customer, the construction history chosen on the data-view page with
// its contractors and site pictures, and the installed equipment, each shown as stored.
#include "report/frm_report.h"

#include "customers/picture_fit.h"
#include "history/data_view_page.h"
#include "platform/error_box.h"
#include "program.h"
#include "shell/file_helpers.h"
#include "shell/main_window.h"

#include <QWidget>

namespace report {

using namespace platform::ui;

void FrmReport::DataView()
{
    platform::guarded(program_.dialogs(), QStringLiteral("DataView"), [&] {
        emptyTableRows();
        const int history = program_.windows.FrmMain->dataViewPage().CmbHistorySel[0].ListIndex();
        showCustomer();
        showHistory(history);
        showEquipment();
        showTable();
    });
}

void FrmReport::showCustomer()
{
    const customers::UserRecord& user = program_.customers.CurUser;
    const QString* fields[] = {&user.ManageNo, &user.Name,    &user.Kana, &user.SiteName, &user.PostCode,
                               &user.Address,  &user.Tel1,    &user.Tel2, &user.Mail,     &user.RegDate};
    for (int k = 0; k < CustomerFields; ++k)
        LblData[k].setCaption(*fields[k]);
}

// No history chosen, or one outside the list, leaves its boxes empty: the rest is still shown.
void FrmReport::showHistory(int history)
{
    const bool chosen = history >= 0 && history < customers::HistorySlots;
    const customers::WorkHistory none;
    const customers::ContractorRec noContractors;
    const auto& work = chosen ? program_.customers.WorkHistoryList[std::size_t(history)] : none;
    const auto& contractors = chosen ? program_.customers.ContractorList[std::size_t(history)] : noContractors;
    LblData[10].setCaption(work.Date);
    LblData[11].setCaption(work.Title);
    LblData[15].setCaption(work.Memo);
    for (int n = 0; n < customers::ContractorRows; ++n) {
        LblCompanyName[n].setCaption(contractors.CompanyName[std::size_t(n)]);
        LblCompanyTel[n].setCaption(contractors.Tel[std::size_t(n)]);
        LblCompanyCharge[n].setCaption(contractors.Charge[std::size_t(n)]);
    }
    for (int n = 0; n < SitePictures; ++n)
        showSitePicture(n, work.Picture[std::size_t(n)]);
}

// Reduced to fit its box from the top left corner, never enlarged, and decoded at that size. A
// file that is missing or no picture leaves the box empty.
void FrmReport::showSitePicture(int slot, const QString& path)
{
    Image& box = ImgPic[slot];
    box.setVisible(false);
    box.setWidth(PicBoxWidth);
    box.setHeight(PicBoxHeight);
    box.setPicture(QPixmap());
    const QSize natural = path.isEmpty() || shell::FileCheck(path).isEmpty() ? QSize() : ScaledPictures::naturalSize(path);
    if (natural.isValid() && !natural.isEmpty()) {
        const QSize shown = customers::fittedSize({pixelsToTwips(natural.width()), pixelsToTwips(natural.height())},
                                                  {PicBoxWidth, PicBoxHeight});
        const QPixmap picture =
            sitePictures_.picture(path, {std::max(1, twipsToPixels(shown.width())), std::max(1, twipsToPixels(shown.height()))},
                                  box.widget()->devicePixelRatioF());
        if (!picture.isNull()) {
            box.setStretch(true);
            box.setPicture(picture);
            box.setWidth(shown.width());
            box.setHeight(shown.height());
        }
    }
    box.setVisible(true);
}

void FrmReport::showEquipment() { customers::showArrayLayout(program_.customers.CurArray, arrayLayoutLabels()); }

customers::ArrayLayoutLabels FrmReport::arrayLayoutLabels()
{
    return {LblMeasPmMax, LblExtData, LblSrMaker, LblPowConNo, LblPowConMaker, LblPowConSerial, LblStringTotalPm,
            LblPmTemp, LblAlpha, LblBeta, LblRs, LblK, LblSerial, LblCnt, LblCntH, LblSrPm, LblSrVoc, LblSrIsc};
}

} // namespace report
