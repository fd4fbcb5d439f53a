#pragma once
// Cutting a text to the width it has room for.
#include <QFontMetricsF>
#include <QString>

namespace platform::draw {

// Cut at a whole character; no ellipsis is added.
QString cutToWidth(const QString& text, const QFontMetricsF& metrics, qreal width);

} // namespace platform::draw
