// Fixture tests/fixtures/history/twenty_strings: 20 strings
// (0001-01-01 to 0001-10-02), curves from (0 V, Isc) to
// (Voc, 0.000 A); Voc 550.0-560.0 V, Isc 9.025-9.925 A,
// at 700-890 W/m2 and 40.0-49.5 C.
#include "customers/core/customer_model.h"
#include "history/core/combined_totals.h"
#include "history/core/history_load.h"
#include "plot/core/chart_curve.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using history::MeasSet;
using R = instrument::MeasRecord;

// Isc x 1000 / irradiance per string, from the files:
// 01-01 9.025 A at 700: 12.892857   02-01 9.325 at 770: 12.110390   03-01 9.625 at 840: 11.458333
// 04-01 9.925 at 710: 13.978873     05-01 9.225 at 780: 11.826923   06-01 9.525 at 850: 11.205882
// 07-01 9.825 at 720: 13.645833     08-01 9.125 at 790: 11.550633   09-01 9.425 at 860: 10.959302
// 10-01 9.725 at 730: 13.321918     01-02 9.025 at 800: 11.281250   02-02 9.325 at 870: 10.718391
// 03-02 9.625 at 740: 13.006757     04-02 9.925 at 810: 12.253086   05-02 9.225 at 880: 10.482955
// 06-02 9.525 at 750: 12.700000     07-02 9.825 at 820: 11.981707   08-02 9.125 at 890: 10.252809
// 09-02 9.425 at 760: 12.401316     10-02 9.725 at 830: 11.716867
// Sum 239.746083 A. A normalised curve is raised by
// Isc x (1000 / G - 1): 50.246083 A in all where the
// measured curves end at 0 A.
constexpr double NormalisedIscSum = 239.746083;
constexpr double RaisedBy = 50.246083;

MeasSet loadTwentyStrings(const QString& folder)
{
    const QDir fixture(QStringLiteral(KVT_FIXTURES_DIR "/history/twenty_strings"));
    for (const QString& name : fixture.entryList(QDir::Files))
        EXPECT_TRUE(QFile::copy(fixture.filePath(name), folder + '/' + name)) << name.toStdString();
    MeasSet set;
    history::loadHistory(set, folder, {});
    std::fill(set.MeasSel.begin(), set.MeasSel.end(), 1);
    return set;
}

TEST(CorrectedCurveEnd, CombinedNormalisedCurveFallsToZeroAtItsOpenCircuitEnd)
{
    QTemporaryDir dir;
    MeasSet set = loadTwentyStrings(dir.path());
    ASSERT_EQ(set.MeasCount, 20);
    history::showView(set, history::Normalised);
    history::combineSelected(set);

    // 120 points: the raised curves summed.
    const history::CombinedRecord& combined = set.shownCombined;
    ASSERT_EQ(combined.current.size(), 120u);
    EXPECT_NEAR(combined.current.front(), NormalisedIscSum, 1e-6);
    EXPECT_NEAR(combined.current.back(), RaisedBy, 1e-6);
    EXPECT_EQ(combined.fields[R::Isc], "239.7");
    EXPECT_EQ(combined.fields[R::Voc], "554.9"); // 11098 V / 20, the strings' own Voc

    // As charted on screen and on paper.
    const plot::ChartCurve curve = plot::chartCurve(history::RecordView(set, -1, 0), plot::CurrentClip::None);
    EXPECT_NEAR(curve.current.front(), NormalisedIscSum, 1e-6);
    EXPECT_NEAR(curve.isc, 239.7, 1e-6);
    EXPECT_EQ(curve.current.back(), 0);
    EXPECT_NEAR(curve.voltage.back(), 554.9, 1e-6);
    EXPECT_EQ(curve.power.back(), 0);
}

// 0001-01-01: (0.0 V, 9.025 A) to (550.0 V, 0.000 A) at
// 700 W/m2, raised by 9.025 x (1000 / 700 - 1) = 3.867857 A
// when normalised; as measured it already ends on the axis.
TEST(CorrectedCurveEnd, OneStringClosesOnlyWhereItWasRaised)
{
    QTemporaryDir dir;
    const MeasSet set = loadTwentyStrings(dir.path());
    struct Case {
        history::View view;
        std::size_t points;
        double point119Amps;
    };
    for (const Case& c : {Case{history::Measured, 120, 0.0}, Case{history::Normalised, 121, 3.867857}}) {
        SCOPED_TRACE(int(c.view));
        const plot::ChartCurve curve = plot::chartCurve(history::RecordView(set, c.view, 1), plot::CurrentClip::MeasuredRange);
        ASSERT_EQ(curve.voltage.size(), c.points);
        EXPECT_NEAR(curve.current[119], c.point119Amps, 1e-6);
        EXPECT_EQ(curve.voltage.back(), 550.0);
        EXPECT_EQ(curve.current.back(), 0);
    }
}

} // namespace
