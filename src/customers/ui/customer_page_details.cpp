// Customer details, one history, contractor copy.
#include "customers/catalogue_link.h"
#include "customers/core/memo_box.h"
#include "customers/core/picture_fit.h"
#include "customers/ui/customer_page.h"
#include "platform/error_box.h"
#include "platform/ui/keys.h"
#include "platform/ui/menu.h"
#include "program.h"
#include "services/file_helpers.h"
#include "services/main_frame.h"
#include "text/core/text_numbers.h"

namespace customers {

using catalogue::PictureButton;
using services::CopyPasteItem;
using services::MainButton;

namespace {

// Boxes 0 to 9; the memo box has its own rule.
template <class User>
auto userFields(User& user)
{
    // The position in this array is the box number: ManageNo is box 0, RegDate box 9. The template
    // serves both directions, giving pointers to const fields for a const user when showing and
    // writable ones when reading back.
    const std::array fields{&user.ManageNo, &user.Name, &user.Kana, &user.SiteName, &user.PostCode,
                            &user.Address,  &user.Tel1, &user.Tel2, &user.Mail,     &user.RegDate};
    // Checks the count only. Swapping two entries still compiles, but would show and save each
    // field under the other's caption.
    static_assert(std::tuple_size_v<decltype(fields)> == CustomerPage::UserMemoBox);
    return fields;
}

} // namespace

void CustomerPage::showCustomerFields(const UserRecord& user)
{
    const auto fields = userFields(user);
    for (int i = 0; i < UserMemoBox; ++i)
        TxtIn[i].setText(*fields[std::size_t(i)]);
    // The memo passes through memoShown() here and memoFromBox() on the way back; the two must
    // stay paired.
    TxtIn[UserMemoBox].setText(memoShown(user.Memo));
}

// Fills a new record from the boxes and leaves CurUser as it is, so the stored customer can still
// be compared with the page or put back on it.
UserRecord CustomerPage::userOnPage() const
{
    UserRecord user;
    const auto fields = userFields(user);
    for (int i = 0; i < UserMemoBox; ++i)
        *fields[std::size_t(i)] = TxtIn[i].Text();
    user.Memo = memoFromBox(TxtIn[UserMemoBox].Text(), program_.customers.CurUser.Memo);
    return user;
}

// Copies the shown history's texts into the slot WorkHistoryCur names. It has to run before that
// index changes, or the texts land in another page's slot. Date, totals and pictures are not
// copied, as no input box holds them.
void CustomerPage::MeasDataMemoryMove()
{
    platform::guarded(program_.dialogs(), QStringLiteral("MeasDataMemoryMove"), [&] {
        auto& state = program_.customers;
        const int page = state.WorkHistoryCur;
        // Outside the slots nothing is stored, whereas showing clamps the index: -1 would display
        // slot 0 but must not overwrite it.
        if (page < 0 || page >= HistorySlots)
            return;
        WorkHistory& history = state.WorkHistoryList[std::size_t(page)];
        history.Title = TxtIn[HistoryNameBox].Text();
        history.Memo = memoFromBox(TxtIn[HistoryMemoBox].Text(), history.Memo);
        ContractorRec& contractors = state.ContractorList[std::size_t(page)];
        for (int row = 0; row < ContractorRows; ++row) {
            contractors.CompanyName[row] = TxtCompanyName[row].Text();
            contractors.Tel[row] = TxtCompanyTel[row].Text();
            contractors.Charge[row] = TxtCompanyCharge[row].Text();
        }
    });
}

void CustomerPage::showHistoryTexts()
{
    const auto& state = program_.customers;
    const int page = std::clamp(state.WorkHistoryCur, 0, HistorySlots - 1);
    const WorkHistory& history = state.WorkHistoryList[std::size_t(page)];
    TxtIn[HistoryNameBox].setText(history.Title);
    // Only a history that already has a folder can be renamed. For a new page the name stays
    // empty, which makes settleHistoryName() return true without a question.
    renamableName_ = state.HistoryFolderNames[std::size_t(page)].isEmpty() ? QString() : history.Title;
    LblDate.setCaption(history.Date);
    LblMeasDataPm.setCaption(history.PmTotal);
    LblMeasDataVoc.setCaption(history.VocTotal);
    LblMeasDataIsc.setCaption(history.IscTotal);
    const ContractorRec& contractors = state.ContractorList[std::size_t(page)];
    for (int row = 0; row < ContractorRows; ++row) {
        TxtCompanyName[row].setText(contractors.CompanyName[row]);
        TxtCompanyTel[row].setText(contractors.Tel[row]);
        TxtCompanyCharge[row].setText(contractors.Charge[row]);
    }
}

// Shows the whole page for WorkHistoryCur: texts, first picture, memo. It overwrites the boxes, so
// edits must already have been moved to memory.
void CustomerPage::MeasDataPageChange()
{
    platform::guarded(program_.dialogs(), QStringLiteral("MeasDataPageChange"), [&] {
        showHistoryTexts();
        OpPicSel[FirstSlot].setValue(true);
        showPicture(FirstSlot, true);
        const auto& state = program_.customers;
        TxtIn[HistoryMemoBox].setText(
            memoShown(state.WorkHistoryList[std::size_t(std::clamp(state.WorkHistoryCur, 0, HistorySlots - 1))].Memo));
        CmdPicReg[PictureButton::Customer].setEnabled(true);
    });
}

// Restores the full box size because showPicture() shrinks the control to the fitted picture. It
// leaves the image hidden; both callers make it visible again once they are done.
void CustomerPage::clearPictureBox()
{
    ImgPic[ChosenPicture].setVisible(false);
    ImgPic[ChosenPicture].setStretch(false);
    ImgPic[ChosenPicture].setPicture(QPixmap());
    ImgPic[ChosenPicture].setWidth(main_.PicBoxWidth);
    ImgPic[ChosenPicture].setHeight(main_.PicBoxHeight);
}

// A missing file leaves the box empty (warned if asked).
void CustomerPage::showPicture(int slot, bool warnMissing)
{
    const auto& state = program_.customers;
    const QString& path =
        state.WorkHistoryList[std::size_t(std::clamp(state.WorkHistoryCur, 0, HistorySlots - 1))].Picture[slot];
    // Cleared before the path is looked at, so an empty slot or a missing file never leaves the
    // previous picture standing.
    clearPictureBox();
    if (!path.isEmpty() && !services::FileCheck(path).isEmpty()) {
        ImgPic[ChosenPicture].setPicture(path);
        const QPixmap& picture = ImgPic[ChosenPicture].Picture();
        // Converted from pixels because the box is measured in twips; fittedSize() needs both
        // sizes in one unit.
        const QSize natural(platform::ui::pixelsToTwips(picture.width()), platform::ui::pixelsToTwips(picture.height()));
        const QSize shown = fittedSize(natural, {main_.PicBoxWidth, main_.PicBoxHeight});
        ImgPic[ChosenPicture].setStretch(true);
        ImgPic[ChosenPicture].setWidth(shown.width());
        ImgPic[ChosenPicture].setHeight(shown.height());
    } else if (!path.isEmpty() && warnMissing) {
        warn(texts::FileUnreadable, path);
    }
    ImgPic[ChosenPicture].setVisible(true);
}

void CustomerPage::clearPage(bool enabled)
{
    // Emptied before the name box: were the old name still held, losing focus during the clearing
    // would look like a rename and raise the question.
    renamableName_.clear();
    // Covers the customer's boxes 0 to 10 and the history's name and memo, 11 and 12.
    for (int i = 0; i <= 12; ++i) {
        TxtIn[i].setText({});
        TxtIn[i].setEnabled(enabled);
    }
    LblModulePmMax.setCaption({});
    for (int row = 0; row < ContractorRows; ++row)
        for (auto* boxes : {&TxtCompanyName, &TxtCompanyTel, &TxtCompanyCharge}) {
            (*boxes)[row].setText({});
            (*boxes)[row].setEnabled(enabled);
        }
    LblDate.setCaption({});
    clearPictureBox();
    ImgPic[ChosenPicture].setVisible(true);
    OpPicSel[FirstSlot].setValue(true);
    for (auto* total : {&LblMeasDataPm, &LblMeasDataVoc, &LblMeasDataIsc})
        total->setCaption({});
    CmdPicReg[PictureButton::Customer].setEnabled(enabled);
    LblPage.setCaption({});
    LblTotalPage.setCaption({});
    for (int index : {PreviousPage, NextPage})
        CmdScl[index].setEnabled(enabled);
    for (int k = 0; k < PictureSlots; ++k)
        OpPicSel[k].setEnabled(enabled);
}

// Leaves an empty, enabled page on its first history, ready for a customer's texts. The lists in
// memory are not emptied here, unlike in UserDataDisable().
void CustomerPage::UserDataInitial()
{
    platform::guarded(program_.dialogs(), QStringLiteral("UserDataClear"), [&] {
        clearPage(true);
        CmdDelete.setEnabled(true);
        main_.catalogueLink().clearArrayWindow(false);
        for (int index : {MainButton::SaveCustomer, MainButton::ArrayWindow, MainButton::CustomerDocuments})
            main_.CmdBtn[index].setEnabled(true);
        program_.customers.WorkHistoryCur = 0;
    });
}

void CustomerPage::UserDataDisable()
{
    auto& state = program_.customers;
    // Memory is emptied along with the boxes, so that no history of the customer shown before can
    // be picked up by a later save or page change.
    state.WorkHistoryList = {};
    state.ContractorList = {};
    state.historiesRead();
    clearPage(false);
    main_.catalogueLink().clearArrayWindow(true);
}

void CustomerPage::contractorHeaderPressed(int button)
{
    if (button == platform::ui::mouse::Right)
        platform::ui::PopupMenu(main_.MnuCopyPasteMenu);
}

void CustomerPage::MnuCopyPaste_Click(int index)
{
    if (index == CopyPasteItem::Copy) {
        // The copy is kept in the page itself, not on the system clipboard, so it outlasts a
        // change of history or customer and can be pasted there.
        for (int row = 0; row < ContractorRows; ++row)
            contractorClip_[std::size_t(row)] = {TxtCompanyName[row].Text(), TxtCompanyTel[row].Text(),
                                                 TxtCompanyCharge[row].Text()};
        // Enabled only once something was copied; before that the clip holds empty texts, and
        // pasting would wipe the rows.
        main_.MnuCopyPaste[CopyPasteItem::Paste].setEnabled(true);
    } else if (index == CopyPasteItem::Paste) {
        for (int row = 0; row < ContractorRows; ++row) {
            const auto& clip = contractorClip_[std::size_t(row)];
            TxtCompanyName[row].setText(clip[0]);
            TxtCompanyTel[row].setText(clip[1]);
            TxtCompanyCharge[row].setText(clip[2]);
        }
        // Marks the page as edited so that the pasted rows are offered for saving like typed ones.
        program_.shell.EditFlags[shell::PageCustomers] = true;
    }
}

} // namespace customers
