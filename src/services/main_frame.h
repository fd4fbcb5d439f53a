#pragma once
// The main window as pages see it, without the shell.
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/tab_control.h"

namespace customers {
class CatalogueLink;
class CustomerPage;
}
namespace history {
class DataViewPage;
}
namespace received {
class ReceivedPage;
}
namespace catalogue {
class CataloguePage;
class CustomerLink;
}

namespace services {

// CmdBtn indexes, fixed by the window's layout.
struct MainButton {
    enum : int {
        SaveCustomer = 0,
        DeleteCustomer = 1,
        SortCustomers = 2,
        NewCustomer = 3,
        DeleteModuleMaker = 4,
        NewModuleMaker = 6,
        DeleteModule = 7,
        NewModule = 9,
        ArrayWindow = 10,
        CustomerDocuments = 11,
        DeletePowConMaker = 12,
        NewPowConMaker = 13,
        DeletePowCon = 14,
        NewPowCon = 15,
        PowConDocuments = 16,
        ModuleDocuments = 17,
    };
    static bool onCustomerPage(int index)
    {
        return index <= NewCustomer || index == ArrayWindow || index == CustomerDocuments;
    }
};

// Shown only while no language is listed.
struct LanguageItem {
    enum : int { Placeholder = 0 };
};

// MnuCopyPaste indexes: the contractors' popup menu.
struct CopyPasteItem {
    enum : int { Copy = 0, Paste = 1 };
};

class MainFrame : public platform::ui::Form {
public:
    using Form::Form;

    // Captions shown when no language is applied.
    platform::ui::MenuItem MnuSystem{*this, QStringLiteral("File(&F)")};
    platform::ui::MenuItem MnuEnd{MnuSystem, QStringLiteral("End Program(&X)")};
    platform::ui::MenuItem MnuTools{*this, QStringLiteral("Tools(&T)")};
    platform::ui::MenuItem MnuSaveFolderSel{MnuTools, QStringLiteral("Change Save Folder(&S)")};
    platform::ui::MenuItem MnuBar2{MnuTools, QStringLiteral("-")};
    platform::ui::MenuItem MnuBackup{MnuTools, QStringLiteral("FullBackup(&B)")};
    platform::ui::MenuItem MnuLanguage{MnuTools, QStringLiteral("Language(&L)")};
    // Placeholder, then languages from 1, in list order.
    platform::ui::MenuArray MnuChangeLanguage{MnuLanguage, QStringLiteral("-")};
    platform::ui::MenuItem MnuInportBar{MnuTools, QStringLiteral("-")};
    platform::ui::MenuItem MnuInport{MnuTools, QStringLiteral("Import Data(&I)")};
    platform::ui::MenuItem MnuWebBar{MnuTools, QStringLiteral("-")};
    platform::ui::MenuItem MnuUpdate{MnuTools, QStringLiteral("Update Version")};
    platform::ui::MenuItem MnuUpdateInternet{MnuUpdate, QStringLiteral("Check Internet Page")};
    platform::ui::MenuItem MnuPicDel{*this, QStringLiteral("PicDelete")}; // popup only
    platform::ui::MenuItem MnuPicDelete{MnuPicDel, QStringLiteral("Delete(&D)")};
    platform::ui::MenuItem MnuCopyPasteMenu{*this, QStringLiteral("CopyPaste")}; // popup only
    platform::ui::MenuArray MnuCopyPaste{MnuCopyPasteMenu, QStringLiteral("Copy(&C)")};

    platform::ui::TabControl SSTab{*this, 4};
    // Shared by two pages; indexed by MainButton.
    platform::ui::ControlArray<platform::ui::CommandButton> CmdBtn;

    virtual customers::CustomerPage& customerPage() = 0;
    virtual history::DataViewPage& dataViewPage() = 0;
    virtual received::ReceivedPage& receivedPage() = 0;
    virtual catalogue::CataloguePage& cataloguePage() = 0;
    // Links, so neither page includes the other.
    virtual catalogue::CustomerLink& customerLink() = 0;
    virtual customers::CatalogueLink& catalogueLink() = 0;

    // Twips of the picture and photo boxes.
    int PicBoxWidth = 3200, PicBoxHeight = 2400;
    int PhotoBoxWidth = 4800, PhotoBoxHeight = 3600;
};

} // namespace services
