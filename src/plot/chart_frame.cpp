/*
 * Clears a picture and draws a chart's grid, axes, numbers, units and title, leaving scale and
 * frame filled in for the curves drawn afterwards. The data's maxima choose a power of ten per
 * quantity, these give rounded axis tops, the tops give the plot size, and that gives the margins.
 * Each stage reads what the one before stored, so their order matters. One unit of height is one
 * scaled unit of current, one of width a scaled unit of voltage; power shares the current grid.
 */
#include "plot/chart_frame.h"

#include "platform/draw/drawing.h"
#include "platform/error_box.h"
#include "platform/numbers/number_text.h"
#include "services/program_basics.h"
#include "text/core/text_numbers.h"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

using platform::numbers::roundToInt32;

constexpr std::uint32_t GridColour = 0xE0E0E0;
constexpr std::uint32_t AxisColour = 0;
constexpr int LastDecimalStep = 10;

void widen(double value, double& max, double& min)
{
    // Two separate tests, because the first value read has to replace both starting limits.
    if (value > max)
        max = value;
    if (value < min)
        min = value;
}

void findExtremes(const std::vector<ChartCurve>& curves, PlotScale& scale)
{
    // Without points the maxima stay at -9999, which scaledMaximum later turns into 1, so an empty
    // chart still gets axes.
    scale.PowerMin = scale.CurrentMin = scale.VoltageMin = 9999;
    scale.PowerMax = scale.CurrentMax = scale.VoltageMax = -9999;
    for (const ChartCurve& curve : curves)
        for (std::size_t j = 0; j < curve.voltage.size(); ++j) {
            widen(curve.power[j], scale.PowerMax, scale.PowerMin);
            widen(curve.voltage[j], scale.VoltageMax, scale.VoltageMin);
            widen(curve.current[j], scale.CurrentMax, scale.CurrentMin);
        }
}

// As 1 when 0 or below: no span of 0.
double scaledMaximum(double maximum) { return maximum > 0 ? maximum : 1; }

// Smallest e that brings the maximum to 100 scaled units,
// else LastDecimalStep + 1.
int decimalStep(double maximum)
{
    const double magnitude = std::abs(scaledMaximum(maximum));
    // 8.53 gives 9, 85, then 853, so the step is 2; 45.6 gives 46, then 456, so it is 1.
    for (int e = 0; e <= LastDecimalStep; ++e)
        if (roundToInt32(magnitude * std::pow(10.0, e)) >= 100)
            return e;
    return LastDecimalStep + 1;
}

// "0", or "0." and e zeros.
QString numberPattern(int decimals)
{
    return decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0');
}

void decimalScale(double maximum, double& factor, QString& pattern)
{
    const int step = decimalStep(maximum);
    factor = std::pow(10.0, step);
    pattern = numberPattern(step);
}

double axisTop(double maximum, double scaleFactor, int step)
{
    // 8.53 A at factor 100 is 853: with step 100 that is 8.53 steps, rounded up to 9, so the top
    // is 900; with step 10 it is 860.
    return roundToInt32(platform::numbers::roundUp(scaledMaximum(maximum) * scaleFactor / step) * step);
}

QString label(double value, const QString& pattern)
{
    // The pattern serves for its digit count: "0.00" has length 4 and its dot at 1, so 4 - 1 - 1 =
    // 2 decimals.
    const int dot = int(pattern.indexOf(u'.'));
    return platform::numbers::fixed(value, dot < 0 ? 0 : int(pattern.size()) - dot - 1);
}

void printAt(platform::draw::Drawing& picture, double x, double y, const QString& text)
{
    picture.setCurrentX(x);
    picture.setCurrentY(y);
    picture.Print(text);
}

} // namespace

void drawChartFrame(platform::draw::Drawing& picture, PlotScale& scale, PlotFrame& frame,
                    const std::vector<ChartCurve>& curves, const FrameStyle& style, const QString& title)
{
    frame.LabelGapX = 1;
    frame.LabelGapY = 2;
    scale.MarginDivisor = 7;
    scale.CurrentDivisions = 10;
    scale.VoltageDivisions = style.voltageDivisions;
    // Cleared before the scaling, so an axis top that raises leaves a blank picture, not the
    // previous chart.
    picture.Cls();

    findExtremes(curves, scale);
    decimalScale(scale.CurrentMax, scale.CurrentScale, scale.CurrentFormat);
    decimalScale(scale.VoltageMax, scale.VoltageScale, scale.VoltageFormat);
    decimalScale(scale.PowerMax, scale.PowerScale, scale.PowerFormat);

    scale.CurrentTop = axisTop(scale.CurrentMax, scale.CurrentScale, style.topStep);
    scale.CurrentBottom = 0;
    frame.CurrentSpan = scale.CurrentTop - scale.CurrentBottom;
    scale.PowerTop = axisTop(scale.PowerMax, scale.PowerScale, style.topStep);
    scale.PowerBottom = 0;
    frame.PowerSpan = scale.PowerTop - scale.PowerBottom;
    scale.VoltageTop = axisTop(scale.VoltageMax, scale.VoltageScale, style.topStep);
    scale.VoltageBottom = 0;
    frame.VoltageSpan = scale.VoltageTop - scale.VoltageBottom;
    frame.PlotHeight = roundToInt32(frame.CurrentSpan);
    frame.PlotWidth = roundToInt32(frame.VoltageSpan);

    // MarginDivisor is a double, so nothing is truncated before rounding: a width of 400 gives
    // 57.1, hence 57. A height of 900 with marginFactor 0.5 gives 900 / 3.5, hence 257.
    frame.MarginX = roundToInt32(frame.PlotWidth / scale.MarginDivisor);
    frame.MarginY = roundToInt32(frame.PlotHeight / (scale.MarginDivisor * style.marginFactor));

    // Set before any text is measured, as the text sizes below are combined with user units.
    // Adding as double avoids 32-bit overflow.
    picture.setScaleWidth(double(frame.PlotWidth) + 2.0 * frame.MarginX);
    picture.setScaleHeight(double(frame.PlotHeight) + 2.0 * frame.MarginY);
    picture.setDrawWidth(1);
    const double W = picture.ScaleWidth(), H = picture.ScaleHeight();
    const double marginX = frame.MarginX, marginY = frame.MarginY;

    double widestCurrent = 0, widestPower = 0;
    for (int k = 0; k <= int(scale.CurrentDivisions); ++k) {
        // The same height CurveMap::yCurrent gives, since H is PlotHeight plus two margins;
        // changing one alone would shift the curves against the grid.
        const double y = H - k * frame.CurrentSpan / scale.CurrentDivisions - marginY;
        picture.Line(marginX, y, W - marginX, y, GridColour);
        const QString current =
            label((scale.CurrentBottom + k * frame.CurrentSpan / scale.CurrentDivisions) / scale.CurrentScale, scale.CurrentFormat);
        widestCurrent = std::max(widestCurrent, picture.TextWidth(current));
        printAt(picture, marginX - picture.TextWidth(current) - W * frame.LabelGapX / 100,
                y - picture.TextHeight(current) / 2, current);
        if (style.powerAxis) {
            // Line k stands for k tenths of either span, so power numbers reuse the current
            // number's y.
            const QString power =
                label((scale.PowerBottom + k * frame.PowerSpan / scale.CurrentDivisions) / scale.PowerScale, scale.PowerFormat);
            widestPower = std::max(widestPower, picture.TextWidth(power));
            printAt(picture, W - marginX + W * frame.LabelGapX / 100, y - picture.TextHeight(power) / 2, power);
        }
    }
    for (int k = 0; k <= int(scale.VoltageDivisions); ++k) {
        const double x = marginX + k * frame.VoltageSpan / scale.VoltageDivisions;
        picture.Line(x, H - marginY, x, marginY, GridColour);
        const QString voltage =
            label((scale.VoltageBottom + k * frame.VoltageSpan / scale.VoltageDivisions) / scale.VoltageScale, scale.VoltageFormat);
        printAt(picture, x - picture.TextWidth(voltage) / 2, H - marginY + H * frame.LabelGapY / 100, voltage);
    }

    // Drawn after the grid so that black covers the grey lines on the same edges.
    picture.Line(marginX, H - marginY, W - marginX, H - marginY, AxisColour);
    picture.Line(marginX, H - marginY, marginX, marginY, AxisColour);
    picture.Line(W - marginX, H - marginY, W - marginX, marginY, AxisColour);

    const QString zeroPower = label(0, scale.PowerFormat);
    const QString amps = QStringLiteral("(A)"), watts = QStringLiteral("(W)"), volts = QStringLiteral("(V)");
    // Units a blank beside the numbers, mid-height; above the top
    // number where the picture is too narrow.
    const double space = picture.TextWidth(QStringLiteral(" "));
    const double numbersGap = W * frame.LabelGapX / 100;
    const double unitY = H / 2 - picture.TextHeight(amps) / 2;
    // The top number is centred on marginY and reaches half a text height above it; starting 1.75
    // heights up leaves a quarter height between the two.
    const double aboveTopY = marginY - 1.75 * picture.TextHeight(amps);
    const double ampsX = marginX - numbersGap - widestCurrent - space - picture.TextWidth(amps);
    if (ampsX >= 0)
        printAt(picture, ampsX, unitY, amps);
    else
        printAt(picture, std::max(0.0, marginX - numbersGap - picture.TextWidth(amps)), aboveTopY, amps);
    if (style.powerAxis) {
        const double numbersLeft = W - marginX + numbersGap;
        const double wattsX = numbersLeft + widestPower + space;
        if (wattsX + picture.TextWidth(watts) <= W)
            printAt(picture, wattsX, unitY, watts);
        else
            printAt(picture, std::min(numbersLeft, W - picture.TextWidth(watts)), aboveTopY, watts);
    }
    // Centres the unit in what the voltage numbers leave of the margin: margin 257, text height 30
    // and gap 2 leave 225, so its middle is 112.5 above the bottom edge.
    printAt(picture, W / 2 - picture.TextWidth(volts) / 2,
            H - (marginY - picture.TextHeight(zeroPower) - frame.LabelGapY) / 2 - picture.TextHeight(volts) / 2, volts);
    // y equals the title's own height, which leaves one blank line above it.
    printAt(picture, W / 2 - picture.TextWidth(title) / 2, picture.TextHeight(title), title);
}

void guardedChart(services::ProgramBasics& program, const QString& procedure, const std::function<void()>& body)
{
    // Exceptions of other types pass through to the caller.
    try {
        body();
    } catch (const platform::RuntimeError& error) {
        platform::showErrorBox(program.dialogs(), procedure, error, platform::dialogs::Icon::None,
                               program.langText(texts::ChartErrorTail));
    }
}

} // namespace plot
