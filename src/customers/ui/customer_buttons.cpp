/*
 * Carries out the customer page's command buttons. A click builds a short-lived Commands object,
 * which picks the action by button index inside a guard that carries the handler's name. Each
 * action first has the page settle the history name and stops if that is refused; actions that
 * leave or need a saved customer then ask about saving. The selected list row in the shared
 * customer state tells a saved customer, above 0, from a new one.
 */
#include "customers/ui/customer_buttons.h"

#include "customers/catalogue_link.h"
#include "customers/customer_files.h"
#include "customers/core/customer_names.h"
#include "customers/ui/customer_page.h"
#include "customers/ui/customer_sort_dialog.h"
#include "platform/error_box.h"
#include "program.h"
#include "services/file_helpers.h"
#include "services/messages.h"
#include "services/main_frame.h"
#include "text/core/folder_names.h"
#include "text/core/text_numbers.h"

namespace customers {

using platform::dialogs::Icon;
using services::MainButton;

namespace {

class Commands {
public:
    Commands(Program& program, services::MainFrame& main) : program_(program), main_(main) {}

    void run(int index)
    {
        switch (index) {
        case MainButton::SaveCustomer: save(); break;
        case MainButton::DeleteCustomer: deleteCustomer(); break;
        case MainButton::SortCustomers: sortDialog(); break;
        case MainButton::NewCustomer: newCustomer(); break;
        case MainButton::ArrayWindow: arrayWindow(); break;
        case MainButton::CustomerDocuments: customerDocuments(); break;
        // Indexes of other buttons do nothing here.
        default: break;
        }
    }

private:
    CustomerPage& page() { return main_.customerPage(); }

    void save()
    {
        if (page().settleHistoryName())
            page().CmdBtn0_Click(true);
    }

    QString text(int number) const { return program_.langText(number); }
    void warn(int number)
    {
        services::showText(program_, number, Icon::Warning);
    }

    // Only the saved customer's folder as read, and only
    // a direct child of the customer folders.
    void deleteCustomer()
    {
        if (!page().settleHistoryName())
            return;
        auto& state = program_.customers;
        // Without a selected row there is no saved folder to delete, so a new customer's typed
        // data stays as it is.
        if (state.UserGridRow <= 0)
            return;
        // A copy, not a reference, because the state is cleared before the name is checked further
        // down.
        const QString folderName = state.CurUserFolder;
        const QString folder = usersFolder(program_.shell.SaveFolder) + u'/' + folderName;
        // Asked before anything is cleared, so declining leaves page and memory as they were.
        if (!services::askBeforeDeleting(program_, {texts::DeleteCustomerFirst, texts::DeleteCustomerSecond}, folder))
            return;
        page().UserRawBackClear();
        UserMemoryClear(state);
        bool deleted = false;
        // The name is checked along with the folder's existence, because the path was joined from
        // it and DlFol is given that whole path.
        if (isDirectChildName(folderName) && !services::FolderCheck(folder).isEmpty())
            deleted = services::DlFol(program_, folder) == 0;
        // Done whether or not the folder was deleted, since page and memory are already cleared;
        // only the message depends on DlFol having returned 0.
        state.UserGridRow = 0;
        page().UserListIni(true);
        if (deleted)
            services::showText(program_, texts::DataDeleted, Icon::Information);
    }

    void sortDialog()
    {
        // The order matters: the history name is settled before the page offers to save, and a
        // refusal at either step keeps the dialog closed.
        if (!page().settleHistoryName() || !page().offerSaveBeforeLeaving())
            return;
        program_.windows.FrmCustomerSort->ShowModal(&main_);
    }

    // No list row is the new customer's until saved.
    void newCustomer()
    {
        if (!page().settleHistoryName() || !page().offerSaveBeforeLeaving())
            return;
        page().UserRawBackClear();
        // Row 0 marks the customer as unsaved: deleteCustomer then does nothing, and
        // customerDocuments takes the folder name from the boxes.
        program_.customers.UserGridRow = 0;
        UserMemoryClear(program_.customers);
        page().UserDataInitial();
    }

    // Warns by itself when either box is empty, so callers simply stop on false.
    bool numberAndNameGiven()
    {
        const auto& boxes = page().TxtIn;
        if (boxes[CustomerPage::ManageNoBox].Text().isEmpty() || boxes[CustomerPage::NameBox].Text().isEmpty()) {
            warn(texts::NumberAndNameNeeded);
            return false;
        }
        return true;
    }

    void arrayWindow()
    {
        // The boxes are checked before the question about saving, so a customer without number or
        // name gets the warning and is not asked to save.
        if (!page().settleHistoryName() || !numberAndNameGiven() || !page().askSaveFirst())
            return;
        main_.catalogueLink().showArrayWindow();
    }

    // A new customer's folder is named from the boxes.
    void customerDocuments()
    {
        if (!page().settleHistoryName() || !numberAndNameGiven())
            return;
        const auto& state = program_.customers;
        const auto& boxes = page().TxtIn;
        // A saved customer keeps the folder name as read even if the boxes were edited since,
        // because the folder on disk still has that name. With row 3 selected CurUserFolder is
        // used; with row 0 the name is built from number and name.
        const QString folderName =
            state.UserGridRow > 0
                ? state.CurUserFolder
                : customerFolderName(boxes[CustomerPage::ManageNoBox].Text(), boxes[CustomerPage::NameBox].Text());
        // The name may come straight from typed text, so it is checked before it becomes part of a
        // path.
        if (!isSafeFolderName(folderName))
            return warn(texts::BadName);
        const QString customer = usersFolder(program_.shell.SaveFolder) + u'/' + folderName;
        services::OpenDocumentsFolder(
            program_, customer + u'/' + text::existingFolderName(program_.lang, texts::CustomerDocumentsFolder, customer),
            text(texts::CustomerDocumentsMarker));
    }

    // Held by reference only, so the object must not outlive the click that made it.
    Program& program_;
    services::MainFrame& main_;
};

} // namespace

void CmdBtn_Click(Program& program, services::MainFrame& main, int index)
{
    platform::guarded(program.dialogs(), QStringLiteral("CmdBtn_Click"), [&] { Commands(program, main).run(index); });
}

} // namespace customers
