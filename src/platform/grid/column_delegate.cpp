/*
 * Aligns grid cells by column, shortens text that does not fit and offers the full text as a
 * tooltip. Drawing and tooltips share one test, tooWide().
 */
#include "platform/grid/column_delegate.h"

#include "platform/draw/cut_to_width.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace platform::grid {

namespace {

// The cell less the style's margins either side.
qreal textWidth(const QStyleOptionViewItem& option)
{
    const QStyle* style = option.widget ? option.widget->style() : nullptr;
    // Qt's common style insets item text by this metric plus one on either side. With a metric of
    // 2, a cell 100 wide leaves 100 - 2 * 3 = 94 for text.
    const int margin = style ? style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1 : 0;
    return option.rect.width() - 2 * margin;
}

bool tooWide(const QStyleOptionViewItem& option, const QString& text)
{
    return !option.rect.isEmpty() && QFontMetricsF(option.font).horizontalAdvance(text) > textWidth(option);
}

} // namespace

void ColumnDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // An alignment set on the cell itself wins over the column's.
    if (!index.data(Qt::TextAlignmentRole).isValid())
        option->displayAlignment = columnAlignment_(index.column()) | Qt::AlignVCenter;
    // Else the style squeezes it and clips both ends.
    if (tooWide(*option, option->text))
        option->text = draw::cutToWidth(option->text, QFontMetricsF(option->font), textWidth(*option));
}

bool ColumnDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    // Read from the model, because initStyleOption shortens only the option's copy of the text.
    const QString text = index.data(Qt::DisplayRole).toString();
    if (event->type() != QEvent::ToolTip || !tooWide(option, text))
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), text, view->viewport(), view->visualRect(index));
    return true;
}

} // namespace platform::grid
