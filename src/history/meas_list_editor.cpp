/*
 * Lays one text box over a list cell and hands the typed text to the page on Enter. openAt finds
 * the column under the mouse and remembers column, record, path and cell rectangle; show places
 * the box from these, and reopen relies on the same remembered values. The list is disabled while
 * the box is up, and close reverses both.
 */
#include "history/meas_list_editor.h"

#include "history/core/identity_edit.h"
#include "platform/ui/keys.h"
#include "text/core/text_numbers.h"

#include <QWidget>

namespace history {

namespace key = platform::ui::key;

MeasListEditor::MeasListEditor(platform::grid::ListGrid& list, platform::ui::TextBox& box, const text::TextTable& texts)
    : list_(list), box_(box), texts_(texts)
{
    box_.setFont(list_.FontName(), list_.FontSize(), false);
    box_.setVisible(false);
}

// CellLeft and CellWidth describe the current cell, so the search has to move the list's current
// column. It stays on the match, or on the last identity column when nothing matches.
int MeasListEditor::columnAt(int mouseX)
{
    for (int col = 0; col < IdentityColumns; ++col) {
        list_.setCol(col);
        const int left = list_.CellLeft();
        if (left <= mouseX && mouseX <= left + list_.CellWidth())
            return col;
    }
    return -1;
}

bool MeasListEditor::openAt(int mouseX, int record, const QString& path, const instrument::MeasRecord& shown)
{
    const int column = columnAt(mouseX);
    if (column < 0)
        return false;
    column_ = column;
    record_ = record;
    path_ = path;
    list_.setCol(column);
    // Cell positions count from the list's corner; adding the list's own Left and Top turns them
    // into the container's coordinates, which Move needs.
    cell_ = {list_.Left() + list_.CellLeft(), list_.Top() + list_.CellTop(), list_.CellWidth(), list_.CellHeight()};
    show(identityText(shown, column));
    return true;
}

void MeasListEditor::reopen(const QString& typed)
{
    // column_ is -1 until an openAt has succeeded, and without a cell there is no place to show
    // the box.
    if (column_ >= 0)
        show(typed);
}

void MeasListEditor::show(const QString& text)
{
    list_.setEnabled(false);
    // Set again at each opening, because the same box serves all columns and the comma rule
    // belongs to the name alone.
    box_.refuseTyped(column_ == NameColumn ? QStringLiteral(",") : QString(), texts_[texts::NameCommaRefused]);
    box_.Move(cell_.left, cell_.top, cell_.width, cell_.height);
    box_.setText(text);
    box_.setVisible(true);
    box_.ZOrder();
    box_.setSelStart(0);
    box_.setSelLength(int(text.size()));
    box_.SetFocus();
}

void MeasListEditor::keyPress(int& keyAscii, const std::function<void(const QString& typed)>& commit)
{
    if (!box_.Visible())
        return;
    if (keyAscii == key::Return) {
        keyAscii = 0;
        // The text is taken before closing, and the editor is closed before the commit runs: a
        // commit that calls reopen must find its box still visible afterwards.
        const QString typed = box_.Text();
        close();
        commit(typed);
    } else if (keyAscii == key::Escape) {
        close();
    } else {
        return;
    }
    // Hiding the editor sent focus on; take it back.
    if (list_.widget()->isVisible() && !box_.Visible())
        list_.SetFocus();
}

// Enable the list first: hiding passes focus on.
void MeasListEditor::close()
{
    list_.setEnabled(true);
    box_.setVisible(false);
}

} // namespace history
