#pragma once
// The customer page (page 0 of the main window): the customer list, the open customer's details
// and one construction history at a time with its contractors and pictures.
#include "catalogue/customer_link.h"
#include "platform/grid/list_grid.h"
#include "platform/ui/command_button.h"
#include "platform/ui/container.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Program;

namespace services {
class MainFrame;
}

namespace customers {

struct BoxRefusal;
struct Refusal;
struct NamedText;
struct UserRecord;
struct CustomerPlace;
class PageMouse;

class CustomerPage final : public catalogue::CustomerLink {
public:
    CustomerPage(Program& program, services::MainFrame& main, platform::ui::Container& page);
    ~CustomerPage();

    platform::ui::Frame FraData, FraList, FraSiteDate, FraWork, FraMakers;
    platform::grid::ListGrid MfgUserList;
    // Boxes 0 to 9 are the customer's fields in UserRecord order, 10 its memo; 11 and 12 the history shown.
    enum InputBox : int { ManageNoBox = 0, NameBox = 1, UserMemoBox = 10, HistoryNameBox = 11, HistoryMemoBox = 12 };
    platform::ui::ControlArray<platform::ui::TextBox> TxtIn; // indexed by InputBox
    // Captions 0 to 10 stand beside customer boxes 0 to 10.
    enum UserCaption : int {
        ArrayTotalCaption = 11, HistoryNameCaption = 12, TotalPmCaption = 13, TotalVocCaption = 14,
        TotalIscCaption = 15, HistoryMemoCaption = 16, CompanyCaption = 17, TelCaption = 18, ChargeCaption = 19,
        DateCaption = 20
    };
    platform::ui::ControlArray<platform::ui::Label> LblUserMess; // indexed by UserCaption
    platform::ui::Label LblModulePmMax, LblDate, LblMeasDataPm, LblMeasDataVoc, LblMeasDataIsc, LblPage, LblTotalPage;
    platform::ui::Label LblPageCaption, LblPageOf; // read with the page numbers: "Page 2 of 5"
    platform::ui::ControlArray<platform::ui::TextBox> TxtCompanyName, TxtCompanyTel, TxtCompanyCharge;
    enum HistoryPageButton : int { PreviousPage = 0, NextPage = 1 };
    platform::ui::ControlArray<platform::ui::CommandButton> CmdScl; // indexed by HistoryPageButton
    platform::ui::CommandButton CmdDelete;
    enum PictureImage : int { ChosenPicture = 0 };
    platform::ui::ControlArray<platform::ui::Image> ImgPic; // indexed by PictureImage
    enum PictureOption : int { FirstSlot = 0 }; // the others by slot, up to PictureSlots - 1
    platform::ui::ControlArray<platform::ui::OptionButton> OpPicSel; // indexed by PictureOption
    platform::ui::ControlArray<platform::ui::CommandButton> CmdPicReg; // indexed by catalogue::PictureButton

    // Every caption of the page from the loaded language.
    void applyCaptions();

    // The list. Customer folders whose names are not UTF-8 are left out and told in one message.
    void UserListIni(bool visible);
    void MfgUserList_Click();
    void MfgUserList_MouseMove(int button, int shift, float x, float y);
    void UserRawBackClear();
    // Sorts the list by the stored column and direction; row 1 current and at the top.
    void sortList();
    // Rebuilds the list and opens the customer read from `folder` (its name in the customer
    // folders) on history page `historyPage`; no customer is open when the list no longer holds it.
    void reopen(const QString& folder, int historyPage);

    // The details and the history pages.
    void MeasDataMemoryMove();
    void MeasDataPageChange();
    void UserDataInitial();
    void UserDataDisable();
    void MnuCopyPaste_Click(int index);
    void contractorHeaderPressed(int button);

    // The save: false when refused or failed (the page then keeps its edits).
    bool CmdBtn0_Click(bool OK_WINDOW);
    // The save question; Yes saves. False when the save was refused or failed: the page stays
    // marked as edited, and the command that asked stops.
    bool offerSave();
    // The save question of the page's commands, asked while the page on show holds edits;
    // `declined` runs on No.
    bool askSaveFirst(const std::function<void()>& declined = {});
    // Edits on the page, or typed into histories and kept in memory for the next save.
    bool holdsUnsavedWork() const;
    // Before the open customer is left (another customer, New, the sort, a measurement page, the
    // end): unsaved work is offered for saving, Yes/No/Cancel. False when the customer stays:
    // Cancel, or a save refused or failed.
    bool offerSaveBeforeLeaving();

    // History pages, names and deletion.
    void CmdScl_Click(int index);
    void historyNameEntered(); // focus or a key in the history-name box
    void historyNameLeft();    // the focus left the history-name box: a changed name is asked about
    // Asks the rename question of a changed history name; every command of the page, the page
    // switch and the end of the program run this before they act. False when the rename's save
    // was refused or failed: the command stops.
    bool settleHistoryName();
    void CmdDelete_Click();

    // Pictures.
    void CmdPicReg_Click(int index);
    void OpPicSel_Click(int index);
    void optionPressed(int index, int button);
    void MnuPicDelete_Click();

    // What the catalogue asks of the customer page.
    bool saveCustomer(bool showMessage) override;
    void showModulePmMax(const QString& text) override;
    void registerPhoto(int index) override;
    void reopenChosenCustomer() override;

private:
    void connectHandlers();
    void layOut();
    void showCustomerFields();
    // The save after a Yes; a refused or failed one marks the page as edited again.
    bool saveAfterYes();
    void showHistoryTexts();
    void showPageNumbers(); // "Page 2 of 3"
    void showPicture(int slot, bool warnMissing);
    void clearPictureBox();
    int selectedSlot() const;
    void clearPage(bool enabled);
    void reselect(const QString& folder);
    UserRecord userOnPage() const;
    QString historyToDelete() const;
    std::vector<NamedText> textsToSave() const;
    QString pageName(int slot) const; // "Page 3" for slot 2
    QString boxCaption(int box) const; // the caption of customer box 0 to 10
    QString customerFolder() const;
    QString historyFolder() const;
    bool setPictureReference(int slot, const QString& reference);
    CustomerPlace place() const;
    void warn(int text, const QString& detail = {});
    void warn(const BoxRefusal& refusal);
    void warn(const Refusal& refusal);
    // "   [Page 3]   [a:b]": the history pages a refusal comes from, then what it concerns.
    QString refusalPlaces(const std::vector<int>& historySlots, const QString& subject) const;

    Program& program_;
    services::MainFrame& main_;
    std::unique_ptr<PageMouse> mouse_;
    std::array<std::array<QString, 3>, 5> contractorClip_{};
    // The name shown for a stored history: the rename question asks only when the box left it.
    QString renamableName_;
    // While a save opens its customer again: names left out were told when first listed.
    bool listingAgain_ = false;
    std::int32_t listMouseX_ = 0, listMouseY_ = 0; // the pointer's last position over the list, twips
};

} // namespace customers
