#pragma once
// The in-place editor of both measurement lists: a text box laid exactly over one identity cell
// (columns 0 to 5) of the list's current row, with the list disabled while it is open, so only
// one edit is open at a time. The pages decide what a commit does.
#include "platform/grid/list_grid.h"
#include "platform/ui/text_box.h"

#include <QString>

namespace history {

class MeasListEditor {
public:
    MeasListEditor(platform::grid::ListGrid& list, platform::ui::TextBox& box);

    // The identity column under `mouseX` (twips from the list's left edge, as the list shows its
    // columns, scrolled or not), or -1; an X on the border of two columns belongs to the left
    // one. The list's current column is left on the column found.
    int columnAt(int mouseX);
    // Opens over the current row's cell in `column`, holding `text` all selected.
    void open(int column, const QString& text);
    // Closes without a commit; closing a closed editor changes nothing.
    void close();

    bool isOpen() const { return box_.Visible(); }
    int column() const { return column_; }
    // The text typed.
    QString text() const { return box_.Text(); }

private:
    platform::grid::ListGrid& list_;
    platform::ui::TextBox& box_;
    int column_ = -1;
};

} // namespace history
