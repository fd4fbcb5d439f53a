#pragma once
// Paints a cell with its own alignment when it has one, else with its column's, always
// centred vertically. A text wider than its cell shows what fits at the grid's font, cut at a
// character, and the whole text as the cell's tooltip.
#include <QStyledItemDelegate>
#include <functional>

namespace platform::grid {

class ColumnDelegate : public QStyledItemDelegate {
public:
    ColumnDelegate(QObject* parent, std::function<Qt::Alignment(int column)> columnAlignment)
        : QStyledItemDelegate(parent), columnAlignment_(std::move(columnAlignment))
    {
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    std::function<Qt::Alignment(int column)> columnAlignment_;
};

} // namespace platform::grid
