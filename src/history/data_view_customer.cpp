// The data-view page's reset, its customer and history choice, and the current measurement.
#include "history/data_view_page.h"

#include "history/history_commands.h"
#include "customers/customer_files.h"
#include "history/history_folder.h"
#include "platform/error_box.h"
#include "program.h"

namespace history {

using namespace platform::ui;

namespace {

// A rated power of zero, in any form, or none at all shows as nothing.
QString ratedPowerText(const QString& text) { return platform::numbers::val(text) == 0 ? QString() : text; }

} // namespace

void DataViewPage::DataViewDisplayInitial()
{
    platform::guarded(program_.dialogs(), QStringLiteral("DataViewDisplayInitial"), [&] {
        fillCustomerCombos(CmbCodeName[0], CmbUserName[0], program_.customers.UserList);
        SSTab1.setTab(0);
        clearArrayLayout();
        LblSiteName[0].setCaption(QString());
        CmbHistorySel[0].Clear();
        program_.history.MeasCur = -1;
    });
}

// A new customer has none of the old customer's measurements: the list and the set are emptied,
// so that no later tick, edit or delete reaches the old history.
void DataViewPage::customerChosen()
{
    showArrayLayout();
    program_.history.MeasCur = -1;
    loadHistoryFolder(QString());
}

void DataViewPage::showArrayLayout()
{
    const customers::ArrayLayout& layout = program_.customers.CurArray;
    LblMeasModuleData.setCaption(layout.PmMaxText);
    LblExtData.setCaption(layout.ExDataText);
    for (int g = 0; g < StringGroups; ++g) {
        const auto group = std::size_t(g);
        SSTab1.setTab(g);
        LblModMaker[g].setCaption(layout.Maker[group]);
        SSTab1.setTabCaption(g, layout.Maker[group].isEmpty() ? QString() : QStringLiteral("%1").arg(g + 1, 2, 10, QChar(u'0')));
        for (int r = customers::RowsPerBlock * g; r < customers::RowsPerBlock * (g + 1); ++r) {
            const customers::ModuleRow& row = layout.Row[std::size_t(r)];
            LblModCode[r].setCaption(row.Model);
            LblModCnt[r].setCaption(row.Series);
            LblModPm[r].setCaption(row.Pm);
            LblModVoc[r].setCaption(row.Voc);
            LblModIsc[r].setCaption(row.Isc);
            LblModCntH[r].setCaption(row.Parallel);
        }
        const customers::BlockTail& tail = layout.Tail[group];
        LblPowConNo[g].setCaption(tail.Group);
        LblPowConMaker[g].setCaption(tail.PcMaker);
        LblPowConSerial[g].setCaption(tail.PcModel);
        LblStringTotalPm[g].setCaption(ratedPowerText(layout.StringTotalPm[group]));
        LblPmTemp[g].setCaption(layout.PmTempCoef[group]);
        LblAlpha[g].setCaption(layout.Alpha[group]);
        LblBeta[g].setCaption(layout.Beta[group]);
        LblRs[g].setCaption(layout.Rs[group]);
        LblK[g].setCaption(layout.K[group]);
    }
    SSTab1.setTab(0);
}

void DataViewPage::clearArrayLayout()
{
    LblMeasModuleData.setCaption(QString());
    for (int g = 0; g < StringGroups; ++g) {
        LblModMaker[g].setCaption(QString());
        for (int r = customers::RowsPerBlock * g; r < customers::RowsPerBlock * (g + 1); ++r)
            for (ControlArray<Label>* labels : {&LblModCode, &LblModCnt, &LblModCntH, &LblModPm, &LblModVoc, &LblModIsc})
                (*labels)[r].setCaption(QString());
        for (ControlArray<Label>* labels : {&LblPowConNo, &LblPowConMaker, &LblPowConSerial, &LblStringTotalPm,
                                            &LblPmTemp, &LblAlpha, &LblBeta, &LblRs, &LblK})
            (*labels)[g].setCaption(QString());
    }
}

void DataViewPage::CmbHistorySel_Click(int index)
{
    if (index != 0)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("CmbHistorySel_Click"), [&] {
        ComboBox& histories = CmbHistorySel[0];
        if (histories.ListIndex() < 0 || histories.Text().isEmpty())
            return;
        const customers::CustomerPlace place{program_.shell.SaveFolder, customers::TreeNames::fromTexts(program_.lang)};
        const QString customerFolder = place.customer(CmbCodeName[0].Text() + u'_' + CmbUserName[0].Text());
        // A history whose folder is gone shows nothing rather than the history shown before.
        loadHistoryFolder(findHistoryFolder(customerFolder, histories.ListIndex(), histories.Text()).value_or(QString()));
    });
}

// Loads the history of `folder` (empty: none) and shows it.
void DataViewPage::loadHistoryFolder(const QString& folder)
{
    LoadHistory(program_, folder);
    if (program_.history.MeasCount == 0) {
        MeasListIni();
        // The curves of the history shown before go with its list.
        CmdDataView_Click(1);
        return;
    }
    endOfLoad();
}

void DataViewPage::MfgMeasList_MouseDown(int, int, float, float)
{
    platform::guarded(program_.dialogs(), QStringLiteral("MfgMeasList_MouseDown"), [&] {
        if (MfgMeasList.Rows() > 1)
            program_.history.MeasCur = MfgMeasList.Row() - 1;
    });
}

} // namespace history
