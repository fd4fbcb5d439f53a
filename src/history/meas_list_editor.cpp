#include "history/meas_list_editor.h"

#include "history/identity_edit.h"

namespace history {

MeasListEditor::MeasListEditor(platform::grid::ListGrid& list, platform::ui::TextBox& box) : list_(list), box_(box)
{
    box_.setFont(list_.FontName(), list_.FontSize(), false);
    box_.setVisible(false);
}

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

void MeasListEditor::open(int column, const QString& text)
{
    column_ = column;
    list_.setCol(column);
    list_.setEnabled(false);
    box_.Move(list_.Left() + list_.CellLeft(), list_.Top() + list_.CellTop(), list_.CellWidth(), list_.CellHeight());
    box_.setText(text);
    box_.setVisible(true);
    box_.ZOrder();
    box_.setSelStart(0);
    box_.setSelLength(int(text.size()));
    box_.SetFocus();
}

// The list first: hiding the focused editor hands the focus on, and the list may take it.
void MeasListEditor::close()
{
    list_.setEnabled(true);
    box_.setVisible(false);
}

} // namespace history
