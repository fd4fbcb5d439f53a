#pragma once
// The in-place editor of both measurement lists.
#include "instrument/core/meas_record.h"
#include "platform/grid/list_grid.h"
#include "platform/ui/text_box.h"
#include "text/core/text_table.h"

#include <QString>
#include <functional>

namespace history {

// A box over an identity cell (columns 0-5), current row.
// The list is disabled meanwhile: one edit at a time.
// Pages decide the commit. Refuses commas in the name.
class MeasListEditor {
public:
    MeasListEditor(platform::grid::ListGrid& list, platform::ui::TextBox& box, const text::TextTable& texts);

    // `mouseX`: twips from the list's left, scrolled or not;
    // a border is the left column's. Selects all the text.
    // False over other columns.
    bool openAt(int mouseX, int record, const QString& path, const instrument::MeasRecord& shown);

    // Enter commits, Esc closes; then the list has focus
    // unless the commit reopened the editor.
    void keyPress(int& keyAscii, const std::function<void(const QString& typed)>& commit);
    // Same cell and record; `typed` all selected.
    void reopen(const QString& typed);
    // No commit; leaves the focus where it went.
    void close();

    int column() const { return column_; }
    int record() const { return record_; }
    const QString& path() const { return path_; }

private:
    int columnAt(int mouseX);
    void show(const QString& text);

    platform::grid::ListGrid& list_;
    platform::ui::TextBox& box_;
    const text::TextTable& texts_;
    struct Cell {
        int left = 0, top = 0, width = 0, height = 0; // twips, in the container
    };
    Cell cell_;
    int column_ = -1;
    int record_ = -1;
    QString path_;
};

} // namespace history
