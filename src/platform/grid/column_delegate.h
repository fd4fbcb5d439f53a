#pragma once
// Paints a cell with its own alignment when it has one, else with its column's, always
// centred vertically.
#include <QStyledItemDelegate>
#include <functional>

namespace platform::grid {

class ColumnDelegate : public QStyledItemDelegate {
public:
    ColumnDelegate(QObject* parent, std::function<Qt::Alignment(int column)> columnAlignment)
        : QStyledItemDelegate(parent), columnAlignment_(std::move(columnAlignment))
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    std::function<Qt::Alignment(int column)> columnAlignment_;
};

} // namespace platform::grid
