/*
 * Checks how a measured sweep becomes the I-V and P-V polylines of a chart, and how a record's
 * text becomes the numbers plotted. The frame has to be drawn first, because it fills the scale
 * and margins that drawing a curve reads. Curves are then added to the same Drawing, and the tests
 * read its recorded commands back by colour, blue for current and red for power. Chart turns
 * volts, amps and watts into expected positions, so the tests can speak in measured values. The
 * last two tests draw nothing and check chartCurve alone.
 */
#include "chart_support.h"
#include "instrument/core/meas_record.h"
#include "plot/chart_curves.h"
#include "plot/chart_frame.h"
#include "plot/page_chart.h"

#include <gtest/gtest.h>

using namespace chart_test;
using instrument::MeasRecord;
using Points = std::vector<QPointF>;

namespace {

// 0-50 V, 0-8 A, 0-400 W, and where values land.
struct Chart {
    platform::draw::Drawing drawing = picture();
    plot::PlotScale scale;
    plot::PlotFrame frame;

    // A flat 8 A up to 50 V fixes the axes: 100 units per amp give a top of 800, and 50 V x 8 A
    // gives 400 W.
    Chart() { plot::drawChartFrame(drawing, scale, frame, {curve({0, 50}, {8, 8})}, {0.8, 100, 10, true}, "T"); }

    QPointF iv(double v, double i) const
    {
        // Rounded to float so that exact comparison with the drawn points works.
        return QPointF(float(v * 10 + frame.MarginX), float(frame.PlotHeight + frame.MarginY - i * 100));
    }
    QPointF pv(double v, double p) const
    {
        // 400 W tops the axis where 8 A does.
        return QPointF(float(v * 10 + frame.MarginX), float(frame.PlotHeight + frame.MarginY - p * 2));
    }
    std::vector<Points> drawn(const plot::ChartCurve& c, std::uint32_t colour, bool pv = true)
    {
        // Only commands added by this call are collected, so the frame's lines and curves from
        // earlier calls on the same Chart stay out.
        const std::size_t before = drawing.commands().size();
        plot::drawChartCurve(drawing, scale, frame, c, plot::PageCurveColours, pv);
        std::vector<Points> lines;
        for (std::size_t i = before; i < drawing.commands().size(); ++i)
            if (const auto* line = std::get_if<platform::draw::Polyline>(&drawing.commands()[i]); line->colour == colour)
                lines.push_back(line->points);
        return lines;
    }
};

} // namespace

TEST(ChartCurves, ASweepLeadsInFromTheAxesAndIsOnePolylinePerCurve)
{
    Chart chart;
    ASSERT_EQ(chart.scale.CurrentTop, 800);
    ASSERT_EQ(chart.scale.PowerTop, 400);
    const plot::ChartCurve sweep = curve({0, 10, 20, 30}, {5, 4.8, 4, 0}, 5.1);
    // The lead-in starts at 0 V with the short-circuit current 5.1, not with the first sample's 5.
    EXPECT_EQ(chart.drawn(sweep, Blue),
              (std::vector<Points>{{chart.iv(0, 5.1), chart.iv(0, 5), chart.iv(10, 4.8), chart.iv(20, 4), chart.iv(30, 0)}}));
    Chart again;
    // Power leads in from the origin, and the first sample, 0 V x 5 A, lies there too: hence the
    // point twice.
    EXPECT_EQ(again.drawn(sweep, Red),
              (std::vector<Points>{{again.pv(0, 0), again.pv(0, 0), again.pv(10, 48), again.pv(20, 80), again.pv(30, 0)}}));
    const auto* last = std::get_if<platform::draw::Polyline>(&again.drawing.commands().back());
    EXPECT_EQ(last->width, 2);
}

TEST(ChartCurves, ADipBelowZeroIsDrawnDownAndComesBackFromTheAxis)
{
    // The line runs down to the first negative sample, skips the segment from -1 to -2 A, and
    // returns where the rise crosses zero: 30 + 10 x 2/3 = 110/3 V. For power, -60 to 40 W crosses
    // at 30 + 10 x 60/100 = 36 V.
    const plot::ChartCurve dip = curve({0, 10, 20, 30, 40, 50}, {5, 4, -1, -2, 1, 0.5}, 5);
    Chart chart;
    EXPECT_EQ(chart.drawn(dip, Blue),
              (std::vector<Points>{{chart.iv(0, 5), chart.iv(0, 5), chart.iv(10, 4), chart.iv(20, -1)},
                                   {chart.iv(110.0 / 3, 0), chart.iv(40, 1), chart.iv(50, 0.5)}}));
    // Powers 0, 40, -20, -60, 40, 25: the same rules.
    Chart power;
    EXPECT_EQ(power.drawn(dip, Red),
              (std::vector<Points>{{power.pv(0, 0), power.pv(0, 0), power.pv(10, 40), power.pv(20, -20)},
                                   {power.pv(36, 0), power.pv(40, 40), power.pv(50, 25)}}));
}

TEST(ChartCurves, NegativeVoltages)
{
    // The lead-in belongs to the first segment only: when that one is skipped, the curve starts at
    // (-1, 3) without it.
    Chart chart;
    // Below 0 V: skipped; the next drawn whole.
    EXPECT_EQ(chart.drawn(curve({-2, -1, 1, 2}, {3, 3, 2, 0}, 3), Blue, false),
              (std::vector<Points>{{chart.iv(-1, 3), chart.iv(1, 2), chart.iv(2, 0)}}));
    // As the first segment, after the lead-in.
    EXPECT_EQ(chart.drawn(curve({-1, 1, 2}, {3, 2, 0}, 3), Blue, false),
              (std::vector<Points>{{chart.iv(0, 3), chart.iv(-1, 3), chart.iv(1, 2), chart.iv(2, 0)}}));
    // Going below 0 V ends both curves on the axis.
    Chart ending;
    // Between 2 A at 1 V and 3 A at -1 V the current at 0 V is 2.5 A, where the blue line ends.
    // The red line stops at its last sample above 0 V, 2 W at 1 V.
    const plot::ChartCurve leaving = curve({3, 2, 1, -1, -2}, {0, 1, 2, 3, 4}, 0);
    EXPECT_EQ(ending.drawn(leaving, Blue),
              (std::vector<Points>{{ending.iv(0, 0), ending.iv(3, 0), ending.iv(2, 1), ending.iv(1, 2), ending.iv(0, 2.5)}}));
    const auto red = polylinesIn(ending.drawing, Red);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0]->points, (Points{ending.pv(0, 0), ending.pv(3, 0), ending.pv(2, 2), ending.pv(1, 2)}));
}

TEST(ChartCurves, APowerCurveLeavingThroughTheAxisEndsTheRecordToo)
{
    // 0 W at 0 V ends the P-V curve; the I-V curve ends
    // after its rise at negative voltage.
    Chart chart;
    // Powers are -2, 0, -2 and 3 W. The first segment rises to 0 W at 0 V, so lead-in, crossing
    // and sample all fall on the origin. The current rises from -1 to 2 A and crosses zero at -1/3
    // V. The last segment, from -1 to 1 V, is not drawn.
    const plot::ChartCurve c = curve({2, 0, -1, 1}, {-1, -1, 2, 3}, 0);
    EXPECT_EQ(chart.drawn(c, Blue), (std::vector<Points>{{chart.iv(-1.0 / 3, 0), chart.iv(-1, 2)}}));
    const auto red = polylinesIn(chart.drawing, Red);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0]->points, (Points{chart.pv(0, 0), chart.pv(0, 0), chart.pv(0, 0)}));
}

TEST(ChartCurves, ARecordThatEndsOnTheAxisLetsTheNextOneBeDrawn)
{
    platform::draw::Drawing drawing = picture();
    plot::PlotScale scale;
    plot::PlotFrame frame;
    plot::drawPageChart(drawing, scale, frame,
                        {curve({3, 2, 1, -1, -2}, {0, 1, 2, 3, 4}), curve({0, 10, 20}, {5, 4, 0}, 5)}, false, "T");
    const auto blue = polylinesIn(drawing, Blue);
    ASSERT_EQ(blue.size(), 2u);
    // The lead-in and three samples: the end of the first record must not carry over to the
    // second.
    EXPECT_EQ(blue[1]->points.size(), 4u);
    EXPECT_TRUE(polylinesIn(drawing, Red).empty());
}

TEST(ChartCurves, NoSegmentFromFewerThanTwoPoints)
{
    // A short-circuit current of 5 must not produce a lead-in on its own, and the line width must
    // stay as it was.
    for (const auto& few : {curve({}, {}), curve({5}, {5}, 5)}) {
        Chart chart;
        const std::size_t before = chart.drawing.commands().size();
        plot::drawChartCurve(chart.drawing, chart.scale, chart.frame, few, plot::PageCurveColours, true);
        EXPECT_EQ(chart.drawing.commands().size(), before);
        EXPECT_EQ(chart.drawing.DrawWidth(), 1);
    }
}

TEST(ChartCurve, MeasurementPagesChartCurrentsOutsideZeroToSixtyAsZero)
{
    MeasRecord record;
    record[MeasRecord::Version] = "99";
    record[MeasRecord::PointTotal] = "6";
    record[MeasRecord::Isc] = "abc";
    const QString currents[] = {"61.2", "-0.05", "59.99", "0", "60", "7.5"};
    for (int k = 0; k < 6; ++k) {
        record.setPoint(MeasRecord::RowVoltage, k, QString::number(10 * (k + 1)));
        record.setPoint(MeasRecord::RowCurrent, k, currents[k]);
    }
    // The range includes 0 but not 60, so 61.2, -0.05 and 60 become 0. Power uses the clipped
    // current: 59.99 x 30 V = 1799.7, while the first point gives 0 and not 612.
    const plot::ChartCurve clipped = plot::chartCurve(record, plot::CurrentClip::MeasuredRange);
    EXPECT_EQ(clipped.current, (std::vector<double>{0, 0, 59.99, 0, 0, 7.5}));
    EXPECT_EQ(clipped.power, (std::vector<double>{0, 0, 1799.7, 0, 0, 450}));
    EXPECT_EQ(clipped.isc, 0); // "abc": leads in from 0
    // Clipping changes the chart's numbers only; the record keeps its text.
    EXPECT_EQ(record.point(MeasRecord::RowCurrent, 0), "61.2");
    EXPECT_EQ(plot::chartCurve(record, plot::CurrentClip::None).current,
              (std::vector<double>{61.2, -0.05, 59.99, 0, 60, 7.5}));
}

TEST(ChartCurve, PointCountsAreBoundedByTheRecord)
{
    struct Case {
        QString version, total;
        int points;
    };
    // The limit depends on the version: 3000 is cut to 2049 for "99" but to 120 for "8.6". A
    // negative total counts as 0 and "2.5" as 2. No points are set, so the count comes from the
    // total alone.
    for (const Case& c : {Case{"99", "3000", 2049}, Case{"99", "0", 0}, Case{"99", "-4", 0}, Case{"99", "1", 1},
                          Case{"8.6", "3000", 120}, Case{"99", "2.5", 2}}) {
        MeasRecord record;
        record[MeasRecord::Version] = c.version;
        record[MeasRecord::PointTotal] = c.total;
        EXPECT_EQ(plot::chartCurve(record, plot::CurrentClip::None).pointCount(), c.points) << c.version.toStdString() << " " << c.total.toStdString();
    }
}
