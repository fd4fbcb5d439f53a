/*
 * Finds the longest run of whole characters from the start that fits, measuring each prefix
 * afresh.
 */
#include "platform/draw/cut_to_width.h"

#include <QTextBoundaryFinder>

namespace platform::draw {

QString cutToWidth(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // Never splits a surrogate pair or a mark.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    // Stays 0 if even the first character is too wide, giving an empty string. The finder's -1 at
    // the end stops the loop.
    qsizetype fits = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (metrics.horizontalAdvance(text.left(end)) > width)
            break;
        fits = end;
    }
    return text.left(fits);
}

} // namespace platform::draw
