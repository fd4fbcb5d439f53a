// The customer list: building, sorting, opening a row.
#include "customers/catalogue_link.h"
#include "customers/customer_files.h"
#include "customers/customer_list.h"
#include "customers/ui/customer_page.h"
#include "customers/core/customer_sort.h"
#include "platform/error_box.h"
#include "platform/grid/hover_focus.h"
#include "platform/ui/colour.h"
#include "platform/ui/fonts.h"
#include "program.h"
#include "services/core/program_identity.h"
#include "services/skipped_names.h"
#include "services/main_frame.h"
#include "text/core/text_numbers.h"

#include <QScopeGuard>
#include <algorithm>

namespace customers {

using platform::ui::Alignment;
using platform::ui::rgb;
using services::MainButton;

namespace {

constexpr std::uint32_t OpenRowBack = rgb(0, 0, 128);
constexpr std::uint32_t OpenRowFore = rgb(255, 255, 255);
constexpr std::uint32_t PlainRowBack = rgb(255, 255, 255);
constexpr std::uint32_t PlainRowFore = rgb(0, 0, 0);
// Of use only while the list holds a customer.
constexpr int ListedCustomerButtons[] = {MainButton::SaveCustomer, MainButton::DeleteCustomer,
                                         MainButton::SortCustomers, MainButton::ArrayWindow,
                                         MainButton::CustomerDocuments};

// Builds one section per column, joined by bars: the first is a caret and ten blanks, the second
// 24 blanks, and so on to the last, which has 14. Only the lengths differ, since the header texts
// are put in afterwards by UserListIni.
QString listLayout()
{
    // Same column order as cellsOf and the header texts. If ListColumns grew without a new number
    // here, the added entry would be zero and its section empty.
    const int blanks[ListColumns] = {10, 24, 28, 18, 12, 32, 17, 14};
    QStringList sections;
    for (int col = 0; col < ListColumns; ++col)
        sections << (col == 0 ? QStringLiteral("^") : QString()) + QString(blanks[col], u' ');
    return sections.join(u'|');
}

// UserListIni reads these cells by index up to ListColumns, so the list must have that many
// entries, in the order of the headers.
QStringList cellsOf(const UserListEntry& entry)
{
    return {entry.ManageNo, entry.Name, entry.Kana, entry.SiteName, entry.PostCode, entry.Address, entry.Tel1,
            entry.RegDate};
}

// Paints the grid's current row, so the caller selects the row first. The colour setters act on
// the current cell, which is why the column is moved along and put back at the end.
void colourRow(platform::grid::ListGrid& grid, std::uint32_t back, std::uint32_t fore)
{
    const int col = grid.Col();
    for (int c = 0; c < ListColumns; ++c) {
        grid.setCol(c);
        grid.setCellBackColor(back);
        grid.setCellForeColor(fore);
    }
    grid.setCol(col);
}

} // namespace

// Refills the grid from the customer folders. Row 0 holds the headers and row i + 1 starts out
// with entry i; sorting then moves grid rows only, while state.UserList stays in the order it was
// read.
void CustomerPage::UserListIni(bool visible)
{
    platform::guarded(program_.dialogs(), QStringLiteral("UserListIni"), [&] {
        UserDataDisable();
        MfgUserList.Clear();
        MfgUserList.setFixedCols(0);
        MfgUserList.setFixedRows(1);
        MfgUserList.setRows(2);
        MfgUserList.setHighLight(false);
        MfgUserList.setFont(platform::ui::fonts::Gothic, 9, false);
        MfgUserList.setFormatString(listLayout());
        // Alignment goes to the current cell, so the header row has to be current before the loop
        // steps through its columns.
        MfgUserList.setRow(0);
        for (int col = 0; col < ListColumns; ++col) {
            MfgUserList.setTextMatrix(0, col, program_.langText(texts::ListHeaders + col));
            MfgUserList.setCol(col);
            MfgUserList.setCellAlignment(Alignment::Center);
        }

        auto& state = program_.customers;
        CustomerListRead read = readCustomerList(place().users());
        state.UserList = std::move(read.entries);
        const int count = int(state.UserList.size());
        // Hidden while it is filled, so the cells do not appear one by one; the argument decides
        // whether it is shown afterwards.
        MfgUserList.setVisible(false);
        // Three customers make four rows; none leaves the header alone, which the other methods
        // recognise by Rows() <= 1.
        MfgUserList.setRows(count == 0 ? 1 : count + 1);
        for (int i = 0; i < count; ++i) {
            const QStringList cells = cellsOf(state.UserList[std::size_t(i)]);
            MfgUserList.setRow(i + 1);
            // Kept through sorts: two rows may read alike.
            MfgUserList.setRowData(i + 1, i);
            for (int col = 0; col < ListColumns; ++col) {
                MfgUserList.setTextMatrix(i + 1, col, cells[col]);
                MfgUserList.setCol(col);
                MfgUserList.setCellAlignment(Alignment::Left);
            }
        }
        MfgUserList.setVisible(visible);
        for (int index : ListedCustomerButtons)
            main_.CmdBtn[index].setEnabled(count > 0);
        if (count > 0)
            sortList();
        MfgUserList.Refresh();
        state.WorkNameEdited = false;
        if (!listingAgain_)
            services::tellSkippedNames(program_, read.skipped, place().users());
    });
}

// Sorts by the column held in shell.SortCol; a value outside the columns, such as -1, falls back
// to column 0. The first customer row then becomes current at the top, but opening it is left to
// MfgUserList_Click.
void CustomerPage::sortList()
{
    if (MfgUserList.Rows() <= 1)
        return;
    const int column = program_.shell.SortCol;
    MfgUserList.setCol(column >= 0 && column < ListColumns ? column : 0);
    MfgUserList.Sort(platform::grid::GridSort::Custom);
    MfgUserList.Refresh();
    MfgUserList.setRow(1);
    MfgUserList.setTopRow(1);
    MfgUserList.setCol(1);
}

// Opens the customer on the grid's current row. reselect calls it too, after choosing the row
// itself, so both ways run the same questions and the same reading.
void CustomerPage::MfgUserList_Click()
{
    platform::guarded(program_.dialogs(), QStringLiteral("MfgUserList_Click"), [&] {
        // On Cancel or a refused save, its row stays current.
        if (!settleHistoryName() || !offerSaveBeforeLeaving()) {
            if (program_.customers.UserGridRow > 0 && program_.customers.UserGridRow < MfgUserList.Rows())
                MfgUserList.setRow(program_.customers.UserGridRow);
            return;
        }
        if (MfgUserList.Rows() <= 1)
            return;
        UserDataDisable();
        UserDataInitial();
        // Must run before the new row is coloured: it paints the previously open row plain, and
        // when the same row is clicked twice that would wipe out the new colours.
        UserRawBackClear();

        auto& state = program_.customers;
        MfgUserList.setVisible(false);
        colourRow(MfgUserList, OpenRowBack, OpenRowFore);
        MfgUserList.setVisible(true);
        state.UserGridRow = MfgUserList.Row();
        // After a sort the row number says nothing about the entry: row 1 may carry 4 and so stand
        // for UserList[4].
        const int entry = MfgUserList.RowData(MfgUserList.Row());
        if (MfgUserList.Row() < 1 || entry < 0 || entry >= int(state.UserList.size()))
            return;
        state.UserListCur = entry;
        // A reference into UserList, used again for the skipped names below, so the list must not
        // be refilled in between.
        const UserListEntry& found = state.UserList[std::size_t(entry)];
        const ReadReport report = UserDataRead(state, place(), found.Folder);
        // A warning does not stop the opening; what could be read is still shown.
        if (report.needsWarning())
            platform::dialogs::inform(program_.dialogs(), readWarning(report, program_.lang.LangText),
                                      services::ProgramTitle, platform::dialogs::Icon::Warning);
        if (!listingAgain_)
            services::tellSkippedNames(program_, report.skipped, place().customer(found.Folder));
        showCustomerFields(state.CurUser);
        main_.catalogueLink().refillArrayWindow();
        LblModulePmMax.setCaption(state.CurArray.PmMaxText);
        state.WorkHistoryCur = 0;
        MeasDataPageChange();
        showPageNumbers();
        main_.CmdBtn[MainButton::SaveCustomer].setEnabled(true);
        main_.Show();
        main_.Refresh();
        MfgUserList.SetFocus();
    });
}

void CustomerPage::MfgUserList_MouseMove(int, int, float x, float y)
{
    platform::grid::followMouse(MfgUserList, x, y, listMouseX_, listMouseY_);
}

// Takes the colours off the open row without losing the user's place. With row 3 open and row 7
// clicked, row 3 turns plain, row 7 is current again and UserGridRow becomes 7.
void CustomerPage::UserRawBackClear()
{
    platform::guarded(program_.dialogs(), QStringLiteral("UserRawBackClear"), [&] {
        auto& state = program_.customers;
        // Row 0 means no customer is open; a row past the end can remain from a longer list.
        if (MfgUserList.Rows() <= 1 || state.UserGridRow <= 0 || state.UserGridRow >= MfgUserList.Rows())
            return;
        MfgUserList.setVisible(false);
        const int row = MfgUserList.Row();
        const int top = MfgUserList.TopRow();
        MfgUserList.setRow(state.UserGridRow);
        colourRow(MfgUserList, PlainRowBack, PlainRowFore);
        MfgUserList.setRow(row);
        MfgUserList.setTopRow(top);
        state.UserGridRow = MfgUserList.Row();
        MfgUserList.setVisible(true);
    });
}

// Lists the customers afresh and opens one by its folder, because its row and entry number may
// differ from before.
void CustomerPage::reopen(const QString& folder, int historyPage)
{
    listingAgain_ = true;
    // Lowers the flag on an exception too; left up, it would silence the skipped-names message in
    // later listings.
    const auto listedAgain = qScopeGuard([this] { listingAgain_ = false; });
    UserListIni(true);
    reselect(folder);
    auto& state = program_.customers;
    if (state.UserGridRow > 0) {
        // Opening the customer has put the page back to history 0, so the wanted one is set only
        // now. With a WorkHistoryCount of 3, page 5 becomes 3 and page -1 becomes 0.
        state.WorkHistoryCur = std::clamp(historyPage, 0, state.WorkHistoryCount);
        MeasDataPageChange();
        showPageNumbers();
    }
}

void CustomerPage::reselect(const QString& folder)
{
    auto& state = program_.customers;
    const int entry = findListFolder(state.UserList, folder);
    // A negative entry means the folder is not listed: the loop is passed over and UserGridRow
    // ends as 0, which reopen takes as nothing opened.
    for (int row = 1; entry >= 0 && row < MfgUserList.Rows(); ++row) {
        if (MfgUserList.RowData(row) == entry) {
            MfgUserList.setRow(row);
            // The click asks about unsaved work, so callers of reopen clear the customer edit flag
            // beforehand.
            MfgUserList_Click();
            return;
        }
    }
    state.UserGridRow = 0;
}

} // namespace customers
