#pragma once
// Captions laid out in twips, whatever the screen.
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

// Points x 20; unhinted, so widths follow the paper.
QFont twipsFont(const ui::Control& control, std::optional<double> points = std::nullopt);

class CaptionLayout {
public:
    // Breaks at CR/LF and, wrapping, at blanks and CJK.
    // Other control characters go.
    CaptionLayout(const QString& caption, const QFont& font, std::optional<double> wrapWidth = std::nullopt);

    double width() const { return width_; } // of the widest line
    double height() const { return height_; }

    // Whole lines: the first, then those that fit.
    double shownHeight(double boxHeight) const;

    // The lines shown, in the painter's pen.
    void draw(QPainter& painter, QPointF topLeft, double boxWidth, ui::Alignment alignment,
              double boxHeight = Unbounded) const;
    // Glyph boxes united; empty when nothing is drawn.
    QRectF inkBounds(QPointF topLeft, double boxWidth, ui::Alignment alignment, double boxHeight = Unbounded) const;

    static constexpr double Unbounded = 1 << 22; // beyond any sheet, within QTextLayout's range

private:
    int shownLines(double boxHeight) const;
    static double alignedShift(const QTextLine& line, double boxWidth, ui::Alignment alignment);

    std::unique_ptr<QTextLayout> layout_; // held apart: a QTextLayout cannot move
    double width_ = 0;
    double height_ = 0;
};

} // namespace platform::print
