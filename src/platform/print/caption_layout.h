#pragma once
// Captions on paper: a control's font sized in twips and its caption broken into lines by the
// Unicode rules, measured and drawn in the painter's twips, whatever the screen.
#include "platform/ui/alignment.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QTextLayout>
#include <memory>
#include <optional>

class QPainter;

namespace platform::ui {
class Control;
}

namespace platform::print {

// The control's face, bold and italic, at its size (or `points`) in twips: points x 20. Unhinted,
// so widths scale with the paper and not with a screen's pixels.
QFont twipsFont(const ui::Control& control, std::optional<double> points = std::nullopt);

class CaptionLayout {
public:
    // Lines break at CR LF, CR and LF and, with a wrap width, where a line would be wider: at
    // blanks and between CJK characters. Other control characters are left out.
    CaptionLayout(const QString& caption, const QFont& font, std::optional<double> wrapWidth = std::nullopt);

    double width() const { return width_; } // of the widest line
    double height() const { return height_; }

    // The height of the lines a box `boxHeight` high shows: the first line, and of the others
    // those that end within it. A box shows whole lines, never the tops of the next.
    double shownHeight(double boxHeight) const;

    // Draws the lines a box `boxHeight` high shows down from `topLeft`, each aligned across
    // `boxWidth`, in the painter's pen.
    void draw(QPainter& painter, QPointF topLeft, double boxWidth, ui::Alignment alignment,
              double boxHeight = Unbounded) const;
    // Where draw() with the same arguments can put ink: the glyphs' outline boxes, united; empty
    // when nothing is drawn.
    QRectF inkBounds(QPointF topLeft, double boxWidth, ui::Alignment alignment, double boxHeight = Unbounded) const;

    static constexpr double Unbounded = 1 << 22; // far beyond any sheet, and still in QTextLayout's range

private:
    int shownLines(double boxHeight) const;
    static double alignedShift(const QTextLine& line, double boxWidth, ui::Alignment alignment);

    std::unique_ptr<QTextLayout> layout_; // held apart: a QTextLayout cannot move
    double width_ = 0;
    double height_ = 0;
};

} // namespace platform::print
