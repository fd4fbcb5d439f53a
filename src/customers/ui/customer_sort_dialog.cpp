/*
 * Lets the user choose the column and direction for the customer list and runs the sort on the
 * customer page. The options write straight to the shell's sort settings, which Form_Load reads
 * back to mark the current choice. Running the sort first closes the open customer, then has the
 * page sort by those settings, and last stores them for later.
 */
#include "customers/ui/customer_sort_dialog.h"

#include "customers/customer_files.h"
#include "customers/ui/customer_page.h"
#include "customers/core/customer_sort.h"
#include "platform/error_box.h"
#include "program.h"
#include "services/settings_store.h"
#include "services/main_frame.h"
#include "text/core/text_numbers.h"

namespace customers {

using platform::ui::CloseReason;

FrmCustomerSort::FrmCustomerSort(Program& program) : Form(program.runtime), program_(program)
{
    setBorderStyle(platform::ui::BorderStyle::FixedDialog);
    setStartUpPosition(platform::ui::StartUpPosition::CenterOwner);
    setClientSize(4680, 2400);
    FraObject.Move(120, 120, 2280, 2160);
    FraCondition.Move(2520, 120, 2040, 1080);
    // Options stand 360 apart: the first at 300, the second at 660, the third at 1020.
    for (int option = 0; option < int(SortOptionColumns.size()); ++option)
        Op1.add(option, FraObject).Move(120, 300 + 360 * option, 2040, 300);
    for (int option = 0; option < 2; ++option)
        Op2.add(option, FraCondition).Move(120, 300 + 360 * option, 1800, 300);
    CmdBtn.add(Sort, *this).Move(2520, 1320, 2040, 420);
    CmdBtn.add(Close, *this).Move(2520, 1860, 2040, 420);
    // Wraps a member handler so that an exception in it ends in an error box bearing the handler's
    // name.
    const auto guardedIn = [this](const char* procedure, auto handler) {
        return platform::ui::Event<void(int)>(procedure, [this, procedure, handler](int index) {
            platform::guarded(program_.dialogs(), QString::fromLatin1(procedure), [&] { (this->*handler)(index); });
        });
    };
    Op1.on(&platform::ui::OptionButton::Click, guardedIn("Op1_Click", &FrmCustomerSort::Op1_Click));
    Op2.on(&platform::ui::OptionButton::Click, guardedIn("Op2_Click", &FrmCustomerSort::Op2_Click));
    CmdBtn.on(&platform::ui::CommandButton::Click, guardedIn("CmdBtn_Click", &FrmCustomerSort::CmdBtn_Click));
}

void FrmCustomerSort::Form_Load()
{
    platform::guarded(program_.dialogs(), QStringLiteral("Form_Load"), [&] {
        // A column without an option of its own leaves them all unmarked.
        if (const auto option = sortOptionOf(program_.shell.SortCol))
            Op1[*option].setValue(true);
        if (program_.shell.SortContition == 0 || program_.shell.SortContition == 1)
            Op2[program_.shell.SortContition].setValue(true);
        LanguageInitial();
    });
}

void FrmCustomerSort::LanguageInitial()
{
    platform::guarded(program_.dialogs(), QStringLiteral("LanguageInitial"), [&] {
        setCaption(program_.langText(texts::SortCaption));
        FraObject.setCaption(program_.langText(texts::SortBy));
        // The texts must follow FirstColumnOption without gaps, in the order of SortOptionColumns.
        for (int option = 0; option < int(SortOptionColumns.size()); ++option)
            Op1[option].setCaption(program_.langText(texts::FirstColumnOption + option));
        FraCondition.setCaption(program_.langText(texts::SortOrder));
        Op2[0].setCaption(program_.langText(texts::Ascending));
        Op2[1].setCaption(program_.langText(texts::Descending));
        CmdBtn[Sort].setCaption(program_.langText(texts::RunSort));
        CmdBtn[Close].setCaption(program_.langText(texts::SortClose));
    });
}

// Takes effect at once: closing the dialog without sorting keeps the choice, and the next sortList
// uses it.
void FrmCustomerSort::Op1_Click(int index)
{
    if (index >= 0 && index < int(SortOptionColumns.size()))
        program_.shell.SortCol = SortOptionColumns[std::size_t(index)];
}

void FrmCustomerSort::Op2_Click(int index) { program_.shell.SortContition = index; }

void FrmCustomerSort::CmdBtn_Click(int index)
{
    if (index == Sort)
        runSort();
    else if (index == Close)
        Unload();
}

void FrmCustomerSort::runSort()
{
    CustomerPage& page = program_.windows.mainFrame().customerPage();
    page.UserDataInitial();
    // Needs UserGridRow to find the coloured row, so it runs before that is reset and before the
    // sort moves the rows. It also sets UserGridRow to the current row, hence the zero afterwards.
    page.UserRawBackClear();
    UserMemoryClear(program_.customers);
    program_.customers.UserGridRow = 0;
    page.sortList();
    // Stored after the sort with the results ignored, so a setting that cannot be written does not
    // disturb the sorted list.
    auto& settings = program_.settings;
    (void)settings.RegNumSet(services::SystemKeyPath, QStringLiteral("SortCol"), program_.shell.SortCol);
    (void)settings.RegNumSet(services::SystemKeyPath, QStringLiteral("SortContition"), program_.shell.SortContition);
}

// Ends the whole program when the system or the owner window is closing; any other reason closes
// just this dialog.
void FrmCustomerSort::Form_QueryUnload(bool&, CloseReason reason)
{
    if (reason == CloseReason::System || reason == CloseReason::Owner)
        program_.end();
}

} // namespace customers
