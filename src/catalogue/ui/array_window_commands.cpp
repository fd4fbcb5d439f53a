// Leaving the array-layout window; copying a group.
#include "catalogue/ui/array_window.h"

#include "catalogue/ui/array_window_display.h"
#include "platform/dialogs/dialogs.h"
#include "platform/error_box.h"
#include "platform/ui/keys.h"
#include "program.h"
#include "services/messages.h"
#include "services/core/program_identity.h"
#include "services/typed_value_refusal.h"
#include "services/main_frame.h"

namespace catalogue {

using namespace platform::ui;
using platform::dialogs::Answer;

// A refused save keeps the window and its edits.
void FrmArraySet::CmdBtn_Click(int index)
{
    platform::guarded(program_.dialogs(), QStringLiteral("CmdBtn_Click"), [&] {
        // Save stops here when save() fails, and Cancel when cancel() fails. An index that is
        // neither goes straight on to the closing steps.
        if (index == Save ? !save() : index == Cancel && !cancel())
            return;
        closingSteps();
    });
}

// Checks both counts of each row before save() writes anything to the layout. It stops at the
// first refused one, shows the message, puts the cursor in that box and returns true; false means
// that every count was taken.
bool FrmArraySet::refuseNonNumericCount()
{
    const customers::ArrayLayout& stored = program_.customers.CurArray;
    for (int i = 0; i < customers::RowCount; ++i) {
        const customers::ModuleRow& row = stored.Row[std::size_t(i)];
        // Integer division: the first RowsPerBlock rows give group 0, the next RowsPerBlock give
        // group 1.
        const int g = i / customers::RowsPerBlock;
        // The members are references, so the loop below works on the real boxes and headings.
        // Labels 10 * g + 3 and 10 * g + 4 carry the series and parallel headings, which the
        // message quotes.
        const struct {
            TextBox& box;
            const QString& stored;
            Label& heading;
        } counts[] = {{TxtCnt[i], row.Series, LblArrayMess[10 * g + 3]}, {TxtCntH[i], row.Parallel, LblArrayMess[10 * g + 4]}};
        for (const auto& count : counts) {
            if (typedCountTaken(count.box.Text(), count.stored))
                continue;
            // The tab turns first, so the box that gets the focus is on the page in view.
            SSTab1.setTab(g);
            services::showNotANumber(program_, platform::numbers::NumberForm::Decimal,
                                     SSTab1.TabCaption(g) + QStringLiteral(": ") + count.heading.Caption());
            count.box.SetFocus();
            return true;
        }
    }
    return false;
}

// Copies the window into CurArray and then has the customer page save it. False leaves the window
// open with ArraySetEdited set, whether a count was refused or the customer save failed.
bool FrmArraySet::save()
{
    if (refuseNonNumericCount()) {
        // The question in settleEdits() clears the flag before save() runs, so it has to be set
        // again or the edits would no longer be asked about.
        ArraySetEdited = true;
        return false;
    }
    customers::ArrayLayout& layout = program_.customers.CurArray;
    for (int i = 0; i < customers::RowCount; ++i) {
        customers::ModuleRow& row = layout.Row[std::size_t(i)];
        row.Model = CmbModSel[i].Text();
        row.Series = TxtCnt[i].Text();
        row.Parallel = TxtCntH[i].Text();
        // The ratings are kept as the labels show them, so fillRow() can bring them back unchanged
        // even if the catalogue differs later.
        row.Pm = LblPm[i].Caption();
        row.Voc = LblVoc[i].Caption();
        row.Isc = LblIsc[i].Caption();
    }
    layout.PmMaxText = LblTotalPm.Caption();
    layout.ExDataText = TxtExData.Text();
    for (int g = 0; g < customers::BlockCount; ++g) {
        const auto slot = std::size_t(g);
        layout.Maker[slot] = CmbMaker[g].Text();
        // The order is group number, power conditioner maker, model.
        layout.Tail[slot] = {CmbNoSel[g].Text(), CmbPowConMaker[g].Text(), CmbPowConSerial[g].Text()};
        layout.StringTotalPm[slot] = LblStringTotalPm[g].Caption();
    }
    ArraySetEdited = false;
    // The customer save reads the total there.
    customerPage.setModulePmMax(program_, LblTotalPm.Caption());
    if (!customerPage.saveCustomer(program_, false)) {
        ArraySetEdited = true;
        return false;
    }
    Hide();
    return true;
}

// No restores the stored layout, so no unsaved choice or
// coefficient reaches the next customer save.
bool FrmArraySet::settleEdits()
{
    // False covers both a declined save and a window without edits; either way the stored layout
    // is loaded again.
    if (askSaveQuestion())
        return save();
    ArraySetDisplay(program_);
    return true;
}

// Fails only when the user chose to save and that save did not go through.
bool FrmArraySet::cancel()
{
    if (!settleEdits())
        return false;
    Hide();
    const customers::ArrayLayout& layout = program_.customers.CurArray;
    // Reloading recomputes the totals through the handlers. The stored texts replace them here,
    // before closingSteps() hands the total caption to the customer page.
    LblTotalPm.setCaption(layout.PmMaxText);
    TxtExData.setText(layout.ExDataText);
    for (int g = 0; g < customers::BlockCount; ++g)
        LblStringTotalPm[g].setCaption(layout.StringTotalPm[std::size_t(g)]);
    return true;
}

// save() and cancel() have already hidden the window by now; the Hide here serves the other ways
// in.
void FrmArraySet::closingSteps()
{
    customerPage.setModulePmMax(program_, LblTotalPm.Caption());
    Hide();
    program_.windows.mainFrame().Show();
}

// Close box: hide. Session end: end the program.
void FrmArraySet::Form_QueryUnload(bool& cancelUnload, CloseReason reason)
{
    if (reason == CloseReason::System)
        program_.end();
    // For other reasons cancelUnload stays as it came, so the unload is not stopped here.
    if (reason != CloseReason::CloseBox)
        return;
    // Set before the edits are settled, so a refused save also leaves the window loaded, and still
    // in view.
    cancelUnload = true;
    // As Cancel, so no declined edit lingers to be saved.
    if (ArraySetEdited && !settleEdits())
        return;
    Hide();
    program_.windows.mainFrame().Show();
}

// True only when there are edits and the user wants them saved. The flag is cleared before asking,
// and save() sets it again if it fails.
bool FrmArraySet::askSaveQuestion()
{
    if (!ArraySetEdited)
        return false;
    ArraySetEdited = false;
    return services::askSaveQuestion(program_);
}

void FrmArraySet::SSTab1_MouseDown(int button, int)
{
    if (button == platform::ui::mouse::Right)
        PopupMenu(MnuCopyPasteMenu);
}

void FrmArraySet::MnuCopyPaste_Click(int index)
{
    if (index == Copy)
        copyGroup();
    else
        pasteGroup();
}

// Keeps list positions for the choices and text for the counts. Ratings are left out, because
// choosing the model on paste fetches them again.
void FrmArraySet::copyGroup()
{
    const int g = SSTab1.Tab();
    copied_.maker = CmbMaker[g].ListIndex();
    for (int r = 0; r < customers::RowsPerBlock; ++r) {
        const int i = customers::RowsPerBlock * g + r;
        copied_.models[std::size_t(r)] = CmbModSel[i].ListIndex();
        copied_.series[std::size_t(r)] = TxtCnt[i].Text();
        copied_.parallel[std::size_t(r)] = TxtCntH[i].Text();
    }
    copied_.groupNumber = CmbNoSel[g].ListIndex();
    copied_.pcMaker = CmbPowConMaker[g].ListIndex();
    copied_.pcModel = CmbPowConSerial[g].ListIndex();
    MnuCopyPaste[Paste].setEnabled(true);
}

// Positions the lists no longer hold (after a reread)
// paste as no choice.
void FrmArraySet::pasteGroup()
{
    const auto choose = [](ComboBox& list, int position) {
        // The list is counted at the moment of choosing, so a model position is checked against
        // the list that the maker's handler has just refilled.
        list.setListIndex(existingPositionOrNone(position, list.ListCount()));
    };
    const int g = SSTab1.Tab();
    // The maker goes first, since its handler refills the model lists and blanks the rows. Pasted
    // any later, it would wipe the models and counts.
    choose(CmbMaker[g], copied_.maker);
    for (int r = 0; r < customers::RowsPerBlock; ++r) {
        const int i = customers::RowsPerBlock * g + r;
        choose(CmbModSel[i], copied_.models[std::size_t(r)]);
        TxtCnt[i].setText(copied_.series[std::size_t(r)]);
        TxtCntH[i].setText(copied_.parallel[std::size_t(r)]);
    }
    choose(CmbNoSel[g], copied_.groupNumber);
    // Maker before model again: choosing the maker replaces the model list.
    choose(CmbPowConMaker[g], copied_.pcMaker);
    choose(CmbPowConSerial[g], copied_.pcModel);
    ArraySetEdited = true;
}

} // namespace catalogue
