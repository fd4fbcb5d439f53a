#pragma once
// Where a label of the report preview draws its text, in pixels of the window: the line box the
// label's font gives its caption, placed as the label aligns it (a bordered label's indent
// included), so a test can set it against the label's inside, against a box beside it, or
// against the title.
#include "platform/ui/control.h"
#include "platform/ui/label.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <ostream>

// A rectangle in a test's failure message: left, top, width x height.
inline std::ostream& operator<<(std::ostream& out, const QRect& r)
{
    return out << r.left() << ',' << r.top() << ' ' << r.width() << 'x' << r.height();
}

namespace preview_boxes {

// The control's rectangle in the window's pixels.
inline QRect inWindow(const platform::ui::Control& control, QRect local)
{
    const QWidget* widget = control.widget();
    return local.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
}

inline QRect outline(const platform::ui::Control& control)
{
    return inWindow(control, control.widget()->rect());
}

// The inside of the label: its border and margin taken off.
inline QRect inside(const platform::ui::Label& label)
{
    const auto* q = static_cast<const QLabel*>(label.widget());
    const int m = q->margin();
    return inWindow(label, q->contentsRect().adjusted(m, m, -m, -m));
}

// The caption's line box as the label draws it, in its drawn font.
inline QRect textBox(const platform::ui::Label& label)
{
    const auto* q = static_cast<const QLabel*>(label.widget());
    const int m = q->margin();
    QRect room = q->contentsRect().adjusted(m, m, -m, -m);
    const QFontMetrics metrics(q->font());
    int indent = q->indent();
    if (indent < 0)
        indent = q->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const Qt::Alignment align = q->alignment();
    if (align & Qt::AlignLeft)
        room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight)
        room.setRight(room.right() - indent);
    if (align & Qt::AlignTop)
        room.setTop(room.top() + indent);
    if (align & Qt::AlignBottom)
        room.setBottom(room.bottom() - indent);
    const int flags = int(align) | (q->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return inWindow(label, metrics.boundingRect(room, flags, q->text()));
}

// The label's text is drawn whole, inside its border.
inline bool holdsItsText(const platform::ui::Label& label) { return inside(label).contains(textBox(label)); }

} // namespace preview_boxes
