#include "platform/print/label_painter.h"

#include "platform/print/caption_layout.h"
#include "platform/ui/colour.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "platform/ui/twips.h"

#include <QPainter>
#include <algorithm>

namespace platform::print {

namespace {

// Framed values keep off the frame: paper shows
// what a screen's pixels hide.
constexpr double ValueInset = 45;

// Sized anew in the paper's font from the given
// size, as the screen does in its own.
CaptionLayout shrunkToFit(const ui::Label& label, QSizeF room)
{
    const auto layOut = [&](double points) {
        return CaptionLayout(label.Caption(), twipsFont(label, points),
                             label.WordWrap() ? std::optional(room.width()) : std::nullopt);
    };
    const auto fits = [&](const CaptionLayout& caption) {
        return label.WordWrap() ? caption.height() <= room.height() : caption.width() <= room.width();
    };
    double points = label.GivenFontSize();
    CaptionLayout caption = layOut(points);
    while (points > ui::Label::SmallestShrunkPoints && !fits(caption)) {
        points = std::max(ui::Label::SmallestShrunkPoints, points - ui::Label::ShrinkStep);
        caption = layOut(points);
    }
    return caption;
}

// A quarter point for hinting down to 150 dpi.
constexpr double InkSlack = 5;

bool inkWithin(const QRectF& ink, const QRectF& cut)
{
    return ink.isEmpty() || cut.adjusted(InkSlack, InkSlack, -InkSlack, -InkSlack).contains(ink);
}

void paintBox(QPainter& painter, const ui::Label& label, const QRectF& box, double border)
{
    if (label.Transparent()) {
        if (label.Border())
            ui::fillOutline(painter, box, border, Qt::black);
        return;
    }
    // Two fills, where an outline takes four.
    if (label.Border())
        painter.fillRect(box, Qt::black);
    painter.fillRect(box.adjusted(border, border, -border, -border), ui::toQColor(label.BackColor()));
}

} // namespace

void paintLabel(QPainter& painter, const ui::Label& label)
{
    const double border = label.Border() ? ui::TwipsPerPixel : 0;
    // A centred caption keeps off the sides.
    const double inset = label.Border() && label.Alignment() != ui::Alignment::Center ? ValueInset : 0;
    QRectF box(label.Left(), label.Top(), label.Width(), label.Height());
    // Most cells are empty: just the box.
    if (label.Caption().isEmpty() && !label.AutoSize()) {
        paintBox(painter, label, box, border);
        return;
    }
    const QSizeF room = box.size() - QSizeF(2 * (border + inset), 2 * border);
    const bool shrinks = label.ShrinkToFit() && !label.AutoSize();
    const bool wraps = label.AutoSize() || shrinks ? label.WordWrap() : true;
    const CaptionLayout caption = shrinks ? shrunkToFit(label, room)
                                          : CaptionLayout(label.Caption(), twipsFont(label),
                                                          wraps ? std::optional(room.width()) : std::nullopt);
    if (label.AutoSize())
        box.setSize(QSizeF(label.WordWrap() ? box.width() : caption.width() + 2 * (border + inset),
                          caption.height() + 2 * border));

    paintBox(painter, label, box, border);

    const QRectF inside = box.adjusted(border + inset, border, -border - inset, -border);
    const double shownHeight = caption.shownHeight(inside.height());
    double top = inside.top();
    if (label.VerticallyCentred())
        top += (inside.height() - shownHeight) / 2;
    else if (inset > 0)
        top += std::clamp(inside.height() - shownHeight, 0.0, inset / 3); // as far as the lines allow
    // Clips cost page content: none while the glyphs
    // stay within the cut (e.g. a low centred cell).
    const QPointF at(inside.left(), top);
    const double shownBottom = inside.bottom() - top;
    const QRectF cut = inside.adjusted(-inset, 0, inset, 0);
    const QRectF drawn(at, QSizeF(caption.width(), shownHeight));
    const bool passesBox = drawn.width() > inside.width() || drawn.top() < inside.top() || drawn.bottom() > inside.bottom();
    const bool clipped = passesBox && !inkWithin(caption.inkBounds(at, inside.width(), label.Alignment(), shownBottom), cut);
    if (clipped) {
        painter.save();
        painter.setClipRect(cut, Qt::IntersectClip);
    }
    painter.setPen(ui::toQColor(label.ForeColor()));
    caption.draw(painter, at, inside.width(), label.Alignment(), shownBottom);
    if (clipped)
        painter.restore();
}

} // namespace platform::print
