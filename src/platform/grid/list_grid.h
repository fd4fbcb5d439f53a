#pragma once
// The list grid: rows and columns of texts under one optional fixed header row (row 0). Cell
// texts by TextMatrix; the current cell (Row, Col) carries Text, CellBackColor, CellForeColor,
// CellAlignment and the cell geometry, all in twips from the grid's top left corner. Columns take
// their widths and alignments from the format string. Stores by code fire nothing, except a
// TopRow that scrolls, which runs Scroll at once.
//
// From the user: a left click anywhere on the grid runs Click, every time, even on the row
// already current; a press on a cell first makes it current, a press on the header row leaves the
// current cell as it was. Keys move the current cell without Click. Scroll runs after the user
// scrolled by any means. While the wheel is hooked, each wheel event scrolls exactly one line;
// otherwise the wheel scrolls as the desktop's other lists do.
#include "platform/ui/alignment.h"
#include "platform/ui/control.h"

#include <cstdint>
#include <optional>
#include <vector>

class QTableWidgetItem;

namespace platform::grid {

class GridView;

enum class GridSort {
    Custom,                 // by Compare
    StringNoCaseAscending,  // by the text of column Col, letter case ignored
    StringNoCaseDescending,
};

class ListGrid : public ui::Control {
public:
    explicit ListGrid(ui::Container& parent);

    // Shape. Rows counts the fixed row; FixedRows is 0 or 1, FixedCols always 0 (others: 380).
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int fixedRows);
    int FixedCols() const { return 0; }
    void setFixedCols(int fixedCols);
    // Sets Cols to the number of sections, the header texts, the columns' alignments and widths.
    QString FormatString() const { return formatString_; }
    void setFormatString(const QString& format);

    // Texts; a row or column out of range raises 30009 or 30010.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }

    // A number of the program's own per row, which moves with its row when the grid sorts; 0 for
    // a new row. A row out of range raises 30009.
    std::int32_t RowData(int row) const;
    void setRowData(int row, std::int32_t value);

    // The current cell; the fixed row may be current too.
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);

    // The current cell's own format; colours read 0 while the cell has the grid's default.
    std::uint32_t CellBackColor() const;
    void setCellBackColor(std::uint32_t bgr);
    std::uint32_t CellForeColor() const;
    void setCellForeColor(std::uint32_t bgr);
    ui::Alignment CellAlignment() const;
    void setCellAlignment(ui::Alignment alignment); // always centred vertically
    // The current cell with its grid line: neighbouring cells meet, an editor placed at the
    // grid's Left + CellLeft lies over the cell.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    ui::Alignment ColAlignment(int col) const;
    void setColAlignment(int col, ui::Alignment alignment);
    int RowHeight(int row) const;
    // The height that shows the header row and `dataRows` rows of the default height whole,
    // with a horizontal scroll bar below them.
    int HeightForRows(int dataRows) const;
    void setRowHeight(int row, int twips);

    // The first data row in view.
    int TopRow() const;
    // The top of `row` in twips from the grid's top, while the whole row is in view.
    std::optional<int> RowTopInView(int row) const;
    void setTopRow(int row);

    // Empties every cell's text and format; the shape stays.
    void Clear();
    // Sorts the data rows; the current cell keeps its numbers.
    void Sort(GridSort how);

    // Off: the grid marks no selection; the program colours rows itself.
    bool HighLight() const { return highLight_; }
    void setHighLight(bool highLight);
    bool Redraw() const { return redraw_; }
    void setRedraw(bool redraw);

    // Hooked: one line per wheel event, and only while there is a vertical scroll bar.
    bool WheelHooked() const;
    void setWheelHooked(bool hooked);

    ui::Event<void()> Click;
    ui::Event<void()> DblClick;
    ui::Event<void()> Scroll;
    // Button (1 left, 2 right, 4 middle; for moves the buttons held), shift state, X and Y in twips.
    ui::Event<void(int button, int shift, float x, float y)> MouseDown;
    ui::Event<void(int button, int shift, float x, float y)> MouseMove;
    // For GridSort::Custom: below 0 puts row1 first, above 0 row2, 0 keeps their order. The
    // rows are the grid's rows as they stood when the sort began.
    std::function<int(int row1, int row2)> Compare;

protected:
    void fontChanged() override;

private:
    void checkRow(int row) const;
    void checkCol(int col) const;
    QTableWidgetItem* item(int row, int col) const;
    QTableWidgetItem& cell(int row, int col);
    QRect cellRect() const; // pixels from the grid's top left corner
    void showCurrent();
    void reshaped();
    void reportScroll(bool byUser);
    std::vector<int> sortedOrder(GridSort how) const;

    GridView* view_;
    int fixedRows_ = 1;
    int row_ = 1;
    int col_ = 0;
    std::vector<ui::Alignment> colAlignment_;
    std::vector<std::int32_t> rowData_; // by grid row
    QString formatString_;
    bool highLight_ = true;
    bool redraw_ = true;
    bool currentPending_ = false; // the view has not taken up row_ and col_ yet
    int reportedTop_ = 0;
    int reportedLeft_ = 0;
};

} // namespace platform::grid
