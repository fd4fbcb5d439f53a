// Decoding stored records of 1120 and 1184 characters.
#include "instrument/core/meas_file_name.h"
#include "instrument/core/record_layouts.h"
#include "record_builder.h"

#include <gtest/gtest.h>

using instrument::DecodedText;
using instrument::DecodeState;
using instrument::MeasRecord;
using test_records::InstrumentRecord;
using R = MeasRecord;

namespace {

// Later than the 25/06/30 10:11:12 expected from the test records, so 25/07/01 09:08:07 in a
// result can come from the clock and not from the stored text.
const QDateTime PcNow(QDate(2025, 7, 1), QTime(9, 8, 7));
// The lambda holds its own copy of the time, so the returned clock stays valid after this call
// ends and gives the same answer each time.
instrument::Clock fixedClock(QDateTime at = PcNow)
{
    return [at] { return at; };
}

// The tail text starts with five characters of resistance, 00123, which decode to 12, and the six
// left over are the trailer of a version 8.6 record.
InstrumentRecord long86()
{
    InstrumentRecord r;
    r.tail = test_records::tailFrom83("00123TRAIL6");
    return r;
}

InstrumentRecord short1120()
{
    InstrumentRecord r;
    r.size = 1120;
    return r;
}

// Goes straight to the long-record decoder, so the choice of record size and the handling of
// repeated names are not involved. The caller owns the state and can read its warnings and flags
// afterwards.
MeasRecord decodeOne(const InstrumentRecord& record, DecodeState& state)
{
    const QByteArray bytes = QByteArray::fromStdString(test_records::buildRecord(record));
    return instrument::decodeLongRecord(bytes, state, fixedClock());
}

// For tests that look at the fields alone: the state starts fresh and is dropped, so error
// numbering can't carry over from one call to the next.
MeasRecord decodeOne(const InstrumentRecord& record)
{
    DecodeState state;
    return decodeOne(record, state);
}

// Takes the whole path: the records are joined into one text, the size is worked out from its
// length, and one state is shared by all of them. Tests of numbering, repeated names or the switch
// between layouts need this one, not decodeOne.
DecodedText decodeAll(const std::vector<InstrumentRecord>& records, DecodeState& state, QDateTime at = PcNow)
{
    return instrument::decodeRecords(test_records::bytesOf(records), state, fixedClock(at));
}

} // namespace

TEST(RecordSize, ChosenByWhatDividesTheLength)
{
    // A length of 0 is a multiple of both sizes, yet must give no size. 1000 is a multiple of
    // neither. The last case is 41440 characters, which both layouts divide evenly.
    const struct {
        qsizetype length;
        std::optional<int> size;
    } cases[] = {
        {0, std::nullopt}, {1000, std::nullopt}, {1120, 1120}, {2240, 1120}, {1184, 1184}, {2368, 1184},
        {37 * 1120, 1120}, // also 35 x 1184: the shorter layout is tried first
    };
    for (const auto& c : cases)
        EXPECT_EQ(instrument::chooseRecordSize(c.length), c.size) << c.length;
}

TEST(LongRecord, FieldsOfVersion86)
{
    const MeasRecord r = decodeOne(long86());
    // Aux19, Aux23 and Aux24 are empty here but filled in the short layout, so a field's index
    // means the same in both while the set of filled fields differs. The empty entries are checked
    // to catch text landing in the wrong field.
    const std::pair<int, const char*> expected[] = {
        {R::Code, "0012-03-45"}, {R::Date, "25/06/30"}, {R::Time, "10:11:12"}, {R::Aux4, ""},
        {R::Vpm, "345.6"}, {R::Ipm, "8.123"}, {R::TempSensor, "1"}, {R::CellTemp, "45"}, {R::AirTemp, "30"},
        {R::IrrSensor, "1"}, {R::Irradiance, "950"}, {R::Aux13, "13"}, {R::Aux14, "14"}, {R::Pmax, "2800"},
        {R::Voc, "432.1"}, {R::Isc, "8.9"}, {R::Aux18, "18"}, {R::Aux19, ""}, {R::Aux20, "20"},
        {R::Aux21, "21"}, {R::Aux22, "22"}, {R::Aux23, ""}, {R::Aux24, ""}, {R::Soiling, "1"},
        {R::Tilt, "30"}, {R::Aux27, "27"}, {R::Aux28, "28"}, {R::Aux29, "1"}, {R::Aux30, "2"},
        {R::JudgeType, "1"}, {R::Rating, "12.34"}, {R::JudgePct1, "90"}, {R::JudgePct2, "80"},
        {R::Aux35, "35"}, {R::Aux36, "36"}, {R::JudgeResult, "1"}, {R::Aux38, "3"}, {R::Aux39, "39"},
        {R::ModelCode, "0"}, {R::Aux41, "4"}, {R::Version, "8.6"}, {R::FillFactor, "0.78"},
        {R::Aux44, "44"}, {R::Aux45, "5"}, {R::Aux46, "1.23"}, {R::Aux47, "7"}, {R::Rs, "12"},
        {R::Trailer, "TRAIL6"}, {R::Position, ""}, {R::CellTemp2, ""}, {R::PointTotal, ""},
    };
    for (const auto& [field, text] : expected)
        EXPECT_EQ(r[field], QString::fromLatin1(text)) << "field " << field;
}

TEST(LongRecord, VersionTails)
{
    // Exactly 29 characters, the whole tail before 8.2. Later versions take fields from its front,
    // so the trailer shrinks: 24 characters at 8.2, 12 at 8.3, 11 at 8.5 and 6 at 8.6. In the 8.2
    // case 00078 becomes 0.78 and the 22 letters and dashes keep two spaces of padding, since the
    // trailer is not trimmed.
    const std::string trailer29 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012";
    const struct {
        const char* version;
        std::string tail;
        const char *fillFactor, *aux46, *rs, *trailer;
    } cases[] = {
        {" 7.5 ", trailer29, "", "", "", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012"},
        {" 8.1 ", trailer29, "", "", "", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012"},
        {" 8.2 ", "00078TWENTY-FOUR-CHARACTERS", "0.78", "", "", "TWENTY-FOUR-CHARACTERS  "},
        {" 8.3 ", test_records::tailFrom83("TWELVE-CHARS"), "0.78", "1.23", "", "TWELVE-CHARS"},
        {" 8.5 ", test_records::tailFrom83("ELEVEN-CHAR"), "0.78", "1.23", "", "ELEVEN-CHAR"},
        {" 8.6 ", test_records::tailFrom83("     TRAIL6"), "0.78", "1.23", "--", "TRAIL6"},
        {"99.00", test_records::tailFrom83("03200TRAIL9"), "0.78", "1.23", "OVER", "TRAIL9"},
    };
    for (const auto& c : cases) {
        InstrumentRecord record;
        record.version = c.version;
        record.tail = c.tail;
        const MeasRecord r = decodeOne(record);
        EXPECT_EQ(r[R::FillFactor], c.fillFactor) << c.version;
        EXPECT_EQ(r[R::Aux46], c.aux46) << c.version;
        EXPECT_EQ(r[R::Rs], c.rs) << c.version;
        EXPECT_EQ(r[R::Trailer], c.trailer) << c.version;
    }
}

TEST(LongRecord, ScalingAndSmoothingByVersion)
{
    // The smoothed values fit a mean of a point and the two after it, with points past the end
    // counted as zero. At point 119 that is (100 + 0 + 0) / 3, giving 33 in whole volts or 3.3 in
    // tenths, and 1.000 A gives 0.333. A flat curve therefore shows smoothing at its end, while
    // point 1 looks the same either way. The rating 12345 becomes 12.34, not 12.35.
    const struct {
        const char *version, *storedVersion, *vpm, *rating;
        const char *volts0, *volts1, *volts119, *amps0, *amps1, *amps119;
    } cases[] = {
        // Below 8: raw volts, smoothed in whole volts.
        {" 7.5 ", "7.5", "3456", "12345", "100", "100", "33", "1", "1.000", "0.333"},
        // 8: tenths of volts, smoothed to one decimal.
        {" 8.0 ", "8", "345.6", "12345", "10.0", "10.0", "3.3", "1.000", "1.000", "0.333"},
        // From 8.1 on: not smoothed.
        {" 8.1 ", "8.1", "345.6", "12345", "10.0", "10.0", "10.0", "1.000", "1.000", "1.000"},
        {" 8.5 ", "8.5", "345.6", "12345", "10.0", "10.0", "10.0", "1.000", "1.000", "1.000"},
        // From 8.6 on the rating is kept in thousands.
        {" 8.6 ", "8.6", "345.6", "12.34", "10.0", "10.0", "10.0", "1.000", "1.000", "1.000"},
        // 99 on: the count is in a field never sent.
        {"99.00", "99", "345.6", "12.34", "", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        InstrumentRecord record;
        record.version = c.version;
        record.volts.assign(120, 100);
        record.amps.assign(120, 1000);
        const MeasRecord r = decodeOne(record);
        SCOPED_TRACE(c.version);
        EXPECT_EQ(r[R::Version], c.storedVersion);
        EXPECT_EQ(r[R::Vpm], c.vpm);
        // The open-circuit voltage must follow the same scale as Vpm, so the expected Vpm tells
        // which form applies: 4321 in whole volts below version 8, 432.1 from 8 on.
        EXPECT_EQ(r[R::Voc], QString(c.vpm) == "3456" ? "4321" : "432.1");
        EXPECT_EQ(r[R::Rating], c.rating);
        EXPECT_EQ(r.point(R::RowVoltage, 0), c.volts0);
        EXPECT_EQ(r.point(R::RowVoltage, 1), c.volts1);
        EXPECT_EQ(r.point(R::RowVoltage, 119), c.volts119);
        EXPECT_EQ(r.point(R::RowCurrent, 0), c.amps0);
        EXPECT_EQ(r.point(R::RowCurrent, 1), c.amps1);
        EXPECT_EQ(r.point(R::RowCurrent, 119), c.amps119);
    }
}

TEST(LongRecord, CurrentsOutsideTheRangeBecomeZero)
{
    InstrumentRecord record = long86();
    // Currents are stored in thousandths of an ampere. 0xEA60 is 60000, or 60 A, the first value
    // refused; 0xEA5F is 59999 and still counts. 0xFFFF lies far above the limit and also becomes
    // zero.
    record.amps = {0xEA60, 0xEA5F, 0x0000, 0xFFFF};
    const MeasRecord r = decodeOne(record);
    EXPECT_EQ(r.point(R::RowCurrent, 0), "0.000");
    EXPECT_EQ(r.point(R::RowCurrent, 1), "59.999");
    EXPECT_EQ(r.point(R::RowCurrent, 2), "0.000");
    EXPECT_EQ(r.point(R::RowCurrent, 3), "0.000");
}

TEST(LongRecord, VersionTextOutOfPlaceIsReadAgainShifted)
{
    InstrumentRecord record = long86();
    // The longer Pmax pushes the fields behind it out of their usual places, and the version text
    // is what gives this away. The checks run from Voc to the resistance in the tail, because the
    // shift has to apply to everything after Pmax and not just to the version.
    record.longPmax = true;
    record.pmax = "0123456";
    const MeasRecord r = decodeOne(record);
    EXPECT_EQ(r[R::Pmax], "1234.56");
    EXPECT_EQ(r[R::Voc], "432.1");
    EXPECT_EQ(r[R::ModelCode], "0");
    EXPECT_EQ(r[R::Version], "8.6");
    EXPECT_EQ(r[R::Rating], "12.34");
    EXPECT_EQ(r[R::Rs], "12");
    EXPECT_EQ(r[R::Aux47], "7");
}

TEST(LongRecord, ResistanceTexts)
{
    // The stored number is in tenths and is shown whole: 00123 is 12.3 and gives 12. The limit
    // falls between 319.4 and 319.5, the point where rounding would reach 320. Blank text gives
    // two dashes, but a field filled with dashes reads as 0.
    const std::pair<const char*, const char*> cases[] = {
        {"     ", "--"}, {"00123", "12"}, {"03194", "319"}, {"03195", "OVER"}, {"03200", "OVER"}, {"-----", "0"},
    };
    for (const auto& [text, expected] : cases) {
        InstrumentRecord record;
        record.tail = test_records::tailFrom83(std::string(text) + "TRAIL6");
        EXPECT_EQ(decodeOne(record)[R::Rs], expected) << text;
    }
}

TEST(LongRecord, ModelCodes)
{
    // C and F blank the middle digits of the number and take date and time from the PC. H keeps
    // the stored values but asks for the instrument's clock to be set. Lower-case c behaves like
    // an ordinary model, so the comparison must stay case-sensitive.
    const struct {
        const char *model, *code, *date, *time;
        bool clockRequest;
    } cases[] = {
        {"C", "0012----45", "25/07/01", "09:08:07", false},
        {"F", "0012----45", "25/07/01", "09:08:07", false},
        {"H", "0012-03-45", "25/06/30", "10:11:12", true},
        {"c", "0012-03-45", "25/06/30", "10:11:12", false},
        {"0", "0012-03-45", "25/06/30", "10:11:12", false},
    };
    for (const auto& c : cases) {
        InstrumentRecord record = long86();
        record.model = c.model;
        DecodeState state;
        const MeasRecord r = decodeOne(record, state);
        SCOPED_TRACE(c.model);
        EXPECT_EQ(r[R::Code], c.code);
        EXPECT_EQ(r[R::Date], c.date);
        EXPECT_EQ(r[R::Time], c.time);
        EXPECT_EQ(state.RtcSetRequest, c.clockRequest);
        // Taking the PC's time is normal for these models, so it must not raise the warning that a
        // bad date does.
        EXPECT_TRUE(state.warnings.isEmpty());
    }
}

TEST(LongRecord, MissingSensorsKeepTheInstrumentText)
{
    InstrumentRecord record = long86();
    record.tempSensor = "2";
    record.cellTemp = "12.3";
    record.irradiance = "-----";
    DecodeState state;
    const MeasRecord r = decodeOne(record, state);
    // The text is kept as it stands in the record, padding included, instead of being turned into
    // a number as in the normal case, where 45 is expected.
    EXPECT_EQ(r[R::CellTemp], "12.3 ");
    EXPECT_EQ(r[R::Irradiance], "-----");
    EXPECT_TRUE(state.SensorMissing);

    // A separate state, as the flag set by the first record would otherwise still be there.
    DecodeState present;
    decodeOne(long86(), present);
    EXPECT_FALSE(present.SensorMissing);
}

TEST(DecodeState, ErrorNamesCountToNinetyNineThenCarry)
{
    DecodeState state;
    EXPECT_EQ(state.takeErrorName(), "ERR0-01-01");
    // Jumps to the last minor number. The name is built from the current counters before they
    // advance, so 99 is still handed out, and the next call starts again at 01 with the middle
    // number one higher.
    state.errorMinor = 99;
    EXPECT_EQ(state.takeErrorName(), "ERR0-01-99");
    EXPECT_EQ(state.takeErrorName(), "ERR0-02-01");
}

// These become file names, so bad ones are replaced.
TEST(LongRecord, UnusableNumbersDatesAndTimes)
{
    // A bad number costs the number alone, with warning 783. A bad date or a bad time replaces
    // both with the PC's clock, with warning 782, so the pair stays consistent: in the dotted date
    // case the time 10:11:12 was fine and is still replaced. The slash case has the right length
    // and dashes, so the digits themselves must be checked too.
    const struct {
        const char* what;
        std::string code, date, time;
        const char *expectedCode, *expectedDate, *expectedTime;
        int warning;
    } cases[] = {
        {"malformed number", "12345-6-78", "25/06/30", "10:11:12", "ERR0-01-01", "25/06/30", "10:11:12", 783},
        {"short number", "1-2-3", "25/06/30", "10:11:12", "ERR0-01-01", "25/06/30", "10:11:12", 783},
        {"slash in number", "0012-0/-45", "25/06/30", "10:11:12", "ERR0-01-01", "25/06/30", "10:11:12", 783},
        {"half-width katakana", "0012-03-4\xB1", "25/06/30", "10:11:12", "ERR0-01-01", "25/06/30", "10:11:12", 783},
        {"double-byte character", "0012-03\x82\xA0", "25/06/30", "10:11:12", "ERR0-01-01", "25/06/30", "10:11:12", 783},
        {"control character", "0012-03-4\x01", "25/06/30", "10:11:12", "ERR0-01-01", "25/06/30", "10:11:12", 783},
        {"dotted date", "0012-03-45", "25.06.30", "10:11:12", "0012-03-45", "25/07/01", "09:08:07", 782},
        {"backslash in date", "0012-03-45", "25/0\\/30", "10:11:12", "0012-03-45", "25/07/01", "09:08:07", 782},
        {"line break in time", "0012-03-45", "25/06/30", "10:1\n:12", "0012-03-45", "25/07/01", "09:08:07", 782},
        {"path in time", "0012-03-45", "25/06/30", "..\\..\\x", "0012-03-45", "25/07/01", "09:08:07", 782},
    };
    for (const auto& c : cases) {
        InstrumentRecord record = long86();
        record.code = c.code;
        record.date = c.date;
        record.time = c.time;
        DecodeState state;
        const MeasRecord r = decodeOne(record, state);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(r[R::Code], c.expectedCode);
        EXPECT_EQ(r[R::Date], c.expectedDate);
        EXPECT_EQ(r[R::Time], c.expectedTime);
        // Compares the whole list, so a second warning for the same record would fail as well.
        EXPECT_EQ(state.warnings, QList<int>{c.warning});
        EXPECT_EQ(r[R::Pmax], "2800"); // the rest of the record is read as usual
    }
}

TEST(DecodeRecords, MalformedNumbersAreNumberedInOrderAndToldOnce)
{
    std::vector<InstrumentRecord> records(3, long86());
    records[0].code = "12345-6-78";
    records[1].code = "0012-03-46";
    // The good record in between uses up no error name, so this one gets 02. It raises no second
    // 783, but its bad date is a new kind of trouble and adds 782 after it.
    records[2].code = "1-2-3";
    records[2].date = "bad date";
    DecodeState state;
    const DecodedText decoded = decodeAll(records, state);
    ASSERT_EQ(decoded.records.size(), 3u);
    EXPECT_EQ(decoded.records[0][R::Code], "ERR0-01-01");
    EXPECT_EQ(decoded.records[1][R::Code], "0012-03-46");
    EXPECT_EQ(decoded.records[2][R::Code], "ERR0-01-02");
    EXPECT_EQ(state.warnings, (QList<int>{783, 782}));
}

TEST(DecodeRecords, SameNamesAreKeptApart)
{
    // Models on the PC's clock move on a second; others
    // get the next error name.
    std::vector<InstrumentRecord> records(5, long86());
    // The numbers differ in their middle digits, which this model blanks, so both become
    // 0001----05 and clash at the same clock time.
    records[0].model = records[1].model = "A";
    records[0].code = "0001-01-05";
    records[1].code = "0001-02-05";
    records[3].code = records[4].code = "0012-03-45"; // repeated with record 2
    DecodeState state;
    // One second before the new year, so moving the second record on by a second has to carry
    // through time, day, month and year, to 260101_000000.
    const DecodedText decoded = decodeAll(records, state, QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)));
    ASSERT_EQ(decoded.records.size(), 5u);
    QStringList names;
    for (const MeasRecord& r : decoded.records)
        names << instrument::RowFileName(r);
    // Record 2 came first and keeps its name. Records 3 and 4 each take a fresh error name in
    // place of their number, keep their stored date and time, and share a single warning.
    EXPECT_EQ(names,
        (QStringList{"251231_235959_0001----05.csv", "260101_000000_0001----05.csv",
            "250630_101112_0012-03-45.csv", "250630_101112_ERR0-01-01.csv", "250630_101112_ERR0-01-02.csv"}));
    EXPECT_EQ(state.warnings, QList<int>{783});
}

TEST(ShortRecord, FieldsAndSmoothedCurve)
{
    InstrumentRecord record = short1120();
    record.volts.assign(120, 100);
    // 0x0ABC is 2748. Were point 0 smoothed with its two neighbours of 100, it would come out near
    // 983, so the odd value makes the exception visible.
    record.volts[0] = 0x0ABC;
    record.amps.assign(120, 1000);
    record.amps[0] = 0xEA60;
    DecodeState state;
    const DecodedText decoded = decodeAll({record}, state);
    ASSERT_EQ(decoded.recordSize, 1120);
    ASSERT_EQ(decoded.records.size(), 1u);
    const MeasRecord& r = decoded.records[0];
    const std::pair<int, const char*> expected[] = {
        {R::Code, "0012-03-45"}, {R::Date, "25/06/30"}, {R::Time, "10:11:12"}, {R::Aux4, ""}, {R::Vpm, "3456"},
        {R::Ipm, "8.123"}, {R::Voc, "4321"}, {R::Isc, "8.9"}, {R::Aux19, "19"}, {R::Aux23, "23"},
        {R::Aux24, "24"}, {R::JudgeType, "1"}, {R::Trailer, "NOTE"}, {R::Rating, ""}, {R::ModelCode, ""},
        {R::Version, ""},
    };
    for (const auto& [field, text] : expected)
        EXPECT_EQ(r[field], QString::fromLatin1(text)) << "field " << field;
    EXPECT_EQ(r.point(R::RowVoltage, 0), "2748"); // point 0 is never smoothed
    EXPECT_EQ(r.point(R::RowCurrent, 0), "0"); // 60 A is no reading
    EXPECT_EQ(r.point(R::RowVoltage, 117), "100");
    // (100 + 100 + 0) / 3 is 66.7 and rounds to 67; point 117 is the last one with a full window.
    EXPECT_EQ(r.point(R::RowVoltage, 118), "67");
    EXPECT_EQ(r.point(R::RowVoltage, 119), "33");
    EXPECT_EQ(r.point(R::RowCurrent, 1), "1.000");
    EXPECT_EQ(r.point(R::RowCurrent, 119), "0.333");
    EXPECT_TRUE(state.warnings.isEmpty());
}

TEST(ShortRecord, UnsafeNumberGetsAnErrorName)
{
    InstrumentRecord record = short1120();
    // The short layout accepts numbers of other shapes, such as plain letters, but a slash could
    // not go into a file name, so this one is replaced.
    record.code = "../../x";
    DecodeState state;
    const DecodedText decoded = decodeAll({record}, state);
    ASSERT_EQ(decoded.records.size(), 1u);
    EXPECT_EQ(decoded.records[0][R::Code], "ERR0-01-01");
    EXPECT_EQ(state.warnings, QList<int>{783});
}

TEST(ShortRecord, BadDateSwitchesToLongRecordsAndDropsTheFirstPass)
{
    // 2240 characters divide by 1120, so the short layout is tried first. The bad date in the
    // second record then sends the whole text to the long layout, and results and error numbers of
    // the first pass must be thrown away.
    std::vector<InstrumentRecord> records(2, short1120());
    records[0].code = "ABCDEFGHIJ"; // fine for 1120, malformed for 1184
    records[1].code = "0/12-03-45"; // would be renamed by the 1120 pass before its date is seen
    records[1].date = "25.06.30";
    records[0].volts.assign(120, 0x1111); // curve digits where the longer layout has its version
    DecodeState state;
    const DecodedText decoded = decodeAll(records, state);
    EXPECT_EQ(decoded.recordSize, 1184);
    ASSERT_EQ(decoded.records.size(), 1u); // 2240 characters hold one whole 1184-character record
    EXPECT_EQ(decoded.partialBytes, 2240 - 1184);
    // The first 1184 characters hold record 0, whose letters are no valid number in the long
    // layout. Its date is good, so 782 must not appear.
    EXPECT_EQ(decoded.records[0][R::Code], "ERR0-01-01"); // numbered afresh, not ERR0-01-02
    EXPECT_EQ(state.warnings, QList<int>{783});
}

TEST(DecodeRecords, GarbledTextNeverReadsOutOfRange)
{
    // 1000 characters fit neither layout. The others fit one by length but hold no usable fields:
    // bytes above ASCII, zero bytes, slashes and blanks.
    const QByteArray texts[] = {
        QByteArray(1000, 'x'),
        QByteArray(1184, '\xFF'),
        QByteArray(1184, '\0'),
        QByteArray(2240, '/'),
        QByteArray(1120 * 3, ' '),
    };
    for (const QByteArray& text : texts) {
        DecodeState state;
        const DecodedText decoded = instrument::decodeRecords(text, state, fixedClock());
        // Every character must be accounted for, either in a whole record or in the remainder.
        // When no size fits, all three figures are 0.
        EXPECT_EQ(decoded.records.size() * std::size_t(decoded.recordSize) + std::size_t(decoded.partialBytes),
            decoded.recordSize ? std::size_t(text.size()) : 0u);
        for (const MeasRecord& r : decoded.records)
            EXPECT_LE(r.pointCount(), MeasRecord::ClassicPoints);
    }
    DecodeState state;
    // The text stops four characters into the time. The long decoder keeps what is there and reads
    // missing numbers as 0, since it has no other layout to fall back on.
    const MeasRecord truncated = instrument::decodeLongRecord(QByteArray("0012-03-4525/06/3010:1"), state, fixedClock());
    EXPECT_EQ(truncated[R::Time], "10:1");
    EXPECT_EQ(truncated[R::Pmax], "0");
    EXPECT_EQ(truncated.point(R::RowVoltage, 5), "0");
    // Here the date itself is cut off. The short decoder returns no record, the same kind of
    // refusal that leads decodeRecords to try the long layout.
    EXPECT_FALSE(instrument::decodeShortRecord(QByteArray("0012-03-4525/0"), state, fixedClock()));
}
