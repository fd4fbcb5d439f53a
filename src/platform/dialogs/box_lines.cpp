#include "platform/dialogs/box_lines.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <vector>

namespace platform::dialogs {

namespace {

// Japanese no-start marks, half-width and Latin too.
const QString NoStart = QStringLiteral(u")]},.:;?!%"
                                       u"）〕］｝〉》」』】〙〗〟’”｠»"
                                       u"、。，．・：；？！‼⁇⁈⁉"
                                       u"ーヽヾゝゞ々〻‐゠–〜～"
                                       u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
                                       u"…‥％‰℃°′″"
                                       u"｡｣､･ｧｨｩｪｫｬｭｮｯｰ");
const QString NoEnd = QStringLiteral(u"([{（〔［｛〈《「『【〘〖〝‘“｟«｢");

// A "/" or "~/" opening a word; else the length.
qsizetype pathStart(const QString& line)
{
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const bool wordStart = i == 0 || line[i - 1].isSpace();
        const bool rooted = line[i] == u'/' || (line[i] == u'~' && line[i + 1] == u'/');
        if (wordStart && rooted && !line[i + 1].isSpace())
            return i;
    }
    return line.size();
}

// Blanks ending the line before don't count.
bool breakAllowed(const QString& line, qsizetype at)
{
    qsizetype last = at - 1;
    while (last >= 0 && line[last].isSpace())
        --last;
    return last >= 0 && mayBeginLine(line[at]) && mayEndLine(line[last]);
}

// Allowed breaks up to `pathAt`, and it: Unicode
// keeps a "/" with the word before, even past blanks.
std::vector<qsizetype> breaks(const QString& line, qsizetype pathAt)
{
    std::vector<qsizetype> found;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < pathAt; at = finder.toNextBoundary())
        if (breakAllowed(line, at))
            found.push_back(at);
    if (pathAt < line.size() && breakAllowed(line, pathAt))
        found.push_back(pathAt);
    return found;
}

QString withoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    text.truncate(end);
    return text;
}

// Where `piece` from `start` is cut to fit `width`: after its
// last fitting "/", else after its last fitting character
// the Japanese rules allow, else any.
qsizetype cutToFit(const QString& piece, qsizetype start, const QFontMetrics& metrics, int width)
{
    const auto fits = [&](qsizetype end) { return metrics.horizontalAdvance(piece.mid(start, end - start)) <= width; };
    qsizetype afterSlash = -1;
    for (qsizetype at = start + 1; at < piece.size(); ++at)
        if (piece[at - 1] == u'/' && at - start > 1 && fits(at))
            afterSlash = at;
    if (afterSlash > 0)
        return afterSlash;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, piece);
    characters.setPosition(start);
    const qsizetype first = characters.toNextBoundary(); // one at least
    qsizetype anyEnd = first, ruledEnd = -1;
    for (qsizetype next = first; next > 0 && next < piece.size() && fits(next); next = characters.toNextBoundary()) {
        anyEnd = next;
        if (mayBeginLine(piece[next]) && mayEndLine(piece[next - 1]))
            ruledEnd = next;
    }
    return ruledEnd > 0 ? ruledEnd : anyEnd;
}

// A word or path wider than the box goes on over lines,
// never losing a character: the path is what tells two
// folders apart.
void breakTooWide(const QString& piece, const QFontMetrics& metrics, int width, QStringList& lines)
{
    qsizetype start = 0;
    while (metrics.horizontalAdvance(piece.mid(start)) > width) {
        const qsizetype end = cutToFit(piece, start, metrics, width);
        lines << piece.mid(start, end - start);
        start = end;
    }
    lines << piece.mid(start);
}

void breakParagraph(const QString& line, const QFontMetrics& metrics, const LineWidths& widths, QStringList& lines)
{
    const auto fits = [&](qsizetype from, qsizetype to) {
        return metrics.horizontalAdvance(withoutTrailingBlanks(line.mid(from, to - from))) <= widths.text;
    };
    const auto add = [&](qsizetype from, qsizetype to) {
        breakTooWide(withoutTrailingBlanks(line.mid(from, to - from)), metrics, widths.path, lines);
    };
    const qsizetype pathAt = pathStart(line);
    const std::vector<qsizetype> found = breaks(line, pathAt);
    auto next = found.begin();
    qsizetype start = 0;
    while (true) {
        if (start >= pathAt || fits(start, line.size()))
            return add(start, line.size());
        while (next != found.end() && *next <= start)
            ++next;
        if (next == found.end())
            return add(start, line.size());
        // Farthest fit; a too-wide word stands alone.
        qsizetype end = *next;
        for (auto later = next; later != found.end() && fits(start, *later); ++later)
            end = *later;
        add(start, end);
        start = end;
    }
}

} // namespace

bool mayBeginLine(QChar c) { return !NoStart.contains(c); }
bool mayEndLine(QChar c) { return !NoEnd.contains(c); }

QStringList boxLines(const QString& text, const QFontMetrics& metrics, const LineWidths& widths)
{
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n'))
        breakParagraph(paragraph, metrics, widths, lines);
    return lines;
}

} // namespace platform::dialogs
