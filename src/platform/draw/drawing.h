#pragma once
// The drawing of a picture box: what the program draws, kept as commands in the user scale in
// force when each was drawn, so that a paint, a grab or a printer replays them at any resolution.
// The picture box gives its inside size in twips; everything else is the drawing's own state.
#include <QFont>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

namespace platform::draw {

// The picture's coordinate system: the top left corner is (Left, Top), the inside is Width wide
// and Height high. Either size may be negative (a flipped axis), never 0.
struct UserScale {
    double Left = 0, Top = 0, Width = 1, Height = 1;
    bool operator==(const UserScale&) const = default;
};

// Straight lines drawn one after the other with one pen, each starting where the last ended.
struct Polyline {
    UserScale scale;
    std::uint32_t colour = 0; // &H00BBGGRR
    int width = 1;            // pixels at 96 dpi
    std::vector<QPointF> points;
    bool operator==(const Polyline&) const = default;
};

// A text with its top left corner at `at`, in `font`; never stretched by the user scale.
struct Text {
    UserScale scale;
    QPointF at;
    QString text;
    QFont font;
    std::uint32_t colour = 0;
    bool operator==(const Text&) const = default;
};

using Command = std::variant<Polyline, Text>;

class Drawing {
public:
    Drawing();

    // The inside of the picture box in twips. The user scale follows it until the program sets
    // a scale of its own.
    void setClientSize(double widthTwips, double heightTwips);
    double clientWidthTwips() const { return clientWidth_; }
    double clientHeightTwips() const { return clientHeight_; }

    // Clears what was drawn (the background stays) and puts the text position at (0, 0).
    void Cls();

    // Scale(): back to twips of the inside; Scale(x1, y1, x2, y2): (x1, y1) at the top left corner,
    // (x2, y2) at the bottom right one. A zero width or height raises error 380.
    void Scale();
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleLeft() const { return scale_.Left; }
    double ScaleTop() const { return scale_.Top; }
    double ScaleWidth() const { return scale_.Width; }
    double ScaleHeight() const { return scale_.Height; }
    // Error 380 for 0; the user scale is the program's from then on.
    void setScaleWidth(double width);
    void setScaleHeight(double height);
    const UserScale& userScale() const { return scale_; }

    // Pen width in pixels at 96 dpi (scaled to the device when replayed); error 380 below 1.
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels);
    std::uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::uint32_t bgr) { foreColor_ = bgr; }
    const QFont& Font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // A line from (x1, y1) to (x2, y2) in `colour` with the pen width; the text position moves
    // to its end. A line that goes on from the end of a recent line of the same pen extends it.
    void Line(double x1, double y1, double x2, double y2, std::uint32_t colour);
    // `text` at the text position in the font and fore colour; the position then moves to the
    // start of the next line.
    void Print(const QString& text);
    // The room `text` takes in the font, in user units.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Makes what is drawn the background: Cls keeps it from now on. The commands stay vectors.
    void freezeAsBackground();
    // Removes the background too.
    void clearBackground();

    // The command log, oldest first: the frozen background, then what was drawn since.
    const std::vector<Command>& background() const { return background_; }
    const std::vector<Command>& commands() const { return commands_; }
    // Grows with every change that alters the picture, so a cached image knows when to redraw.
    std::uint64_t revision() const { return revision_; }
    // Called on every such change: a screen schedules a repaint, never paints at once.
    std::function<void()> onChange;

private:
    void changed()
    {
        ++revision_;
        if (onChange)
            onChange();
    }
    Polyline* openPolylineFor(double x, double y, std::uint32_t colour);

    double clientWidth_ = 0, clientHeight_ = 0;
    bool customScale_ = false;
    UserScale scale_;
    int drawWidth_ = 1;
    std::uint32_t foreColor_ = 0;
    QFont font_;
    double currentX_ = 0, currentY_ = 0;
    std::vector<Command> background_;
    std::vector<Command> commands_;
    std::uint64_t revision_ = 0;
};

// A point of `scale` on a target `width` x `height` whose top left corner is the origin.
QPointF toTarget(const UserScale& scale, QPointF point, double width, double height);

} // namespace platform::draw
