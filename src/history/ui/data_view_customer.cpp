// Data-view page: reset, customer and history choice.
#include "history/ui/data_view_page.h"

#include "history/history_commands.h"
#include "customers/customer_files.h"
#include "history/core/history_folder.h"
#include "platform/error_box.h"
#include "program.h"
#include "text/core/text_numbers.h"

namespace history {

using namespace platform::ui;

void DataViewPage::DataViewDisplayInitial()
{
    platform::guarded(program_.dialogs(), QStringLiteral("DataViewDisplayInitial"), [&] {
        customerChoice_->fill(program_.customers.UserList);
        SSTab1.setTab(0);
        customers::clearArrayLayout(arrayLayoutLabels());
        LblSiteName[PageChoice].setCaption(QString());
        CmbHistorySel[PageChoice].Clear();
        // -1 stands for no current measurement.
        program_.history.MeasCur = -1;
    });
}

// Emptied: no later tick, edit or delete may reach the
// old customer's history.
void DataViewPage::customerChosen()
{
    // Must follow the change of customer, as it reads the layout from customers.CurArray.
    showArrayLayout();
    program_.history.MeasCur = -1;
    loadHistoryFolder(QString());
}

customers::ArrayLayoutLabels DataViewPage::arrayLayoutLabels()
{
    // Matched by position, so the order must follow the declaration of ArrayLayoutLabels; two
    // labels swapped here would still compile and show each other's values.
    return {LblMeasModuleData, LblExtData, LblModMaker, LblPowConNo, LblPowConMaker, LblPowConSerial, LblStringTotalPm,
            LblPmTemp, LblAlpha, LblBeta, LblRs, LblK, LblModCode, LblModCnt, LblModCntH, LblModPm, LblModVoc, LblModIsc};
}

void DataViewPage::showArrayLayout()
{
    const customers::ArrayLayout& layout = program_.customers.CurArray;
    customers::showArrayLayout(layout, arrayLayoutLabels(), [&](int g) {
        SSTab1.setTab(g);
        const QString& maker = layout.Maker[std::size_t(g)];
        // A group with a maker is numbered from 1 in two digits: g = 0 gives "01" and g = 9 gives
        // "10". A group without one gets a blank tab.
        SSTab1.setTabCaption(g, maker.isEmpty() ? QString() : QStringLiteral("%1").arg(g + 1, 2, 10, QChar(u'0')));
        FraStringSel[g].setCaption(program_.langText(texts::StringGroupFrame));
    });
    // The callback above selects each tab it fills, so the first one has to be chosen again.
    SSTab1.setTab(0);
}

void DataViewPage::CmbHistorySel_Click(int index)
{
    if (index != 0)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("CmbHistorySel_Click"), [&] {
        ComboBox& histories = CmbHistorySel[PageChoice];
        // Without a chosen history or a customer folder there is nothing to look up, and the
        // loaded history stays as it is.
        if (histories.ListIndex() < 0 || histories.Text().isEmpty() || customerChoice_->folder().isEmpty())
            return;
        const customers::CustomerPlace place{program_.shell.SaveFolder, customers::TreeNames::fromTexts(program_.lang)};
        const QString customerFolder = place.customer(customerChoice_->folder());
        // Folder gone: an empty list, not the last one.
        loadHistoryFolder(findHistoryFolder(customerFolder, histories.ListIndex(), histories.Text()).value_or(QString()));
    });
}

// An empty `folder` loads none.
void DataViewPage::loadHistoryFolder(const QString& folder)
{
    // Fills program_.history in place, and the count it leaves decides what follows: an emptied
    // list and chart, or endOfLoad for a history with measurements.
    LoadHistory(program_, program_.history, program_.customers.CurArray, folder);
    if (program_.history.MeasCount == 0) {
        MeasListIni();
        // The old history's curves go with its list.
        CmdDataView_Click(ClearCurves);
        return;
    }
    endOfLoad();
}

void DataViewPage::MfgMeasList_MouseDown(int, int, float, float)
{
    platform::guarded(program_.dialogs(), QStringLiteral("MfgMeasList_MouseDown"), [&] {
        // A list of one row has no entry to pick. Otherwise row 1 gives MeasCur 0 and row 2 gives
        // 1, while row 0 gives -1, the same value the resets above use.
        if (MfgMeasList.Rows() > 1)
            program_.history.MeasCur = MfgMeasList.Row() - 1;
    });
}

} // namespace history
