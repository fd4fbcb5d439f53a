#pragma once
// The customer page (main window page 0).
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
struct ChangedFile;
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
    // 0-9: the customer's fields, UserRecord order.
    enum InputBox : int { ManageNoBox = 0, NameBox = 1, UserMemoBox = 10, HistoryNameBox = 11, HistoryMemoBox = 12 };
    platform::ui::ControlArray<platform::ui::TextBox> TxtIn; // indexed by InputBox
    // 0 to 10 stand beside boxes 0 to 10.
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

    void applyCaptions();

    // The list; skipped folders are told in one message.
    void UserListIni(bool visible);
    void MfgUserList_Click();
    void MfgUserList_MouseMove(int button, int shift, float x, float y);
    void UserRawBackClear();
    // Row 1 ends current and on top.
    void sortList();
    // Relists; opens `folder` on `historyPage` if listed.
    void reopen(const QString& folder, int historyPage);

    // The details and the history pages.
    void MeasDataMemoryMove();
    void MeasDataPageChange();
    void UserDataInitial();
    void UserDataDisable();
    void MnuCopyPaste_Click(int index);
    void contractorHeaderPressed(int button);

    // False when refused or failed; the edits stay.
    bool CmdBtn0_Click(bool OK_WINDOW);
    // Yes saves. False if refused or failed: still marked,
    // and the asking command stops.
    bool offerSave();
    // Only when shown with edits; `declined` runs on No.
    bool askSaveFirst(const std::function<void()>& declined = {});
    // Also history edits waiting in memory.
    bool holdsUnsavedWork() const;
    // Before leaving the customer; false when it stays.
    bool offerSaveBeforeLeaving();

    // History pages, names and deletion.
    void CmdScl_Click(int index);
    void historyNameEntered(); // focus or a key in the history-name box
    void historyNameLeft();    // a changed name is asked about
    // Run first by every page command, the page switch and
    // the end; false when its save fails.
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
    void showCustomerFields(const UserRecord& user);
    // A refused or failed save re-marks the page.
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
    // Files another program changed since they were read here:
    // true when the user merged them, false when they reopened.
    bool settleChangedFiles(const Refusal& refusal);
    // What the user knows each by, then where it is.
    QString changedFileList(const std::vector<ChangedFile>& files) const;
    // Named after a take-back left them as another program wrote them.
    void tellLeftAsFound(const QStringList& left);
    // "   [Page 3]   [a:b]": pages, then subject.
    QString refusalPlaces(const std::vector<int>& historySlots, const QString& subject) const;

    Program& program_;
    services::MainFrame& main_;
    std::unique_ptr<PageMouse> mouse_;
    std::array<std::array<QString, 3>, 5> contractorClip_{};
    // Shown name of a stored history; changing it asks.
    QString renamableName_;
    // While a save relists; skips were already told.
    bool listingAgain_ = false;
    std::int32_t listMouseX_ = 0, listMouseY_ = 0; // last pointer position, twips
};

} // namespace customers
