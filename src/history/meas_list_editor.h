#pragma once
// The in-place editor of both measurement lists: a text box laid exactly over one identity cell
// (columns 0 to 5) of the list's current row, with the list disabled while it is open, so only
// one edit is open at a time. It remembers which record it was opened on, and from which file;
// the pages decide what a commit does. Over the name it refuses a typed comma, telling `texts`'s
// notice.
#include "instrument/core/meas_record.h"
#include "platform/grid/list_grid.h"
#include "platform/ui/text_box.h"
#include "text/core/text_table.h"

#include <QString>
#include <functional>

namespace history {

class MeasListEditor {
public:
    MeasListEditor(platform::grid::ListGrid& list, platform::ui::TextBox& box, const text::TextTable& texts);

    // Opens over the identity cell under `mouseX` (twips from the list's left edge, as the list
    // shows its columns, scrolled or not) in the current row, holding the cell's text of
    // `shown` all selected, for record `record` loaded from `path`. An X on the border of two
    // columns belongs to the left one. False, and nothing opened, over any other column.
    bool openAt(int mouseX, int record, const QString& path, const instrument::MeasRecord& shown);

    // Enter closes the editor and hands the typed text to `commit`; Esc closes it. Either way
    // the list has the focus afterwards, unless the commit opened the editor again. Nothing for
    // a closed editor.
    void keyPress(int& keyAscii, const std::function<void(const QString& typed)>& commit);
    // Opens again over the cell it last stood on, for the same record, holding `typed` all
    // selected: a refused text stays for correction.
    void reopen(const QString& typed);
    // Closes without a commit, leaving the focus where it went; closing a closed editor changes
    // nothing.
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
        int left = 0, top = 0, width = 0, height = 0; // twips, in the list's container
    };
    Cell cell_;
    int column_ = -1;
    int record_ = -1;
    QString path_;
};

} // namespace history
