/*
 * Records lines and texts as commands, each with a copy of the scale in force, so later scale
 * changes leave earlier commands alone. Line and Print append to commands_ and move the current
 * position; freezing moves the commands to background_, out of reach of Cls. Replaying maps points
 * through toTarget with the command's own scale.
 */
#include "platform/draw/drawing.h"

#include "platform/errors.h"
#include "platform/ui/twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>

namespace platform::draw {

namespace {

// Interleaved I-V and P-V lines each keep a polyline.
constexpr std::size_t MergeLookBack = 4;

// At 96 dpi on any screen: layout must not vary.
QFontMetricsF metricsAt96Dpi(const QFont& font)
{
    // Static, so the device outlives the metrics made from it. 96 / 0.0254 rounds to 3780 dots per
    // metre.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = int(std::lround(96 / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return QFontMetricsF(font, &device);
}

void checkScaleSize(double size)
{
    // Negative sizes pass; NaN and infinity do not.
    if (size == 0 || !std::isfinite(size))
        raiseError(error::InvalidPropertyValue);
}

// Single, as the picture's coordinates are. volatile:
// GCC 12 -O2 vectorising drops the rounding, and
// lines would no longer meet.
double single(double value)
{
    const volatile float rounded = float(value);
    return rounded;
}

QPointF asSingles(double x, double y) { return QPointF(single(x), single(y)); }

} // namespace

Drawing::Drawing() { setClientSize(0, 0); }

void Drawing::setClientSize(double widthTwips, double heightTwips)
{
    clientWidth_ = widthTwips;
    clientHeight_ = heightTwips;
    // An empty client area gets size 1, so toTarget never divides by 0.
    if (!customScale_)
        scale_ = {0, 0, widthTwips > 0 ? widthTwips : 1, heightTwips > 0 ? heightTwips : 1};
}

void Drawing::Cls()
{
    commands_.clear();
    currentX_ = 0;
    currentY_ = 0;
    changed();
}

void Drawing::Scale()
{
    // Cleared first, or setClientSize would keep the custom scale.
    customScale_ = false;
    setClientSize(clientWidth_, clientHeight_);
}

void Drawing::Scale(double x1, double y1, double x2, double y2)
{
    // Both sizes are checked before anything is stored. Scale(0, 10, 100, 0) gives Height -10: y
    // grows upwards.
    checkScaleSize(x2 - x1);
    checkScaleSize(y2 - y1);
    customScale_ = true;
    scale_ = {x1, y1, x2 - x1, y2 - y1};
}

void Drawing::setScaleWidth(double width)
{
    checkScaleSize(width);
    customScale_ = true;
    scale_.Width = width;
}

void Drawing::setScaleHeight(double height)
{
    checkScaleSize(height);
    customScale_ = true;
    scale_.Height = height;
}

void Drawing::setDrawWidth(int pixels)
{
    if (pixels < 1)
        raiseError(error::InvalidPropertyValue);
    drawWidth_ = pixels;
}

Polyline* Drawing::openPolylineFor(double x, double y, std::uint32_t colour)
{
    // Rounded like the stored points, or equal ends could compare unequal.
    const QPointF start = asSingles(x, y);
    for (std::size_t back = 1; back <= MergeLookBack && back <= commands_.size(); ++back) {
        auto* line = std::get_if<Polyline>(&commands_[commands_.size() - back]);
        // A text ends the search: extending a line from before it would change the drawing order.
        // Five curves drawn in turn in different colours never merge, as each one's last line is
        // five back.
        if (!line)
            return nullptr;
        if (line->colour == colour && line->width == drawWidth_ && line->scale == scale_ && line->points.back() == start)
            return line;
    }
    return nullptr;
}

void Drawing::Line(double x1, double y1, double x2, double y2, std::uint32_t colour)
{
    if (Polyline* line = openPolylineFor(x1, y1, colour))
        line->points.push_back(asSingles(x2, y2));
    else
        commands_.push_back(Polyline{scale_, colour, drawWidth_, {asSingles(x1, y1), asSingles(x2, y2)}});
    // Kept in full precision; only the recorded points are rounded.
    currentX_ = x2;
    currentY_ = y2;
    changed();
}

void Drawing::Print(const QString& text)
{
    commands_.push_back(Text{scale_, asSingles(currentX_, currentY_), text, font_, foreColor_});
    const double height = TextHeight(text);
    currentX_ = scale_.Left;
    currentY_ += height;
    changed();
}

double Drawing::TextWidth(const QString& text) const
{
    const double twips = metricsAt96Dpi(font_).horizontalAdvance(text) * ui::TwipsPerPixel;
    // Twips to user units: on a client 3000 twips wide with ScaleWidth 100, a text of 300 twips
    // measures 10.
    return clientWidth_ > 0 ? twips * std::abs(scale_.Width) / clientWidth_ : twips;
}

double Drawing::TextHeight(const QString&) const
{
    const double twips = metricsAt96Dpi(font_).height() * ui::TwipsPerPixel;
    return clientHeight_ > 0 ? twips * std::abs(scale_.Height) / clientHeight_ : twips;
}

void Drawing::freezeAsBackground()
{
    // Added after what is already frozen. Later lines start new polylines, since only commands_ is
    // searched for one to extend.
    background_.insert(background_.end(), std::make_move_iterator(commands_.begin()),
                       std::make_move_iterator(commands_.end()));
    commands_.clear();
    changed();
}

void Drawing::clearBackground()
{
    background_.clear();
    changed();
}

QPointF toTarget(const UserScale& scale, QPointF point, double width, double height)
{
    // A negative size flips the axis: with Top 10, Height -10 and a target 200 high, y 10 maps to
    // 0 and y 2.5 to 150.
    return QPointF((point.x() - scale.Left) * width / scale.Width, (point.y() - scale.Top) * height / scale.Height);
}

} // namespace platform::draw
