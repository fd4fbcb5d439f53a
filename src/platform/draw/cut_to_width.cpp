#include "platform/draw/cut_to_width.h"

#include <QTextBoundaryFinder>

namespace platform::draw {

QString cutToWidth(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // Widths grow with the length: the last character boundary that still fits, by halving.
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    QList<int> ends;
    for (int end = boundaries.toNextBoundary(); end > 0; end = boundaries.toNextBoundary())
        ends.append(end);
    int fits = 0, low = 0, high = int(ends.size()) - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (metrics.horizontalAdvance(text.left(ends[middle])) <= width) {
            fits = ends[middle];
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return text.left(fits);
}

} // namespace platform::draw
