/*
 * Replays a drawing's recorded commands onto a QPainter, the background log before the main one.
 * paintDrawing clips to the target and passes each command to a single Replay visitor, which maps
 * points from their user scale into the target and converts line widths and font sizes to painter
 * units. That visitor lives through both logs, so its pen record and point buffers carry over
 * between commands. Each overload that changes the painter's pen must update the record too.
 */
#include "platform/draw/drawing_painter.h"

#include "platform/ui/colour.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::draw {

namespace {

class Replay {
public:
    // Reads the painter's transform, device and render hints once, so these must be set beforehand
    // and stay unchanged during the replay.
    Replay(QPainter& painter, const QRectF& target, double unitsPerInch)
        : painter_(painter), target_(target), unitsPerInch_(unitsPerInch),
          deviceDpi_(painter.device() ? painter.device()->logicalDpiY() : 96),
          fastWideLines_(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
                         !painter.testRenderHint(QPainter::Antialiasing))
    {
        const QTransform toDevice = painter.deviceTransform();
        // The longer of the two transformed unit vectors. At a scale of 2, closeEnough_ becomes
        // 0.25 units, half a device pixel.
        deviceScale_ = std::max(std::hypot(toDevice.m11(), toDevice.m12()), std::hypot(toDevice.m21(), toDevice.m22()));
        // Sub-half-pixel steps show nothing.
        closeEnough_ = deviceScale_ > 0 ? 0.5 / deviceScale_ : 0;
    }

    void operator()(const Polyline& line)
    {
        if (line.points.size() < 2)
            return;
        // Compares unscaled widths; consecutive lines of equal width and colour reuse the
        // painter's pen.
        if (!samePen(line)) {
            // Caps close corners; miters keep bends sharp.
            QPen pen(ui::toQColor(line.colour), line.width * unitsPerInch_ / 96, Qt::SolidLine, Qt::SquareCap,
                     Qt::MiterJoin);
            // The width must pass through the painter's transform, as the width test below
            // multiplies by deviceScale_. Width 2 at 1440 units per inch is 30 units.
            pen.setCosmetic(false);
            painter_.setPen(pen);
            penColour_ = line.colour;
            penWidth_ = line.width;
        }
        mapPoints(line);
        if (fastWideLines_ && painter_.pen().widthF() * deviceScale_ > 1) {
            // Capped segments beat a wide polyline on a
            // raster; antialiased, their overlaps would show.
            segments_.clear();
            // Points A, B, C become the pairs A-B and B-C. drawLines counts lines, not points,
            // hence the halved size.
            for (qsizetype i = 1; i < points_.size(); ++i) {
                segments_.push_back(points_[i - 1]);
                segments_.push_back(points_[i]);
            }
            painter_.drawLines(segments_.data(), int(segments_.size() / 2));
        } else {
            painter_.drawPolyline(points_);
        }
    }

    void operator()(const Text& text)
    {
        if (text.text.isEmpty())
            return;
        painter_.setFont(deviceFont(text.font));
        painter_.setPen(ui::toQColor(text.colour));
        penWidth_ = 0; // the next line sets its own pen
        const QPointF at = map(text.scale, text.at);
        // drawText places the baseline, so the ascent moves it down until the text's top meets the
        // mapped point. The metrics need the painter's device to match its dpi.
        const double ascent = QFontMetricsF(painter_.font(), painter_.device()).ascent();
        painter_.drawText(QPointF(at.x(), at.y() + ascent), text.text);
    }

private:
    bool samePen(const Polyline& line) const { return penWidth_ == line.width && penColour_ == line.colour; }

    void mapPoints(const Polyline& line)
    {
        points_.clear();
        points_.push_back(map(line.scale, line.points.front()));
        const std::size_t last = line.points.size() - 1;
        for (std::size_t i = 1; i < last; ++i) {
            const QPointF point = map(line.scale, line.points[i]);
            // Measured from the last kept point, so small steps add up: with a limit of 0.5, x
            // values 0, 0.3, 0.6 drop 0.3 and keep 0.6.
            const QPointF step = point - points_.back();
            if (std::abs(step.x()) > closeEnough_ || std::abs(step.y()) > closeEnough_)
                points_.push_back(point);
        }
        // Added without the distance test, so the line ends exactly and has at least two points.
        points_.push_back(map(line.scale, line.points[last]));
    }

    QPointF map(const UserScale& scale, QPointF point) const
    {
        return target_.topLeft() + toTarget(scale, point, target_.width(), target_.height());
    }

    // Same point size on any device or transform.
    QFont deviceFont(QFont font) const
    {
        // Qt gives -1 here for a font sized in pixels.
        double points = font.pointSizeF();
        if (points <= 0)
            points = font.pixelSize() * 72.0 / 96; // pixels at 96 dpi
        // Qt turns points into pixels by the device's dpi, which this cancels. With 1440 units per
        // inch on a 96 dpi device, 10 points become 150, drawn as 200 units: 10/72 inch.
        if (points > 0)
            font.setPointSizeF(points * unitsPerInch_ / deviceDpi_);
        return font;
    }

    QPainter& painter_;
    QRectF target_;
    double unitsPerInch_;
    double deviceDpi_;
    bool fastWideLines_;
    double deviceScale_ = 1;
    double closeEnough_ = 0;
    QPolygonF points_;
    std::vector<QPointF> segments_;
    int penWidth_ = 0;
    std::uint32_t penColour_ = 0;
};

} // namespace

void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target, double unitsPerInch)
{
    if (target.isEmpty() || (drawing.background().empty() && drawing.commands().empty()))
        return;
    painter.save();
    // Clipped to the picture, as on screen.
    painter.setClipRect(target, Qt::IntersectClip);
    Replay replay(painter, target, unitsPerInch);
    // The visitor is passed as an lvalue, so std::visit works on the same state for each command.
    for (const auto* log : {&drawing.background(), &drawing.commands()})
        for (const Command& command : *log)
            std::visit(replay, command);
    painter.restore();
}

} // namespace platform::draw
