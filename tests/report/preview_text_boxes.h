/*
 * Works out where a preview control, a label's usable interior and its drawn text lie, so that
 * they can be compared with each other. Each rectangle is first computed in the widget's own
 * coordinates and then shifted by inWindow to those of the top-level window. The label functions
 * need a control whose widget is a QLabel, as they cast without checking.
 */
#pragma once
// Where preview labels draw text, in window pixels.
#include "platform/ui/control.h"
#include "platform/ui/label.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <ostream>

// For failure messages: left,top widthxheight.
inline std::ostream& operator<<(std::ostream& out, const QRect& r)
{
    return out << r.left() << ',' << r.top() << ' ' << r.width() << 'x' << r.height();
}

namespace preview_boxes {

inline QRect inWindow(const platform::ui::Control& control, QRect local)
{
    const QWidget* widget = control.widget();
    return local.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
}

inline QRect outline(const platform::ui::Control& control)
{
    return inWindow(control, control.widget()->rect());
}

// Without border and margin.
inline QRect inside(const platform::ui::Label& label)
{
    const auto* q = static_cast<const QLabel*>(label.widget());
    const int m = q->margin();
    return inWindow(label, q->contentsRect().adjusted(m, m, -m, -m));
}

// As drawn, a bordered label's indent included.
inline QRect textBox(const platform::ui::Label& label)
{
    const auto* q = static_cast<const QLabel*>(label.widget());
    const int m = q->margin();
    QRect room = q->contentsRect().adjusted(m, m, -m, -m);
    const QFontMetrics metrics(q->font());
    int indent = q->indent();
    // A negative indent leaves the choice to Qt: half the width of an x for a framed label, none
    // otherwise.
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
    // Without the wrap flag a wrapped label would be measured as one long line.
    const int flags = int(align) | (q->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return inWindow(label, metrics.boundingRect(room, flags, q->text()));
}

inline bool holdsItsText(const platform::ui::Label& label) { return inside(label).contains(textBox(label)); }

} // namespace preview_boxes
