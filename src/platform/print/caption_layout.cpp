/*
 * Lays a caption out once, in a font whose pixels stand for twips, and then measures or draws it
 * from the stored lines. The constructor stacks the lines downwards from 0 and records the widest
 * line and the total height. shownLines decides how many lines a box takes; drawing, ink bounds
 * and shown height all ask it, so they agree on what is visible. The painter must already be
 * scaled to twips.
 */
#include "platform/print/caption_layout.h"

#include "platform/ui/control.h"
#include "platform/ui/twips.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace platform::print {

namespace {

constexpr int TwipsPerPoint = 20;

// "\r\n" goes first; otherwise its two halves would each become a break and leave a blank line
// between.
QString linesOf(QString caption)
{
    caption.replace(QStringLiteral("\r\n"), QChar(QChar::LineSeparator));
    caption.replace(u'\r', QChar(QChar::LineSeparator));
    caption.replace(u'\n', QChar(QChar::LineSeparator));
    // Must follow the replacements, since CR and LF are control characters too. The line separator
    // is not one and stays; tabs are removed.
    caption.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return caption;
}

} // namespace

QFont twipsFont(const ui::Control& control, std::optional<double> points)
{
    QFont font(control.FontName());
    const double size = points.value_or(control.FontSize());
    // A face given in pixels counts them at 96 dpi.
    const double twips = size > 0 ? size * TwipsPerPoint : control.widget()->font().pixelSize() * ui::TwipsPerPixel;
    // One font pixel is one twip: 9 points give a pixel size of 180. Qt wants a size above 0,
    // hence the lower limit of 1.
    font.setPixelSize(std::max(1, int(std::lround(twips))));
    font.setBold(control.FontBold());
    font.setItalic(control.FontItalic());
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

CaptionLayout::CaptionLayout(const QString& caption, const QFont& font, std::optional<double> wrapWidth)
    : layout_(std::make_unique<QTextLayout>(linesOf(caption), font))
{
    QTextOption option;
    option.setWrapMode(wrapWidth ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    layout_->setTextOption(option);
    // Measures and drawing reuse the shaping.
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    // createLine gives an invalid line once the text is used up. An empty caption still gets one
    // line, so its height is that of a line of text.
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLeadingIncluded(true);
        // The width must be set before the height and natural width are read, as it decides where
        // the line breaks. A box narrower than its borders can give a negative width, which counts
        // as 0.
        line.setLineWidth(std::max(0.0, wrapWidth.value_or(Unbounded)));
        line.setPosition(QPointF(0, height_));
        height_ += line.height();
        width_ = std::max(width_, line.naturalTextWidth());
    }
    layout_->endLayout();
}

int CaptionLayout::shownLines(double boxHeight) const
{
    // Positions carry thousandths of a twip of rounding.
    constexpr double Slack = 0.01;
    // The first line counts even when it is taller than the box.
    int lines = std::min(1, layout_->lineCount());
    while (lines < layout_->lineCount()) {
        const QTextLine line = layout_->lineAt(lines);
        if (line.y() + line.height() > boxHeight + Slack)
            break;
        ++lines;
    }
    return lines;
}

double CaptionLayout::shownHeight(double boxHeight) const
{
    const int lines = shownLines(boxHeight);
    if (lines == 0)
        return 0;
    const QTextLine last = layout_->lineAt(lines - 1);
    return last.y() + last.height();
}

double CaptionLayout::alignedShift(const QTextLine& line, double boxWidth, ui::Alignment alignment)
{
    // Negative when the line is wider than the box: 1200 in 1000 shifts by -200 for Right and -100
    // for Center, so the text runs out at the left or at both sides.
    const double room = boxWidth - line.naturalTextWidth();
    return alignment == ui::Alignment::Right ? room : alignment == ui::Alignment::Center ? room / 2 : 0;
}

void CaptionLayout::draw(QPainter& painter, QPointF topLeft, double boxWidth, ui::Alignment alignment,
                         double boxHeight) const
{
    const int lines = shownLines(boxHeight);
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout_->lineAt(i);
        // QTextLine::draw adds the line's own y, so just the sideways shift is given here.
        line.draw(&painter, topLeft + QPointF(alignedShift(line, boxWidth, alignment), 0));
    }
}

QRectF CaptionLayout::inkBounds(QPointF topLeft, double boxWidth, ui::Alignment alignment, double boxHeight) const
{
    QRectF bounds;
    const int lines = shownLines(boxHeight);
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout_->lineAt(i);
        // The same lines and shift as in draw; a change to one must be made in the other, or the
        // bounds no longer match the ink.
        const QPointF origin = topLeft + QPointF(alignedShift(line, boxWidth, alignment), 0);
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < glyphs.size(); ++g) {
                const QRectF glyph = font.boundingRect(glyphs[g]);
                if (!glyph.isEmpty())
                    bounds |= glyph.translated(origin + positions[g]);
            }
        }
    }
    return bounds;
}

} // namespace platform::print
