#pragma once
// A picture box's drawing, replayable at any size.
#include <QFont>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

namespace platform::draw {

// Sizes may be negative (flipped), never 0.
struct UserScale {
    double Left = 0, Top = 0, Width = 1, Height = 1;
    bool operator==(const UserScale&) const = default;
};

// One pen's lines, each from the last one's end.
struct Polyline {
    UserScale scale;
    std::uint32_t colour = 0; // &H00BBGGRR
    int width = 1;            // pixels at 96 dpi
    std::vector<QPointF> points;
    bool operator==(const Polyline&) const = default;
};

// `at` is its top left; never stretched.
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

    // The user scale follows it until set.
    void setClientSize(double widthTwips, double heightTwips);
    double clientWidthTwips() const { return clientWidth_; }
    double clientHeightTwips() const { return clientHeight_; }

    // Keeps the background; text position to 0, 0.
    void Cls();

    // Scale(): twips again. Zero size: error 380.
    void Scale();
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleLeft() const { return scale_.Left; }
    double ScaleTop() const { return scale_.Top; }
    double ScaleWidth() const { return scale_.Width; }
    double ScaleHeight() const { return scale_.Height; }
    // 0: error 380; else the scale is now custom.
    void setScaleWidth(double width);
    void setScaleHeight(double height);
    const UserScale& userScale() const { return scale_; }

    // Pixels at 96 dpi; error 380 below 1.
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

    // Moves the text position to x2, y2; extends a
    // recent same-pen line ending at x1, y1.
    void Line(double x1, double y1, double x2, double y2, std::uint32_t colour);
    // Then moves to the start of the next line.
    void Print(const QString& text);
    // In user units.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Cls keeps it from now on, still as vectors.
    void freezeAsBackground();
    void clearBackground();

    // Replayed background first, then the rest.
    const std::vector<Command>& background() const { return background_; }
    const std::vector<Command>& commands() const { return commands_; }
    // Grows on every change: cached images redraw.
    std::uint64_t revision() const { return revision_; }
    // Screens schedule a repaint, never paint here.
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

// Origin at the target's top left.
QPointF toTarget(const UserScale& scale, QPointF point, double width, double height);

} // namespace platform::draw
