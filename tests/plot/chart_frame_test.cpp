/*
 * Checks the frame around the curves: axis tops, number patterns, margins, grid lines, labels and
 * units. drawChartFrame takes the curves and a style, fills the scale and frame structures, sets
 * the Drawing's own coordinate scale and records lines and texts, which the tests then read back.
 * Several tests find texts by index and so rely on the printing order: current and power numbers
 * in turn from the bottom up, then voltages, units and the title. Positions are expected relative
 * to the margins and the picture's width and height, in the units the call has just set.
 */
#include "chart_support.h"
#include "platform/errors.h"
#include "plot/chart_frame.h"
#include "platform/ui/fonts.h"
#include "plot/chart_picture.h"

#include <QRectF>
#include <gtest/gtest.h>

using namespace chart_test;
using platform::draw::Drawing;
using plot::FrameStyle;

namespace {

// The values are the margin factor, the step to which axis tops are rounded up, the number of
// voltage divisions, and whether there is a power axis. A smaller factor makes the upper and lower
// margins larger.
constexpr FrameStyle ReportStyle{0.5, 100, 10, true};
constexpr FrameStyle PageStyle{0.8, 100, 10, true};
constexpr FrameStyle RecordStyle{0.8, 10, 6, true};

// The picture together with the scale and frame that one drawChartFrame call filled; they are only
// meaningful as a set.
struct Framed {
    Drawing drawing = picture();
    plot::PlotScale scale;
    plot::PlotFrame frame;
};

Framed framed(const std::vector<plot::ChartCurve>& curves, FrameStyle style)
{
    Framed f;
    plot::drawChartFrame(f.drawing, f.scale, f.frame, curves, style, QStringLiteral("Title"));
    return f;
}

// Gives count + 1 labels, since both 0 and the axis top are labelled: series(6, 10, 1) runs from
// "0.0" to "60.0".
QStringList series(double step, int count, int decimals)
{
    QStringList labels;
    for (int k = 0; k <= count; ++k)
        labels << QString::number(k * step, 'f', decimals);
    return labels;
}

} // namespace

TEST(ChartFrame, ScalesAndFramesOfTheThreeChartsForOneString)
{
    // Tops are in plot units: 900 at 100 per amp is 9 A, and 600 at 10 per volt is 60 V. MarginX
    // is a seventh of the voltage top, 600 / 7 = 86 rounded. MarginY also divides by the margin
    // factor: 900 / (7 x 0.5) = 257, but 900 / (7 x 0.8) = 161.
    struct Case {
        FrameStyle style;
        double currentTop, powerTop, voltageTop;
        int marginX, marginY, width, height;
    };
    // Report, measurement pages, one record's frame.
    for (const Case& c : {Case{ReportStyle, 900, 400, 600, 86, 257, 772, 1414},
                          Case{PageStyle, 900, 400, 600, 86, 161, 772, 1222},
                          Case{RecordStyle, 860, 360, 530, 76, 154, 682, 1168}}) {
        const Framed f = framed({stringOf52Volts()}, c.style);
        EXPECT_EQ(f.scale.CurrentScale, 100);
        EXPECT_EQ(f.scale.VoltageScale, 10);
        EXPECT_EQ(f.scale.PowerScale, 1);
        EXPECT_EQ(f.scale.CurrentFormat, "0.00");
        EXPECT_EQ(f.scale.VoltageFormat, "0.0");
        EXPECT_EQ(f.scale.PowerFormat, "0");
        EXPECT_EQ(f.scale.CurrentTop, c.currentTop);
        EXPECT_EQ(f.scale.PowerTop, c.powerTop);
        EXPECT_EQ(f.scale.VoltageTop, c.voltageTop);
        EXPECT_EQ(f.frame.MarginX, c.marginX);
        EXPECT_EQ(f.frame.MarginY, c.marginY);
        // The picture is the plot plus a margin on both sides: 600 + 2 x 86 = 772 wide and, for
        // the report, 900 + 2 x 257 = 1414 high.
        EXPECT_EQ(f.drawing.ScaleWidth(), c.width);
        EXPECT_EQ(f.drawing.ScaleHeight(), c.height);
    }
}

TEST(ChartFrame, EveryLabelOfOneStringsCharts)
{
    QStringList expected;
    // Ten steps to each top: 9.00 A in steps of 0.9, 400 W in steps of 40, and below 60 V in steps
    // of 6.
    const QStringList currents = series(0.9, 10, 2), powers = series(40, 10, 0);
    for (int k = 0; k <= 10; ++k)
        expected << currents[k] << powers[k];
    expected << series(6, 10, 1) << "(A)" << "(W)" << "(V)" << "Title";
    EXPECT_EQ(printedTexts(framed({stringOf52Volts()}, ReportStyle).drawing), expected);

    // Record frame: tops in tens, voltage in sixths.
    expected.clear();
    const QStringList recordCurrents = series(0.86, 10, 2), recordPowers = series(36, 10, 0);
    for (int k = 0; k <= 10; ++k)
        expected << recordCurrents[k] << recordPowers[k];
    // Sixths of 53 V do not come out even, so the rounded labels are written out: 53 / 6 = 8.83
    // prints as "8.8", twice that as "17.7".
    expected << "0.0" << "8.8" << "17.7" << "26.5" << "35.3" << "44.2" << "53.0" << "(A)" << "(W)" << "(V)" << "Title";
    EXPECT_EQ(printedTexts(framed({stringOf52Volts()}, RecordStyle).drawing), expected);
}

TEST(ChartFrame, LabelsSitBesideTheirGridLines)
{
    const Framed f = framed({stringOf52Volts()}, PageStyle);
    const double W = f.drawing.ScaleWidth(), H = f.drawing.ScaleHeight(), mx = f.frame.MarginX, my = f.frame.MarginY;
    const auto all = textsIn(f.drawing);
    // Text sizes are measured in the drawing's current units, so this picture needs the same width
    // and height as the chart before its measurements can be compared.
    Drawing measure = picture(); // same font and scale
    measure.setScaleWidth(W);
    measure.setScaleHeight(H);
    for (int k = 0; k <= 10; ++k) {
        // The current top of 900 units is split into ten steps of 90, counted upwards from the
        // bottom margin.
        const double gridY = H - my - k * 90.0;
        // Current and power numbers alternate, so step k has them at 2k and 2k + 1; the 11
        // voltages follow from index 22.
        const auto* current = all[std::size_t(2 * k)];
        // Current numbers end one hundredth of the width left of the plot, and power numbers start
        // as far to its right.
        EXPECT_NEAR(current->at.x() + measure.TextWidth(current->text), mx - W / 100, 0.01) << k;
        EXPECT_NEAR(current->at.y() + measure.TextHeight(current->text) / 2, gridY, 0.01) << k;
        const auto* power = all[std::size_t(2 * k + 1)];
        EXPECT_NEAR(power->at.x(), W - mx + W / 100, 0.01) << k;
        const auto* voltage = all[std::size_t(22 + k)];
        EXPECT_NEAR(voltage->at.x() + measure.TextWidth(voltage->text) / 2, mx + k * 60.0, 0.01) << k;
        EXPECT_NEAR(voltage->at.y(), H - my + H * 2 / 100, 0.01) << k;
    }
    const auto* title = all.back();
    EXPECT_NEAR(title->at.x() + measure.TextWidth("Title") / 2, W / 2, 0.01);
    EXPECT_NEAR(title->at.y(), measure.TextHeight("Title"), 0.01);
}

TEST(ChartFrame, DecimalStepsAndTopsOfBorderlineMaxima)
{
    struct Case {
        double maximum;
        QString pattern;
        double top;
        QString topLabel;
    };
    // 99.4 keeps one decimal and is scaled by 10: 994 goes up to 1000, printed as "100.0". 99.5
    // already has no decimals and a top of 100. 0.0042 is scaled by 100000: 420 goes up to 500,
    // printed as "0.00500". A maximum of exactly 100 stays its own top.
    for (const Case& c : {Case{99.4, "0.0", 1000, "100.0"}, Case{99.5, "0", 100, "100"}, Case{100, "0", 100, "100"},
                          Case{0.0042, "0.00000", 500, "0.00500"},
                          // 0.07 x 10^4 / 100 > 7 in doubles: top 800.
                          Case{0.07, "0.0000", 800, "0.0800"}}) {
        const Framed f = framed({curve({1, 2}, {c.maximum, 0})}, PageStyle);
        EXPECT_EQ(f.scale.CurrentFormat, c.pattern) << c.maximum;
        EXPECT_EQ(f.scale.CurrentTop, c.top) << c.maximum;
        EXPECT_EQ(printedTexts(f.drawing)[20], c.topLabel) << c.maximum; // current axis top
    }
    // 7 x 0.8 first: 350 / 5.6000000000000005 is 62.
    EXPECT_EQ(framed({curve({1, 2}, {3.5, 0})}, RecordStyle).frame.MarginY, 62);
}

TEST(ChartFrame, GreyGridBlackAxesAndNoBlackTop)
{
    for (const FrameStyle& style : {PageStyle, RecordStyle}) {
        const Framed f = framed({stringOf52Volts()}, style);
        const auto grey = polylinesIn(f.drawing, Grey), black = polylinesIn(f.drawing, Black);
        // 11 horizontal lines and one vertical more than there are voltage divisions: 22 for the
        // page style, 18 for the record style.
        ASSERT_EQ(grey.size(), 11u + style.voltageDivisions + 1);
        const double W = f.drawing.ScaleWidth(), H = f.drawing.ScaleHeight(), mx = f.frame.MarginX, my = f.frame.MarginY;
        using Segment = std::pair<QPointF, QPointF>;
        // The polylines are split into single segments, so a black top edge would show up as an
        // extra one however the lines are joined.
        std::vector<Segment> axes;
        for (const auto* line : black)
            for (std::size_t i = 0; i + 1 < line->points.size(); ++i)
                axes.emplace_back(line->points[i], line->points[i + 1]);
        // Bottom and right as one line, then left.
        EXPECT_EQ(axes, (std::vector<Segment>{{{mx, H - my}, {W - mx, H - my}},
                                              {{W - mx, H - my}, {W - mx, my}},
                                              {{mx, H - my}, {mx, my}}}));
        // The horizontal lines come first, from the bottom up, so index 10 is the top one.
        EXPECT_EQ(grey[10]->points, (std::vector<QPointF>{{mx, my}, {W - mx, my}})); // the top is grey
        for (const auto* line : grey)
            EXPECT_EQ(line->width, 1);
    }
}

TEST(ChartFrame, PowerNumbersAndWattsOnlyWithThePowerAxis)
{
    const QStringList without = printedTexts(framed({stringOf52Volts()}, {0.8, 100, 10, false}).drawing);
    // 11 current numbers, 11 voltages, and "(A)", "(V)" and the title.
    EXPECT_EQ(without.size(), 11 + 11 + 3);
    EXPECT_FALSE(without.contains("(W)"));
    EXPECT_FALSE(without.contains("400"));
    EXPECT_TRUE(printedTexts(framed({stringOf52Volts()}, PageStyle).drawing).contains("(W)"));
}

TEST(ChartFrame, AnAxisWithNothingAboveZeroIsScaledAsOne)
{
    // No current, no points, no power, all negative.
    struct Case {
        // Expected are the texts at the top of both axes, indexes 20 and 21.
        plot::ChartCurve curve;
        QString currentTop, powerTop;
    };
    // Each axis is judged on its own. In the third case 5 A at 0 V gives a current top of 5.00 but
    // no power. In the last both currents are negative, yet -3 V x -2 A is 6 W, so only the
    // current axis falls back to 1.
    const std::vector<Case> cases = {{curve({0, 10, 20}, {0, 0, 0}), "1.00", "1.00"},
                                     {curve({}, {}), "1.00", "1.00"},
                                     {curve({0, 0}, {0, 5}), "5.00", "1.00"},
                                     {curve({-3, -1}, {-2, -1}), "1.00", "6.00"}};
    for (const Case& c : cases) {
        const Framed f = framed({c.curve}, PageStyle);
        EXPECT_GT(f.frame.PlotHeight, 0);
        EXPECT_GT(f.frame.PlotWidth, 0);
        EXPECT_GT(f.frame.PowerSpan, 0);
        const QStringList labels = printedTexts(f.drawing);
        EXPECT_EQ(labels[20], c.currentTop);
        EXPECT_EQ(labels[21], c.powerTop);
    }
    const Framed zeroCurrents = framed({cases[0].curve}, PageStyle);
    EXPECT_EQ(zeroCurrents.scale.CurrentMax, 0); // the extremes stay as found
    // 100 units at 100 per amp is the 1.00 A that stands in for a maximum of zero.
    EXPECT_EQ(zeroCurrents.scale.CurrentTop, 100);
    EXPECT_EQ(zeroCurrents.scale.CurrentFormat, "0.00");
}

TEST(ChartFrame, AnAxisTopBeyondThirtyTwoBitsIsAnOverflowWithThePictureCleared)
{
    // Drawn successfully first, so there are commands that the failing call has to remove.
    Framed f = framed({stringOf52Volts()}, PageStyle);
    try {
        // Only the voltage is too large: 1e12 exceeds 2,147,483,647 at any scale from 1 up, while
        // both powers are 0.
        plot::drawChartFrame(f.drawing, f.scale, f.frame, {curve({0, 1e12}, {1, 0})}, PageStyle, "Title");
        FAIL() << "no error";
    } catch (const platform::RuntimeError& error) {
        EXPECT_EQ(error.number(), platform::error::Overflow);
    }
    EXPECT_TRUE(f.drawing.commands().empty());
}

TEST(ChartFrame, UnitsStandBesideTheNumbersWhereTheyFitAndAboveThemWhereNot)
{
    // The space a text covers, from its top left corner, in the units of the drawing it was
    // printed on.
    const auto boxOf = [](const Drawing& drawing, const platform::draw::Text& text) {
        return QRectF(text.at, QSizeF(drawing.TextWidth(text.text), drawing.TextHeight(text.text)));
    };
    // 9 A, 400 W fit wide; 180 A, 54,400 W not narrow.
    const plot::ChartCurve curves[] = {stringOf52Volts(), curve({0, 300, 400}, {182, 181, 0}, 182),
                                       curve({0, 10, 20}, {0, 0, 0})};
    // 30000 leaves plenty of room and is used for the exact position below. The sweep from 1800 to
    // 18000 passes through the widths at which a unit no longer fits beside its numbers. The
    // height stays the same throughout.
    std::vector<double> widths = {30000};
    for (double width = 1800; width <= 18000; width += 150)
        widths.push_back(width);
    for (const double width : widths) {
        for (const plot::ChartCurve& c : curves) {
            Framed f;
            f.drawing.setClientSize(width, 4800);
            plot::drawChartFrame(f.drawing, f.scale, f.frame, {c}, PageStyle, "Title");
            const auto all = textsIn(f.drawing);
            for (const auto* unit : all) {
                if (unit->text != "(A)" && unit->text != "(W)")
                    continue;
                // Compared with all other texts, the other unit and the title included; boxes that
                // merely touch do not count as overlapping.
                for (const auto* other : all) {
                    if (other != unit) {
                        EXPECT_FALSE(boxOf(f.drawing, *unit).intersects(boxOf(f.drawing, *other)))
                            << width << " " << unit->text.toStdString() << " over " << other->text.toStdString();
                    }
                }
                EXPECT_GE(unit->at.x(), 0);
                EXPECT_LE(unit->at.x() + f.drawing.TextWidth(unit->text), f.drawing.ScaleWidth() + 1e-3); // single precision
            }
            if (width == 30000 && &c == &curves[0]) {
                // Room: mid-height, a blank before the numbers.
                const auto* amps = all[all.size() - 4];
                ASSERT_EQ(amps->text, "(A)");
                // Working leftwards from the plot: a hundredth of the width, the widest number
                // "9.00", one blank, then the right end of the unit.
                EXPECT_NEAR(amps->at.x() + f.drawing.TextWidth("(A)") + f.drawing.TextWidth(" "),
                            f.frame.MarginX - f.drawing.ScaleWidth() / 100 - f.drawing.TextWidth("9.00"), 1e-3); // single precision
                EXPECT_NEAR(amps->at.y(), f.drawing.ScaleHeight() / 2 - f.drawing.TextHeight("(A)") / 2, 1e-3); // single precision
            }
        }
    }
}

TEST(ChartFrame, UnitsStandABlankBesideTheWidestNumberInEveryChart)
{
    constexpr double SmallestChartWidth = 5140; // the data-view page's
    const plot::ChartCurve curves[] = {stringOf52Volts(), curve({0, 300, 400}, {182, 181, 0}, 182)};
    for (const FrameStyle& style : {ReportStyle, PageStyle, RecordStyle}) {
        for (double width = SmallestChartWidth; width <= 30000; width += 700) {
            for (const plot::ChartCurve& c : curves) {
                Framed f;
                f.drawing.setClientSize(width, 4800);
                // The font has to be set before the frame is drawn, because the units are placed
                // by measured text widths.
                f.drawing.setFont(QFont(QString::fromLatin1(platform::ui::fonts::PGothic), plot::ChartFontPoints));
                plot::drawChartFrame(f.drawing, f.scale, f.frame, {c}, style, "Title");
                const Drawing& d = f.drawing;
                const double W = d.ScaleWidth(), mx = f.frame.MarginX, blank = d.TextWidth(" ");
                // The edges on which numbers are aligned: currents end at the first, powers start
                // at the second.
                const double currentRight = mx - W / 100, powerLeft = W - mx + W / 100;
                double currentLeft = currentRight, powerRight = powerLeft;
                const platform::draw::Text *amps = nullptr, *watts = nullptr;
                // Numbers are told apart by the edge they touch, not by index. The leftmost start
                // among the currents and the rightmost end among the powers belong to the widest
                // number on each side.
                for (const auto* text : textsIn(d)) {
                    const double right = text->at.x() + d.TextWidth(text->text);
                    if (text->text == "(A)")
                        amps = text;
                    else if (text->text == "(W)")
                        watts = text;
                    else if (std::abs(right - currentRight) < 1e-2)
                        currentLeft = std::min(currentLeft, double(text->at.x()));
                    else if (std::abs(text->at.x() - powerLeft) < 1e-2)
                        powerRight = std::max(powerRight, right);
                }
                // Both units must have been found before their positions are read.
                ASSERT_TRUE(amps && watts);
                const double middle = d.ScaleHeight() / 2 - d.TextHeight("(A)") / 2;
                const std::string where = std::to_string(width) + " " + std::to_string(style.marginFactor);
                // In this range of widths "(A)" must stand beside its numbers at mid-height in
                // each chart; "(W)" is checked only where it stands at that height too.
                EXPECT_NEAR(amps->at.x() + d.TextWidth("(A)") + blank, currentLeft, 1e-2) << where;
                EXPECT_NEAR(amps->at.y(), middle, 1e-2) << where;
                // Wide power numbers may push "(W)" above.
                if (std::abs(watts->at.y() - middle) < 1e-2)
                    EXPECT_NEAR(watts->at.x(), powerRight + blank, 1e-2) << where;
            }
        }
    }
}
