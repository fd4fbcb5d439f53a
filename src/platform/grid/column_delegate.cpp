#include "platform/grid/column_delegate.h"

namespace platform::grid {

void ColumnDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(Qt::TextAlignmentRole).isValid())
        option->displayAlignment = columnAlignment_(index.column()) | Qt::AlignVCenter;
}

} // namespace platform::grid
