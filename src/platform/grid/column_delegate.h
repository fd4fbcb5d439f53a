/*
 * Declares an item delegate that stores no alignments but calls back for them with a column
 * number.
 */
#pragma once
// Grid cells: aligned, cut to fit, whole in tooltips.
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
    // Called whenever a style option is filled in, so it must not be empty, and what it captures
    // must live as long as cells are drawn.
    std::function<Qt::Alignment(int column)> columnAlignment_;
};

} // namespace platform::grid
