/*
 * Lays out an empty measurement list in centred columns and writes its header cells.
 */
#include "history/data_view_page_grid.h"

namespace history {

QString centredFormat(const std::vector<int>& blanks)
{
    // Widths {3, 5} give "^   |^     ": a caret and the blanks for each column.
    QStringList sections;
    for (const int width : blanks)
        sections << QLatin1Char('^') + QString(width, QLatin1Char(' '));
    return sections.join(QLatin1Char('|'));
}

void prepareEmptyList(platform::grid::ListGrid& grid, const QString& format)
{
    // The header becomes the fixed row while a second row still stands below it; the list then
    // shrinks to one.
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

} // namespace history
