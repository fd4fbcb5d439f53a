/*
 * Puts numbered rows and columns, a current cell and events on top of a GridView. Row numbers
 * count the fixed row, which lives in Qt's horizontal header, so they run `fixedRows_` ahead of
 * Qt's; item() and cell() hide the difference. `row_` and `col_` hold the current cell:
 * showCurrent() makes the view follow them, and the user's moves come back through currentChanged.
 * Changes of shape end in reshaped(), which brings the current cell back into range and renews the
 * position reportScroll() compares with.
 */
#include "platform/grid/list_grid.h"

#include "platform/errors.h"
#include "platform/grid/column_delegate.h"
#include "platform/grid/format_string.h"
#include "platform/grid/grid_view.h"
#include "platform/ui/colour.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <numeric>

namespace platform::grid {

namespace {

constexpr int InvalidRow = 30009;
constexpr int InvalidCol = 30010;
constexpr int InvalidValue = 380;
// Room left and right of a format section's text.
constexpr int CellPaddingPixels = 6;

[[noreturn]] void invalidValue() { raiseError(InvalidValue, QStringLiteral("Invalid property value")); }

} // namespace

// The base is built first, so widget() already returns the new GridView when `view_` is set from
// it.
ListGrid::ListGrid(ui::Container& parent) : Control(parent, new GridView), view_(static_cast<GridView*>(widget()))
{
    view_->setCornerButtonEnabled(false);
    view_->setItemDelegate(new ColumnDelegate(view_, [this](int col) { return ui::horizontalOf(ColAlignment(col)); }));
    // Handlers get positions in twips from the grid's top left corner, header included.
    view_->onMouseDown = [this](const GridMouse& mouse) {
        fireFromUser(MouseDown.name(), [&] {
            if (MouseDown)
                MouseDown(mouse.button, mouse.shift, float(ui::pixelsToTwips(mouse.at.x())), float(ui::pixelsToTwips(mouse.at.y())));
        });
    };
    view_->onMouseMove = [this](const GridMouse& mouse) {
        fireFromUser(MouseMove.name(), [&] {
            if (MouseMove)
                MouseMove(mouse.button, mouse.shift, float(ui::pixelsToTwips(mouse.at.x())), float(ui::pixelsToTwips(mouse.at.y())));
        });
    };
    view_->onClick = [this] { fireFromUser(Click); };
    view_->onDblClick = [this] { fireFromUser(DblClick); };
    view_->onScrolled = [this] { reportScroll(true); };
    // Catches up on what showCurrent() put off while the grid was hidden.
    view_->onShown = [this] {
        if (currentPending_)
            showCurrent();
    };
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, view_, [this](const QModelIndex& current) {
        // The user's moves: a press or a key.
        if (current.isValid() && !view_->quiet()) {
            // With one fixed row, a press on Qt's row 0 makes row 1 current.
            row_ = fixedRows_ + current.row();
            col_ = current.column();
        }
    });
    setCols(2);
    setRows(2);
    fontChanged();
}

void ListGrid::checkRow(int row) const
{
    if (row < 0 || row >= Rows())
        raiseError(InvalidRow, QStringLiteral("Invalid Row value"));
}

void ListGrid::checkCol(int col) const
{
    if (col < 0 || col >= Cols())
        raiseError(InvalidCol, QStringLiteral("Invalid Col value"));
}

int ListGrid::Rows() const { return fixedRows_ + view_->rowCount(); }
int ListGrid::Cols() const { return view_->columnCount(); }

void ListGrid::setRows(int rows)
{
    if (rows < fixedRows_)
        invalidValue();
    {
        // Qt may move its current cell when rows go; Quiet keeps that out of `row_`, which
        // reshaped() then clamps itself.
        GridView::Quiet quiet(*view_);
        view_->setRowCount(rows - fixedRows_);
    }
    // Holds one value for each row, the fixed one included. Rows that stay keep theirs, and new
    // rows start at 0.
    rowData_.resize(std::size_t(rows), 0);
    reshaped();
}

std::int32_t ListGrid::RowData(int row) const
{
    checkRow(row);
    return rowData_[std::size_t(row)];
}

void ListGrid::setRowData(int row, std::int32_t value)
{
    checkRow(row);
    rowData_[std::size_t(row)] = value;
}

void ListGrid::setCols(int cols)
{
    if (cols < 1)
        invalidValue();
    {
        GridView::Quiet quiet(*view_);
        // Taken before the change, so that just the added columns get a new header item and the
        // old ones keep their text.
        const int before = Cols();
        view_->setColumnCount(cols);
        colAlignment_.resize(cols, ui::Alignment::Left);
        // Itemless header sections show their number.
        for (int col = before; col < cols; ++col)
            view_->setHorizontalHeaderItem(col, new QTableWidgetItem);
    }
    reshaped();
}

void ListGrid::setFixedRows(int fixedRows)
{
    // Qt's header is a single row, so one fixed row is the most there can be, and a row must exist
    // to become it.
    if (fixedRows < 0 || fixedRows > 1 || fixedRows > Rows())
        invalidValue();
    if (fixedRows == fixedRows_)
        return;
    {
        GridView::Quiet quiet(*view_);
        if (fixedRows == 1) {
            for (int col = 0; col < Cols(); ++col) {
                // takeItem hands over ownership, so the cell moves to the header with its text and
                // colours before removeRow would delete it.
                QTableWidgetItem* first = view_->takeItem(0, col);
                view_->setHorizontalHeaderItem(col, first ? first : new QTableWidgetItem);
            }
            view_->removeRow(0);
        } else {
            view_->insertRow(0);
            for (int col = 0; col < Cols(); ++col) {
                // The way back: the header's item becomes the first data row's, and a blank one
                // replaces it in the header.
                view_->setItem(0, col, view_->takeHorizontalHeaderItem(col));
                view_->setHorizontalHeaderItem(col, new QTableWidgetItem);
            }
        }
        // One row changed sides, so Rows() stays the same, as 0 + 5 becomes 1 + 4, and `rowData_`
        // still fits.
        fixedRows_ = fixedRows;
        view_->horizontalHeader()->setVisible(fixedRows_ == 1);
    }
    reshaped();
}

void ListGrid::setFixedCols(int fixedCols)
{
    // There are no fixed columns here: 0 is accepted and changes nothing, and other values are an
    // error.
    if (fixedCols != 0)
        invalidValue();
}

void ListGrid::setFormatString(const QString& format)
{
    // Stored even when empty, but an empty string leaves the columns as they are.
    formatString_ = format;
    const std::vector<FormatSection> sections = parseFormatString(format);
    if (sections.empty())
        return;
    // The sections set the number of columns: "<Name|>Size" makes two, and columns beyond them are
    // dropped.
    setCols(int(sections.size()));
    const QFontMetrics metrics(widget()->font());
    for (int col = 0; col < Cols(); ++col) {
        const FormatSection& section = sections[std::size_t(col)];
        if (section.alignment)
            colAlignment_[std::size_t(col)] = *section.alignment;
        // A text 40 pixels wide gives a column of 40 + 2 * 6 = 52 pixels.
        view_->setColumnWidth(col, metrics.horizontalAdvance(section.text) + 2 * CellPaddingPixels);
        // Without a fixed row the section's text serves for the width alone.
        if (fixedRows_ == 1)
            cell(0, col).setText(section.text);
    }
    view_->viewport()->update();
    reshaped();
}

// Null for a data cell that was never written, as Qt makes no item for it. Does no range check of
// its own, so callers check first or pass the current cell.
QTableWidgetItem* ListGrid::item(int row, int col) const
{
    return row < fixedRows_ ? view_->horizontalHeaderItem(col) : view_->item(row - fixedRows_, col);
}

QTableWidgetItem& ListGrid::cell(int row, int col)
{
    if (QTableWidgetItem* existing = item(row, col))
        return *existing;
    // Reached for data rows only, since header cells are given an item whenever columns are made
    // or cleared. setItem takes ownership.
    auto* made = new QTableWidgetItem;
    view_->setItem(row - fixedRows_, col, made);
    return *made;
}

QString ListGrid::TextMatrix(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    const QTableWidgetItem* found = item(row, col);
    // Reading an unwritten cell gives an empty string and makes no item.
    return found ? found->text() : QString();
}

void ListGrid::setTextMatrix(int row, int col, const QString& text)
{
    checkRow(row);
    checkCol(col);
    cell(row, col).setText(text);
}

void ListGrid::setRow(int row)
{
    checkRow(row);
    // The fixed row may be current too, though Qt has no index for it.
    row_ = row;
    showCurrent();
}

void ListGrid::setCol(int col)
{
    checkCol(col);
    col_ = col;
    showCurrent();
}

void ListGrid::showCurrent()
{
    // Hidden: only noted; walking cells costs nothing.
    currentPending_ = !view_->isVisible();
    if (currentPending_)
        return;
    // The view follows, never scrolls: TopRow does.
    GridView::Quiet quiet(*view_);
    const int vertical = view_->verticalScrollBar()->value();
    const int horizontal = view_->horizontalScrollBar()->value();
    // Qt's model leaves out the fixed row, so a current cell there becomes an invalid index, which
    // clears Qt's own.
    const QModelIndex index = row_ >= fixedRows_ ? view_->model()->index(row_ - fixedRows_, col_) : QModelIndex();
    // NoUpdate moves the current cell and leaves the selection alone.
    view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    view_->verticalScrollBar()->setValue(vertical);
    view_->horizontalScrollBar()->setValue(horizontal);
}

void ListGrid::reshaped()
{
    // Ten rows cut to four turn current row 7 into 3. With no rows at all, the inner max keeps the
    // upper bound at 0, because clamp needs a valid range.
    row_ = std::clamp(row_, 0, std::max(0, Rows() - 1));
    col_ = std::clamp(col_, 0, std::max(0, Cols() - 1));
    {
        GridView::Quiet quiet(*view_);
        view_->settle();
    }
    showCurrent();
    // Takes the new position as already reported, so a report still queued from this change finds
    // nothing new and fires no Scroll.
    reportedTop_ = TopRow();
    reportedLeft_ = view_->horizontalScrollBar()->value();
}

std::uint32_t ListGrid::CellBackColor() const
{
    const QTableWidgetItem* found = item(row_, col_);
    // A cell without a brush of its own reads as 0.
    return found && found->background().style() != Qt::NoBrush ? ui::fromQColor(found->background().color()) : 0;
}

// Goes through cell(), so colouring an unwritten cell makes its item.
void ListGrid::setCellBackColor(std::uint32_t bgr) { cell(row_, col_).setBackground(ui::toQColor(bgr)); }

std::uint32_t ListGrid::CellForeColor() const
{
    const QTableWidgetItem* found = item(row_, col_);
    return found && found->foreground().style() != Qt::NoBrush ? ui::fromQColor(found->foreground().color()) : 0;
}

void ListGrid::setCellForeColor(std::uint32_t bgr) { cell(row_, col_).setForeground(ui::toQColor(bgr)); }

ui::Alignment ListGrid::CellAlignment() const
{
    const QTableWidgetItem* found = item(row_, col_);
    // The cell's own alignment wins over the column's, as in ColumnDelegate when it draws.
    if (!found || !found->data(Qt::TextAlignmentRole).isValid())
        return ColAlignment(col_);
    const Qt::Alignment alignment = Qt::Alignment(found->textAlignment());
    if (alignment & Qt::AlignHCenter)
        return ui::Alignment::Center;
    return alignment & Qt::AlignRight ? ui::Alignment::Right : ui::Alignment::Left;
}

void ListGrid::setCellAlignment(ui::Alignment alignment)
{
    // Centres vertically as well, because a cell with this role set no longer gets the delegate's
    // default alignment.
    cell(row_, col_).setTextAlignment(ui::horizontalOf(alignment) | Qt::AlignVCenter);
}

QRect ListGrid::cellRect() const
{
    // A layout still pending would give old positions. The result is not clipped, so a cell
    // scrolled away gets a place outside the visible part.
    view_->settle();
    if (row_ < fixedRows_) {
        const QHeaderView* header = view_->horizontalHeader();
        const QRect section(header->sectionViewportPosition(col_), 0, header->sectionSize(col_), header->height());
        // The header's viewport measures from its own corner; mapTo shifts the rectangle to the
        // grid's.
        return section.translated(header->viewport()->mapTo(view_, QPoint()));
    }
    // With its grid line, so neighbours meet.
    const int dataRow = row_ - fixedRows_;
    const QRect rect(view_->columnViewportPosition(col_), view_->rowViewportPosition(dataRow), view_->columnWidth(col_),
                     view_->rowHeight(dataRow));
    return rect.translated(view_->viewport()->mapTo(view_, QPoint()));
}

int ListGrid::CellLeft() const { return ui::pixelsToTwips(cellRect().left()); }
int ListGrid::CellTop() const { return ui::pixelsToTwips(cellRect().top()); }
int ListGrid::CellWidth() const { return ui::pixelsToTwips(cellRect().width()); }
int ListGrid::CellHeight() const { return ui::pixelsToTwips(cellRect().height()); }

int ListGrid::ColWidth(int col) const
{
    checkCol(col);
    return ui::pixelsToTwips(view_->columnWidth(col));
}

void ListGrid::setColWidth(int col, int twips)
{
    checkCol(col);
    // A negative width counts as 0.
    view_->setColumnWidth(col, ui::twipsToPixels(std::max(0, twips)));
    reshaped();
}

ui::Alignment ListGrid::ColAlignment(int col) const
{
    checkCol(col);
    return colAlignment_[std::size_t(col)];
}

void ListGrid::setColAlignment(int col, ui::Alignment alignment)
{
    checkCol(col);
    colAlignment_[std::size_t(col)] = alignment;
    // The delegate asks ColAlignment() whenever it draws, so a repaint is enough.
    view_->viewport()->update();
}

int ListGrid::RowHeight(int row) const
{
    checkRow(row);
    return ui::pixelsToTwips(row < fixedRows_ ? view_->horizontalHeader()->height() : view_->rowHeight(row - fixedRows_));
}

// The height at which `dataRows` rows of default height fit, whether or not the grid has them yet;
// heights set for single rows are not looked at. Room for the horizontal scroll bar is always
// included. With a frame of 1, header of 20, five rows of 20 and a bar of 14, that is 2 + 20 + 100
// + 14 = 136 pixels, returned as twips.
int ListGrid::HeightForRows(int dataRows) const
{
    const int header = fixedRows_ > 0 ? view_->horizontalHeader()->height() : 0;
    const int rows = dataRows * view_->verticalHeader()->defaultSectionSize();
    const int scrollBar = view_->horizontalScrollBar()->sizeHint().height();
    return ui::pixelsToTwips(2 * view_->frameWidth() + header + rows + scrollBar);
}

void ListGrid::setRowHeight(int row, int twips)
{
    checkRow(row);
    const int pixels = ui::twipsToPixels(std::max(0, twips));
    if (row < fixedRows_)
        view_->horizontalHeader()->setFixedHeight(pixels);
    else
        view_->setRowHeight(row - fixedRows_, pixels);
    reshaped();
}

void ListGrid::fontChanged()
{
    // All rows: one line of the grid's font.
    const int pixels = QFontMetrics(widget()->font()).height() + 2;
    // Column widths stay as they are, even those setFormatString measured in the former font.
    view_->verticalHeader()->setDefaultSectionSize(pixels);
    view_->horizontalHeader()->setFixedHeight(pixels);
    reshaped();
}

int ListGrid::TopRow() const
{
    view_->settle();
    // The bar's value is the top data row: 4 with one fixed row gives row 5. Without data rows the
    // answer is `fixedRows_`, which then equals Rows().
    return fixedRows_ + (view_->rowCount() == 0 ? 0 : view_->verticalScrollBar()->value());
}

std::optional<int> ListGrid::RowTopInView(int row) const
{
    checkRow(row);
    view_->settle();
    if (row < fixedRows_)
        return 0;
    const int dataRow = row - fixedRows_;
    const int top = view_->rowViewportPosition(dataRow);
    // The row must be wholly in view. In a viewport 100 high, a row 20 high passes with its top at
    // 80 but not at 81.
    if (top < 0 || top + view_->rowHeight(dataRow) > view_->viewport()->height())
        return std::nullopt;
    // Mapping to the grid adds the header and frame above the viewport.
    return ui::pixelsToTwips(view_->viewport()->mapTo(view_, QPoint(0, top)).y());
}

void ListGrid::setTopRow(int row)
{
    // checkRow() would let the fixed row through, which cannot be scrolled to the top.
    if (row < fixedRows_ || row >= Rows())
        raiseError(InvalidRow, QStringLiteral("Invalid Row value"));
    {
        GridView::Quiet quiet(*view_);
        // Brings the bar's range up to date first, because setValue limits the row to it. Near the
        // end, an earlier row than the one asked for may therefore stay on top.
        view_->settle();
        view_->verticalScrollBar()->setValue(row - fixedRows_);
    }
    // Quiet kept scrolled() from queueing a report, so Scroll fires from here, at once and not as
    // the user's.
    reportScroll(false);
}

void ListGrid::reportScroll(bool byUser)
{
    const int top = TopRow();
    const int left = view_->horizontalScrollBar()->value();
    if (top == reportedTop_ && left == reportedLeft_)
        return;
    // Noted before the event fires, so a handler that scrolls again is compared with this
    // position.
    reportedTop_ = top;
    reportedLeft_ = left;
    if (byUser)
        fireFromUser(Scroll);
    else
        fire(Scroll);
}

void ListGrid::Clear()
{
    GridView::Quiet quiet(*view_);
    // Texts and cell formats go, in the fixed row as well, while the counts, sizes, column
    // alignments and RowData stay.
    view_->clearContents();
    for (int col = 0; col < Cols(); ++col)
        view_->setHorizontalHeaderItem(col, new QTableWidgetItem);
}

// Lists, for each new place, the data row that goes there: order[0] == 2 puts Qt's row 2 on top.
// The text sorts compare the current column, and an unwritten cell counts as empty text.
std::vector<int> ListGrid::sortedOrder(GridSort how) const
{
    std::vector<int> order(std::size_t(view_->rowCount()));
    std::iota(order.begin(), order.end(), 0);
    const auto text = [this](int dataRow) {
        const QTableWidgetItem* found = view_->item(dataRow, col_);
        return found ? found->text() : QString();
    };
    // Stable, and safe with any comparison.
    switch (how) {
    case GridSort::Custom:
        // Compare gets row numbers as the grid counts them, and they hold throughout, because
        // nothing moves until the order is complete. Without a handler the order stays.
        if (Compare)
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return Compare(a + fixedRows_, b + fixedRows_) < 0; });
        break;
    case GridSort::StringNoCaseAscending:
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return text(a).compare(text(b), Qt::CaseInsensitive) < 0; });
        break;
    // Not the ascending order reversed: rows with equal text keep their order here too.
    case GridSort::StringNoCaseDescending:
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return text(a).compare(text(b), Qt::CaseInsensitive) > 0; });
        break;
    }
    return order;
}

void ListGrid::Sort(GridSort how)
{
    const std::vector<int> order = sortedOrder(how); // may throw: the grid stays as it was
    GridView::Quiet quiet(*view_);
    const int cols = Cols();
    std::vector<QTableWidgetItem*> taken;
    taken.reserve(order.size() * std::size_t(cols));
    // Every item is taken out before one is put back, since setItem deletes the item it replaces.
    for (int row = 0; row < int(order.size()); ++row)
        for (int col = 0; col < cols; ++col)
            taken.push_back(view_->takeItem(row, col));
    // The item from old row r and column c is at r * cols + c: with 3 columns, row 2, column 1 is
    // at 7. Null entries leave the cell unwritten.
    for (int row = 0; row < int(order.size()); ++row)
        for (int col = 0; col < cols; ++col)
            if (QTableWidgetItem* moved = taken[std::size_t(order[std::size_t(row)] * cols + col)])
                view_->setItem(row, col, moved);
    // A copy, because values are overwritten while others are still to be read. The fixed row's
    // value stays in place.
    const std::vector<std::int32_t> data = rowData_;
    for (int row = 0; row < int(order.size()); ++row)
        rowData_[std::size_t(fixedRows_ + row)] = data[std::size_t(fixedRows_ + order[std::size_t(row)])];
    // Row and Col keep their numbers, so the current cell may now hold what came from another row.
    showCurrent();
}

void ListGrid::setHighLight(bool highLight)
{
    highLight_ = highLight;
    view_->setSelectionMode(highLight ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    if (!highLight)
        view_->clearSelection();
}

void ListGrid::setRedraw(bool redraw)
{
    // Contents still change while this is off; only the painting waits until it is on again.
    redraw_ = redraw;
    view_->setUpdatesEnabled(redraw);
    if (redraw)
        view_->viewport()->update();
}

bool ListGrid::WheelHooked() const { return view_->wheelHooked(); }
void ListGrid::setWheelHooked(bool hooked) { view_->setWheelHooked(hooked); }

} // namespace platform::grid
