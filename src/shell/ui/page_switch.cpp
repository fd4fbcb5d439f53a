// The page switch and its unsaved-edit guards.
#include "catalogue/ui/catalogue_page.h"
#include "customers/ui/customer_page.h"
#include "history/ui/data_view_page.h"
#include "platform/error_box.h"
#include "program.h"
#include "received/ui/received_page.h"
#include "services/messages.h"
#include "shell/ui/main_window.h"
#include "text/core/text_numbers.h"

#include <functional>

namespace shell {

using platform::dialogs::Icon;

namespace {

// Selects the row only if the list has it: with three rows 0 to 2 pass, while -1 or 3 leaves the
// selection as it is.
void chooseIfListed(platform::ui::ComboBox& combo, int index)
{
    if (index >= 0 && index < combo.ListCount())
        combo.setListIndex(index);
}

} // namespace

// A failed save keeps its flag, so no edit is lost.
bool FrmMain::askCustomerSave() { return customerPage().offerSave(); }

// Only StoreFailed counts as a failure; any other answer lets the caller go on.
bool FrmMain::askCatalogueSave()
{
    catalogue::CataloguePage& page = cataloguePage();
    return page.askToStore(page.SSTab2.Tab()) != catalogue::CataloguePage::SaveAnswer::StoreFailed;
}

// Runs after the tab has changed: SSTab.Tab() is the new page and previousTab the one left.
// Refusing a switch therefore means setting the tab back.
void FrmMain::SSTab_Click(int previousTab)
{
    if (program_.lang.LanguageSetupBusy)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("SSTab_Click"), [&] {
        // Settle the history name now, never later.
        if (previousTab == PageCustomers && SSTab.Tab() != PageCustomers && !customerPage().settleHistoryName())
            return SSTab.setTab(PageCustomers);
        dataViewPage().SSTab3.setTab(0);
        switch (SSTab.Tab()) {
        case PageCustomers: return switchToCustomers();
        case PageDataView: return switchToDataView();
        case PageReceived: return switchToReceived();
        case PageCatalogue: return switchToCatalogue();
        }
    });
}

void FrmMain::switchToCustomers()
{
    auto& flags = program_.shell.EditFlags;
    if (flags[PageCatalogue]) {
        // Cleared before the page changes below: setTab can run SSTab_Click nested, and the return
        // to the customers comes through here again, where a set flag would repeat the question.
        flags[PageCatalogue] = false;
        SSTab.setTab(PageCatalogue);
        GridWheelHookSet();
        // After a failed save the catalogue page stays in front.
        if (!askCatalogueSave())
            return;
        SSTab.setTab(PageCustomers);
        GridWheelHookSet();
    }
    // Reread: another page may have changed its files.
    if (program_.customers.UserGridRow > 0 && !customerPage().holdsUnsavedWork())
        customerPage().MfgUserList_Click();
    GridWheelHookSet();
    showImportMenu(false);
}

// Pages 1 and 2 need an open customer and a named
// history; pending edits are offered first.
bool FrmMain::passMeasurementPageGuards(int page)
{
    if (refuseMeasurementPage())
        return false;
    // Refused: stay on its page; else back to `page`.
    const auto offered = [&](int edited, const std::function<bool()>& offer) {
        GridWheelHookSet();
        if (!offer()) {
            SSTab.setTab(edited);
            return false;
        }
        SSTab.setTab(page);
        GridWheelHookSet();
        return true;
    };
    // The page rereads the customer: unsaved work would go.
    if (customerPage().holdsUnsavedWork()
        && !offered(PageCustomers, [&] { return customerPage().offerSaveBeforeLeaving(); }))
        return false;
    auto& catalogueEdited = program_.shell.EditFlags[PageCatalogue];
    // True at once when the catalogue has no edits. Otherwise the flag is cleared before the
    // question, so a nested run started by setTab(page) does not ask again.
    return !catalogueEdited || offered(PageCatalogue, [&] {
        catalogueEdited = false;
        return askCatalogueSave();
    });
}

// Returns true when the page is refused, the reverse of passMeasurementPageGuards. The customer is
// tested before the history name, so with both missing only the customer is reported.
bool FrmMain::refuseMeasurementPage()
{
    int refusal = 0;
    if (program_.customers.UserGridRow <= 0)
        refusal = texts::NoCustomerOpen;
    else if (customerPage().TxtIn[customers::CustomerPage::HistoryNameBox].Text().isEmpty())
        refusal = texts::NoHistoryName;
    if (refusal == 0)
        return false;
    // The customer page comes up before the message, as that is where the missing customer or name
    // is supplied.
    SSTab.setTab(PageCustomers);
    GridWheelHookSet();
    services::showText(program_, refusal, Icon::Information);
    return true;
}

void FrmMain::switchToDataView()
{
    if (!passMeasurementPageGuards(PageDataView))
        return;
    history::DataViewPage& view = dataViewPage();
    view.DataViewDisplayInitial();
    constexpr int choice = history::DataViewPage::PageChoice;
    view.LblCodeName[choice].setCaption(view.CmbCodeName[choice].Text());
    // The customer is chosen before the history entry; an index outside its list leaves that combo
    // unchanged.
    chooseIfListed(view.CmbCodeName[choice], program_.customers.UserListCur);
    // Read again, because the choice above can change the combo's text.
    view.LblCodeName[choice].setCaption(view.CmbCodeName[choice].Text());
    chooseIfListed(view.CmbHistorySel[choice], program_.customers.WorkHistoryCur);
    view.SSTab1.setTab(0);
    GridWheelHookSet();
    showImportMenu(false);
}

void FrmMain::switchToReceived()
{
    if (!passMeasurementPageGuards(PageReceived))
        return;
    // An edited work name goes through CmdBtn0_Click first; a false result ends the switch on the
    // customer page.
    if (program_.customers.WorkNameEdited && !customerPage().CmdBtn0_Click(false))
        return SSTab.setTab(PageCustomers);
    // Tested again although the guards did so: the save offers and CmdBtn0_Click have run since
    // and may have changed the row.
    if (program_.customers.UserGridRow <= 0) {
        SSTab.setTab(PageCustomers);
        GridWheelHookSet();
        return services::showText(program_, texts::CustomerLost, Icon::Information);
    }
    received::ReceivedPage& page = receivedPage();
    page.ForwordDisplayInitial();
    constexpr int choice = received::ReceivedPage::PageChoice;
    chooseIfListed(page.CmbCodeName[choice], program_.customers.UserListCur); // runs the customer choice
    page.LblCodeName[choice].setCaption(page.CmbCodeName[choice].Text());
    chooseIfListed(page.CmbHistorySel[choice], program_.customers.WorkHistoryCur);
    GridWheelHookSet();
    showImportMenu(false);
}

void FrmMain::switchToCatalogue()
{
    auto& flags = program_.shell.EditFlags;
    if (flags[PageCustomers]) {
        // The question is asked over its edits.
        SSTab.setTab(PageCustomers);
        GridWheelHookSet();
        // Cleared before the return to the catalogue, whose nested run of this method would
        // otherwise ask a second time.
        flags[PageCustomers] = false;
        if (!askCustomerSave())
            return;
        SSTab.setTab(PageCatalogue);
        GridWheelHookSet();
    }
    GridWheelHookSet();
    // The import menu belongs to this page alone; the other three switches hide it.
    showImportMenu(true);
}

// Moves the wheel hook to the current page's grid. The hooks are cleared first, so at most one of
// the three grids is hooked. WheelHookGrid then holds 1, 2 or 3 for that grid, or 4 on the
// catalogue page, where none of them is. Code that changes the tab while SSTab_Click is silenced
// must call this itself.
void FrmMain::GridWheelHookSet()
{
    GridWheelHookClear();
    int& hooked = program_.shell.WheelHookGrid;
    switch (SSTab.Tab()) {
    case PageCustomers: customerPage().MfgUserList.setWheelHooked(true), hooked = 1; break;
    case PageDataView: dataViewPage().MfgMeasList.setWheelHooked(true), hooked = 2; break;
    case PageReceived: receivedPage().MfgForwardList.setWheelHooked(true), hooked = 3; break;
    default: hooked = 4;
    }
}

// Leaves WheelHookGrid as it was, so after a call on its own that number still names the last page
// set.
void FrmMain::GridWheelHookClear()
{
    customerPage().MfgUserList.setWheelHooked(false);
    dataViewPage().MfgMeasList.setWheelHooked(false);
    receivedPage().MfgForwardList.setWheelHooked(false);
}

} // namespace shell
