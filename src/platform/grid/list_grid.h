#pragma once
// Rows of texts under an optional fixed row 0.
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

// Stores fire nothing but a scrolling TopRow's
// Scroll. Every left click runs Click; a press on
// a cell makes it current first. Keys don't click.
class ListGrid : public ui::Control {
public:
    explicit ListGrid(ui::Container& parent);

    // Rows counts the fixed row; bad values: error 380.
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int fixedRows);
    int FixedCols() const { return 0; }
    void setFixedCols(int fixedCols);
    // Sets Cols, headers, alignments and widths.
    QString FormatString() const { return formatString_; }
    void setFormatString(const QString& format);

    // Bad row: error 30009; bad column: 30010.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }

    // The program's number per row; sorts carry it.
    std::int32_t RowData(int row) const;
    void setRowData(int row, std::int32_t value);

    // The fixed row may be current too.
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);

    // Colours read 0 for the grid's default.
    std::uint32_t CellBackColor() const;
    void setCellBackColor(std::uint32_t bgr);
    std::uint32_t CellForeColor() const;
    void setCellForeColor(std::uint32_t bgr);
    ui::Alignment CellAlignment() const;
    void setCellAlignment(ui::Alignment alignment); // always centred vertically
    // In twips, with its grid line: an editor placed
    // at Left + CellLeft covers the cell.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    ui::Alignment ColAlignment(int col) const;
    void setColAlignment(int col, ui::Alignment alignment);
    int RowHeight(int row) const;
    // Fits the header, `dataRows` rows and a scroll bar.
    int HeightForRows(int dataRows) const;
    void setRowHeight(int row, int twips);

    // The first data row in view.
    int TopRow() const;
    // Twips from the top, while the row shows whole.
    std::optional<int> RowTopInView(int row) const;
    void setTopRow(int row);

    // Texts and formats; the shape stays.
    void Clear();
    // Data rows; the current cell keeps its numbers.
    void Sort(GridSort how);

    // Off: the program colours rows itself.
    bool HighLight() const { return highLight_; }
    void setHighLight(bool highLight);
    bool Redraw() const { return redraw_; }
    void setRedraw(bool redraw);

    // Hooked: one line per wheel event.
    bool WheelHooked() const;
    void setWheelHooked(bool hooked);

    ui::Event<void()> Click;
    ui::Event<void()> DblClick;
    ui::Event<void()> Scroll;
    // Codes of keys.h (moves: buttons held); twips.
    ui::Event<void(int button, int shift, float x, float y)> MouseDown;
    ui::Event<void(int button, int shift, float x, float y)> MouseMove;
    // Like strcmp; 0 keeps order. Rows as before sorting.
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
    bool currentPending_ = false; // row_ and col_ not yet in the view
    int reportedTop_ = 0;
    int reportedLeft_ = 0;
};

} // namespace platform::grid
