// A reused set must load as a new one would.
#include "meas_set_builder.h"

#include "history/core/history_load.h"
#include "instrument/core/measurement_file.h"
#include "support/meas_captions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using history::MeasSet;
using instrument::MeasRecord;
using R = MeasRecord;

// Describes one measurement file to be written. Each test gives two lists of these, one for the
// history that fills the set and one for the history loaded over it.
struct FileSpec {
    int points = 0;           // 0: a classic record of 120 points
    bool longTexts = false;   // points whose texts are longer than the inline ones
    bool overflows = false;   // its corrections overflow: the views keep it as read
    enum Bytes { Whole, Empty, CutShort } bytes = Whole;
    // Moves the temperature, the irradiance and each point of the curve, so a value left over from
    // the first history cannot pass for one of the second.
    double shift = 0;         // so histories differ in every value
};

// Builds the record for one file; the index goes into its code and time. A spec with points gets
// the version that states its point total, one without gets the classic version and no total.
MeasRecord recordOf(const FileSpec& spec, int index)
{
    const int points = spec.points > 0 ? spec.points : R::ClassicPoints;
    MeasRecord r;
    r[R::Version] = spec.points > 0 ? "99.0" : "8.6";
    if (spec.points > 0)
        r[R::PointTotal] = QString::number(points);
    // The second part stays within 1 to 10: index 0 gives "0001-01-01", index 9 gives "0001-10-01"
    // and index 10 starts again at "0001-01-01".
    r[R::Code] = QStringLiteral("0001-%1-01").arg(index % 10 + 1, 2, 10, QLatin1Char('0'));
    r[R::Date] = "25/06/30";
    r[R::Time] = QStringLiteral("10:00:%1").arg(index, 2, 10, QLatin1Char('0'));
    r[R::TempSensor] = "1";
    r[R::IrrSensor] = "1";
    r[R::CellTemp] = QString::number(40 + spec.shift);
    // Bringing 0.5 W/m2 up to the standard 1000 multiplies the current by 2000, and 1E308 times
    // 2000 is beyond the largest double, about 1.8E308.
    r[R::Irradiance] = spec.overflows ? "0.5" : QString::number(800 + 10 * spec.shift);
    r[R::Isc] = spec.overflows ? "1E308" : "8.9";
    r[R::Voc] = "600.0";
    r[R::Pmax] = "3500.5";
    r[R::Vpm] = "480.0";
    r[R::Ipm] = "7.3";
    r[R::ModelCode] = "0";
    for (int p = 0; p < points; ++p) {
        // Dividing by points - 1 puts the last point at exactly 600 V before the shift. It needs
        // at least two points: with one, this would be 0 / 0.
        const double volts = 600.0 * p / (points - 1) + spec.shift;
        const double amps = 8.9 * (1 - double(p) / points) + spec.shift / 100;
        // Long and short texts alternate within a curve: with 2049 points, point 1 is "0.3" and
        // point 3 is "0.878906".
        const int decimals = spec.longTexts && p % 3 == 0 ? 6 : 1;
        r.setPoint(R::RowVoltage, p, platform::numbers::fixed(volts, decimals));
        // Every fifth current is long against every third voltage, so the two rows change length
        // at different points.
        r.setPoint(R::RowCurrent, p, platform::numbers::fixed(amps, spec.longTexts && p % 5 == 0 ? 7 : 3));
    }
    return r;
}

// Named in order.
void writeHistory(const QString& folder, const std::vector<FileSpec>& specs)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    const text::TextTable texts = measCaptions();
    for (int i = 0; i < int(specs.size()); ++i) {
        MeasRecord record = recordOf(specs[std::size_t(i)], i);
        // The two-digit index in the name makes the load order the order of the specs, as long as
        // there are no more than 100.
        const QString path = folder + QStringLiteral("/250630_1000%1_%2.csv").arg(i, 2, 10, QLatin1Char('0')).arg(record[R::Code]);
        QByteArray bytes = instrument::measFileBytes(record, {instrument::MeasVariant::History}, texts);
        // The record is built in full first and its bytes are spoilt afterwards, so the damage
        // lies in the file alone.
        if (specs[std::size_t(i)].bytes == FileSpec::Empty)
            bytes.clear();
        else if (specs[std::size_t(i)].bytes == FileSpec::CutShort)
            bytes.truncate(bytes.size() / 2);
        // Declared inside the loop, so each file is closed and its data written out before the
        // next one, and before any load.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
}

// Comparing whole vectors also compares their lengths, so points left behind by a longer curve are
// found.
void expectSameView(const history::CorrectedView& reused, const history::CorrectedView& fresh)
{
    EXPECT_EQ(reused.fields, fresh.fields);
    EXPECT_EQ(reused.voltage, fresh.voltage);
    EXPECT_EQ(reused.current, fresh.current);
}

void expectSameSet(const MeasSet& reused, const MeasSet& fresh)
{
    ASSERT_EQ(reused.MeasCount, fresh.MeasCount);
    // These two stop the comparison at once, because the loop below indexes both sets by the size
    // of the new one.
    ASSERT_EQ(reused.measurements.size(), fresh.measurements.size());
    EXPECT_EQ(reused.HistoryFileList, fresh.HistoryFileList);
    EXPECT_EQ(reused.MeasSel, fresh.MeasSel);
    EXPECT_EQ(reused.MeasShow, fresh.MeasShow);
    EXPECT_EQ(reused.MeasLayoutA, fresh.MeasLayoutA);
    EXPECT_EQ(reused.IrrTempMissing, fresh.IrrTempMissing);
    EXPECT_EQ(reused.PmTempMissing, fresh.PmTempMissing);
    for (std::size_t m = 0; m < fresh.measurements.size(); ++m) {
        SCOPED_TRACE("measurement " + std::to_string(m + 1));
        const history::Measurement& a = reused.measurements[m];
        const history::Measurement& b = fresh.measurements[m];
        EXPECT_EQ(a.record.fields, b.record.fields);
        EXPECT_EQ(a.record.isEmpty(), b.record.isEmpty());
        for (int row = 0; row < R::PointRows; ++row) {
            ASSERT_EQ(a.record.storedPoints(row), b.record.storedPoints(row)) << "row " << row;
            // Runs to MaxPoints, past the stored count, so that text remaining behind a shorter
            // curve shows up as well.
            for (int k = 0; k < R::MaxPoints; ++k)
                ASSERT_EQ(a.record.point(row, k), b.record.point(row, k)) << "row " << row << " point " << k;
        }
        expectSameView(a.normalised, b.normalised);
        expectSameView(a.standard, b.standard);
    }
}

// Loads one history over another and compares the outcome with a load into a new set. No expected
// values are written down: the new set is the measure.
class HistoryReload : public ::testing::Test {
protected:
    QString folder(const QString& name) const { return dir_.path() + '/' + name; }

    // `second` into the set `first` filled, against a new set.
    void expectReloadAsNew(const std::vector<FileSpec>& first, const std::vector<FileSpec>& second)
    {
        // Both folders are made even for an empty list, so AnEmptyFolderLeavesNothing loads a
        // folder that exists and holds no files.
        writeHistory(folder("first"), first);
        writeHistory(folder("second"), second);
        MeasSet reused;
        history::loadHistory(reused, folder("first"), layout_);
        // Shows that the first load really filled the set; otherwise the second would run on a new
        // one.
        ASSERT_EQ(reused.MeasCount, int(first.size()));
        // The set is not cleared in between: loadHistory itself has to replace all that the first
        // history left.
        const history::LoadProblems again = history::loadHistory(reused, folder("second"), layout_);
        MeasSet fresh;
        const history::LoadProblems once = history::loadHistory(fresh, folder("second"), layout_);
        // The reported problems must agree too, so a reused set neither hides a bad file nor names
        // one from the first history.
        EXPECT_EQ(again.unreadable, once.unreadable);
        EXPECT_EQ(again.outOfRange, once.outOfRange);
        expectSameSet(reused, fresh);
    }

    QTemporaryDir dir_;
    // Shared by all three loads, so a difference can come only from what the set held before.
    const customers::ArrayLayout layout_ = test_meas::layout({test_meas::Block{}});
};

TEST_F(HistoryReload, ShorterCurvesAndFewerMeasurements)
{
    const FileSpec full{.points = 2049, .longTexts = true};
    // Four curves of 2049 points give way to two of 5 and 120, so both the list and its curves
    // have to shrink.
    expectReloadAsNew({full, full, full, full}, {{.points = 5, .shift = 1}, {.shift = 2}});
}

TEST_F(HistoryReload, FilesThatGiveNothingWhereFullCurvesWere)
{
    const FileSpec full{.points = 2049};
    // The first two places get nothing usable where a full curve was, and the third gets a shorter
    // curve of 300 points.
    expectReloadAsNew({full, full, full}, {{.points = 2049, .bytes = FileSpec::Empty},
                                           {.points = 2049, .bytes = FileSpec::CutShort},
                                           {.points = 300, .shift = 3}});
}

TEST_F(HistoryReload, OverflowsWhereValuesWereCorrectedAndTheOtherWayRound)
{
    const FileSpec corrected{.points = 2049, .longTexts = true};
    const FileSpec overflowing{.points = 2049, .overflows = true};
    // Place by place: corrected to overflowing, overflowing to corrected, and corrected to
    // overflowing with a shorter curve.
    expectReloadAsNew({corrected, overflowing, corrected}, {overflowing, {.points = 2049, .shift = 4},
                                                           {.points = 1000, .overflows = true}});
}

TEST_F(HistoryReload, MoreMeasurementsAndLongerCurves)
{
    // The opposite direction: two measurements become four, and curves of 10 and 120 points grow
    // to 2049. The empty braces are a classic record.
    expectReloadAsNew({{.points = 10, .longTexts = true}, {}},
                      {{.points = 2049, .shift = 5}, {.points = 2049, .longTexts = true}, {}, {.points = 7}});
}

TEST_F(HistoryReload, AnEmptyFolderLeavesNothing)
{
    expectReloadAsNew({{.points = 2049}, {.points = 2049}}, {});
}

} // namespace
