#pragma once
// A text cut to the width it may take: the longest beginning that fits, cut between characters.
#include <QFontMetricsF>
#include <QString>

namespace platform::draw {

// `text` when it fits `width` (in the metrics' units), else its longest beginning that does,
// cut at a character (never inside one); no ellipsis.
QString cutToWidth(const QString& text, const QFontMetricsF& metrics, qreal width);

} // namespace platform::draw
