/*
 * Formats, fills and paints the measurement list and keeps the check boxes level with its rows.
 * The functions hold no state: grid, boxes and quiet flag are the caller's. Rows follow one rule,
 * that element n of the set is written to row n + 1, below the heading. Setting headings or
 * colours moves the grid's current cell, while writing row texts goes by row and column.
 */
#include "history/ui/data_view_page_grid.h"

#include "history/core/meas_list_colours.h"

#include <QScopedValueRollback>

namespace history {

// One section per column, a caret and then the blanks: {2, 3} gives "^  |^   ".
QString centredFormat(const std::vector<int>& blanks)
{
    QStringList sections;
    for (const int width : blanks)
        sections << QLatin1Char('^') + QString(width, QLatin1Char(' '));
    return sections.join(QLatin1Char('|'));
}

void prepareEmptyList(platform::grid::ListGrid& grid, const QString& format)
{
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFormatString(format);
    grid.setHighLight(false);
    grid.setRows(1);
    grid.setRow(0);
    grid.setCol(0);
}

void setHeaderRow(platform::grid::ListGrid& grid, const std::vector<QString>& texts)
{
    for (int col = 0; col < int(texts.size()); ++col) {
        grid.setCol(col);
        grid.setRow(0);
        grid.setText(texts[std::size_t(col)]);
        grid.setCellAlignment(platform::ui::Alignment::Center);
    }
}

void writeRow(platform::grid::ListGrid& grid, int row, const RowCells& cells)
{
    for (int col = 0; col < MeasListColumns; ++col)
        grid.setTextMatrix(row, col, cells[std::size_t(col)]);
}

// Leaves the current cell in the last column of this row, so a caller that needs the old position
// must save it. Fixed columns keep their colours.
void paintRow(platform::grid::ListGrid& grid, int row, std::uint32_t back)
{
    grid.setRow(row);
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        grid.setCol(col);
        grid.setCellBackColor(back);
        grid.setCellForeColor(RowFore);
    }
}

void placeRowBoxes(const platform::grid::ListGrid& grid, platform::ui::ControlArray<platform::ui::CheckBox>& boxes,
                   int count, bool hasRecords)
{
    const int top = grid.TopRow();
    for (int box = 0; box < count; ++box) {
        platform::ui::CheckBox& check = boxes[box];
        const int row = top + box;
        // Empty without records, past the last row or when the row is out of view; the box is then
        // hidden and keeps its old top.
        const std::optional<int> rowTop = hasRecords && row < grid.Rows() ? grid.RowTopInView(row) : std::nullopt;
        if (rowTop)
            check.setTop(grid.Top() + *rowTop + (grid.RowHeight(row) - check.Height()) / 2);
        check.setVisible(rowTop.has_value());
    }
}

void setBoxesQuietly(platform::ui::ControlArray<platform::ui::CheckBox>& boxes, int count, int value, bool& quiet)
{
    // Puts back the earlier value, not simply false, so a caller that already raised the flag
    // keeps it raised.
    const QScopedValueRollback<bool> raised(quiet, true);
    for (int box = 0; box < count; ++box)
        boxes[box].setValue(value);
}

void fillMeasRow(platform::grid::ListGrid& grid, const MeasSet& set, int element, ValueColumns values,
                 bool judgementShown, const RowTexts& texts)
{
    const bool combined = element == 0;
    // The combined row, element 0, takes its values as stored whatever the caller asks for.
    const RowRules rules{set.MeasLayoutA, combined ? ValueColumns::AsStored : values, judgementShown, combined};
    writeRow(grid, element + 1, MeasListFill(RecordView(set, -1, element).fields(), rules, texts));
}

void fillMeasRows(platform::grid::ListGrid& grid, const MeasSet& set, ValueColumns values, bool judgementShown,
                  const RowTexts& texts)
{
    for (int element = 0; element <= set.MeasCount; ++element)
        fillMeasRow(grid, set, element, values, judgementShown, texts);
}

} // namespace history
