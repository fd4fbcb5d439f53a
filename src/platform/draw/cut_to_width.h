#pragma once
// A text cut to the room it has, for a cell that shows what fits at its normal size.
#include <QFontMetricsF>
#include <QString>

namespace platform::draw {

// The longest start of `text`, ended at a whole character, whose drawn width is at most `width`
// in `metrics`; the whole text when it fits. A plain cut: no ellipsis is added.
QString cutToWidth(const QString& text, const QFontMetricsF& metrics, qreal width);

} // namespace platform::draw
