/*
 * Turns the text of one transfer into MeasRecords, slicing it into fixed-width records.
 * decodeRecords picks a record size from the length, has each slice read through Fields by 1-based
 * position, then lets separateSameNames rename repeats. The 1120 size is tried first; one record
 * whose date lacks its slashes makes the whole text be reread as 1184, with the state put back. In
 * a long record the version decides the tail fields, the scaling and the smoothing, so it has to
 * be located first. DecodeState carries error numbering, warnings and flags from record to record.
 */
#include "instrument/core/record_layouts.h"

#include "instrument/core/meas_file_name.h"
#include "platform/files/cp932.h"
#include "platform/numbers/number_text.h"

#include <QSet>
#include <iterator>
#include <string_view>

namespace instrument {

namespace {

using platform::numbers::fixed;
using platform::numbers::general;
using R = MeasRecord;

constexpr double MaxCurrent = 60.0; // currents at or above it are not real readings
constexpr int ShortCurve = 161; // 1120 layout's first voltage; currents 480 later
constexpr int LongCurve = 225; // the same in the 1184 layout
// Room for 120 points of 4 characters. Voltages and currents fill two such blocks, 161 to 1120 or
// 225 to 1184, so the curve ends with the record in both layouts.
constexpr int CurrentOffset = 480;

// 1-based positions; past the end reads empty.
class Fields {
public:
    // Keeps only a view: the record's bytes must outlive this object.
    explicit Fields(QByteArrayView record) : bytes_(record.data(), std::size_t(record.size())) {}

    // Positions count bytes, so a two-byte character in one text field does not move the fields
    // after it. A field that starts inside the record but runs past its end comes back shorter.
    std::string_view at(int position, int length) const
    {
        const std::size_t start = std::size_t(position - 1);
        // substr throws when the start lies beyond the end, so this test has to come first.
        if (start >= bytes_.size())
            return {};
        return bytes_.substr(start, std::size_t(length));
    }
    QString text(int position, int length) const
    {
        const std::string_view field = at(position, length);
        return platform::files::decodeCp932(QByteArrayView(field.data(), qsizetype(field.size())));
    }
    double value(int position, int length) const { return platform::numbers::val(at(position, length)); }
    // Goes through a number and back to text, so padding is lost: "01234" with divisor 1000
    // becomes "1.234".
    QString number(int position, int length, double divisor = 1) const
    {
        return general(value(position, length) / divisor);
    }
    // Like number(), but the decimals are fixed: "07512" with divisor 100 and 2 decimals becomes
    // "75.12".
    QString pattern(int position, int length, double divisor, int decimals) const
    {
        return fixed(value(position, length) / divisor, decimals);
    }
    // 4 hex characters; skips blanks, stops at others.
    unsigned hex(int position) const
    {
        unsigned result = 0;
        for (char c : at(position, 4)) {
            if (c == ' ')
                continue;
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            if (digit < 0)
                break;
            // "0BB8" runs through 0, 11, 187 and 3000. Four digits give 65535 at most, so nothing
            // overflows.
            result = result * 16 + unsigned(digit);
        }
        return result;
    }

private:
    std::string_view bytes_;
};

// Looks only at where the first and last slash stand, as in "24/05/31", not at the digits.
// decodeShortRecord takes a failure as a sign of the wrong record size; decodeLongRecord just
// falls back to the PC's clock.
bool hasDateShape(std::string_view date)
{
    return date.find('/') == 2 && date.rfind('/') == 5;
}

// First dash fifth, last dash eighth, as in "1234-56-78".
bool hasCodeShape(std::string_view code)
{
    return code.find('-') == 4 && code.rfind('-') == 7;
}

QString dateText(const QDateTime& now) { return now.toString(QStringLiteral("yy/MM/dd")); }
QString timeText(const QDateTime& now) { return now.toString(QStringLiteral("HH:mm:ss")); }

// Takes exactly one character, and the ranges used below are upper case: an empty, longer or
// lower-case model code belongs to neither group.
bool modelBetween(const QString& model, char16_t first, char16_t last)
{
    return model.size() == 1 && model[0] >= first && model[0] <= last;
}
// No string number, date or time kept: PC's clock.
bool takesPcClock(const QString& model) { return modelBetween(model, u'A', u'F'); }
// Want their clock set after the transfer.
bool wantsClockSet(const QString& model) { return modelBetween(model, u'G', u'J'); }

// False when the record holds no valid date and time.
bool advanceOneSecond(MeasRecord& record)
{
    // With "yy" Qt reads a year as 19yy, hence the hundred years added below.
    const QDate date = QDate::fromString(record[R::Date], QStringLiteral("yy/MM/dd"));
    const QTime time = QTime::fromString(record[R::Time], QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return false;
    // Two-digit years are this century's (leap days).
    const QDateTime next = QDateTime(date.addYears(100), time).addSecs(1);
    // The carry can reach the date: 24/12/31 23:59:59 becomes 25/01/01 00:00:00.
    record[R::Date] = dateText(next);
    record[R::Time] = timeText(next);
    return true;
}

// The record's if both fit a file name; else the PC's.
void readDateTime(const Fields& in, MeasRecord& out, DecodeState& state, const Clock& now, bool dateShaped)
{
    const std::string_view date = in.at(11, 8);
    const std::string_view time = in.at(19, 8);
    if (dateShaped && makesNameHead(date) && isNameSafe(time, true)) {
        out[R::Date] = in.text(11, 8);
        out[R::Time] = in.text(19, 8);
        return;
    }
    // One unfit part replaces both, so a record never pairs its own date with the PC's time.
    state.warnOnce(TextBadDate);
    const QDateTime clock = now();
    out[R::Date] = dateText(clock);
    out[R::Time] = timeText(clock);
}

// A four-digit hex field reaches 65.535 A, so for curves the upper bound decides: 59.999 passes,
// 60.000 does not.
bool isValidCurrent(double amps) { return amps >= 0 && amps < MaxCurrent; }

// value / 10^decimals with that many decimals, as fixed()
// gives (no rounding needed), on the stack: called per point.
class ScaledText {
public:
    // Fills the buffer from its end backwards: 5 with 3 decimals writes 5, 0, 0, the point and a
    // last 0, which reads "0.005".
    ScaledText(unsigned value, int decimals) : decimals_(decimals)
    {
        for (int i = 0; i < decimals; ++i, value /= 10)
            *--first_ = char('0' + value % 10);
        if (decimals > 0)
            *--first_ = '.';
        // Runs at least once, so a value below one still gets its leading 0.
        do {
            *--first_ = char('0' + value % 10);
            value /= 10;
        } while (value > 0);
    }
    ScaledText(const ScaledText&) = delete; // its view points into itself
    ScaledText& operator=(const ScaledText&) = delete;

    // Drops trailing zeros and a bare point.
    ScaledText& shortest()
    {
        // Without this test a whole number would lose real zeros, 100 turning into 1. With
        // decimals the point stops the loop, so "10.000" ends as "10" and "0.000" as "0".
        if (decimals_ > 0) {
            while (end_[-1] == '0')
                --end_;
            if (end_[-1] == '.')
                --end_;
        }
        return *this;
    }

    // Valid only while this object lives. The curve readers use it on a temporary, which lasts
    // just to the end of that call.
    std::string_view view() const { return {first_, std::size_t(end_ - first_)}; }

private:
    char buffer_[16];
    int decimals_;
    char* end_ = std::end(buffer_);
    char* first_ = end_;
};

// Points 1.. become the mean of themselves and the next
// two (0 past the last).
void smooth(MeasRecord& record, int voltageDecimals)
{
    const int count = record.pointCount();
    auto valueAt = [&](int row, int k) { return k < count ? platform::numbers::val(record.point(row, k)) : 0.0; };
    // Works in place and must go upwards: each point reads itself and later ones, which still hold
    // their unsmoothed values. Point 0 stays as received.
    for (int i = 1; i < count; ++i) {
        // The divisor stays 3 at the end of the curve: if the last three voltages are 30, 27 and
        // 24, they become 27, 17 and 8.
        const double volts = (valueAt(R::RowVoltage, i) + valueAt(R::RowVoltage, i + 1) + valueAt(R::RowVoltage, i + 2)) / 3;
        record.setPoint(R::RowVoltage, i, fixed(volts, voltageDecimals));
        const double amps = (valueAt(R::RowCurrent, i) + valueAt(R::RowCurrent, i + 1) + valueAt(R::RowCurrent, i + 2)) / 3;
        record.setPoint(R::RowCurrent, i, fixed(amps, 3));
    }
}

// Before 8: voltages as is, currents in thousandths.
void readPlainCurve(const Fields& in, MeasRecord& out, int first)
{
    const int count = out.pointCount();
    for (int i = 0; i < count; ++i) {
        out.setPointBytes(R::RowVoltage, i, ScaledText(in.hex(first + 4 * i), 0).view());
        const unsigned milliamps = in.hex(first + CurrentOffset + 4 * i);
        // "0BB8" is 3000 thousandths and is written "3"; "04D2" is written "1.234". A current out
        // of range becomes "0", while its voltage is kept.
        out.setPointBytes(R::RowCurrent, i, isValidCurrent(milliamps / 1000.0) ? ScaledText(milliamps, 3).shortest().view() : "0");
    }
}

// From 8: volts/10, one decimal; amps/1000, three.
void readScaledCurve(const Fields& in, MeasRecord& out)
{
    const int count = out.pointCount();
    for (int i = 0; i < count; ++i) {
        out.setPointBytes(R::RowVoltage, i, ScaledText(in.hex(LongCurve + 4 * i), 1).view());
        const unsigned milliamps = in.hex(LongCurve + CurrentOffset + 4 * i);
        // Zeros stay here: 3000 is written "3.000" and an out-of-range current "0.000". As a
        // voltage the same 3000 reads "300.0".
        out.setPointBytes(R::RowCurrent, i, ScaledText(isValidCurrent(milliamps / 1000.0) ? milliamps : 0, 3).view());
    }
}

// As received when the sensor is absent.
void readSensorValue(const Fields& in, MeasRecord& out, int field, int stateField, int position, DecodeState& state)
{
    // State 2 or five dashes mean there is no reading. The state is taken from the record, so
    // callers must fill stateField before calling.
    const std::string_view raw = in.at(position, 5);
    if (out.value(stateField) != 2 && raw != "-----") {
        out[field] = general(platform::numbers::val(raw));
        return;
    }
    out[field] = in.text(position, 5);
    state.SensorMissing = true;
}

// Values up to the version, with shift s.
void readLongBody(const Fields& in, MeasRecord& out, int s, DecodeState& state, const Clock& now)
{
    // s is 0 or 2. Fields up to Aux14 stand at the same place either way; from Voc on, each
    // position moves by s.
    out[R::Aux4].clear();
    out[R::Vpm] = in.number(27, 5);
    out[R::Ipm] = in.number(32, 5, 1000);
    out[R::TempSensor] = in.number(37, 1);
    readSensorValue(in, out, R::CellTemp, R::TempSensor, 38, state);
    out[R::AirTemp] = in.number(43, 5);
    out[R::IrrSensor] = in.number(48, 1);
    readSensorValue(in, out, R::Irradiance, R::IrrSensor, 49, state);
    out[R::Aux13] = in.number(54, 5);
    out[R::Aux14] = in.number(59, 5);
    // Unshifted, 5 characters hold a whole value. Shifted, 7 characters hold hundredths: "0012345"
    // is 123.45.
    out[R::Pmax] = s == 0 ? in.number(64, 5) : in.number(64, 5 + s, 100);

    out[R::Voc] = in.number(69 + s, 5);
    out[R::Isc] = in.number(74 + s, 5, 1000);
    out[R::Aux18] = in.number(79 + s, 5);
    out[R::Aux19].clear();
    out[R::Aux20] = in.number(89 + s, 5);
    out[R::Aux21] = in.number(94 + s, 11);
    out[R::Aux22] = in.number(105 + s, 11);
    out[R::Aux23].clear();
    out[R::Aux24].clear();
    out[R::Soiling] = in.number(138 + s, 1);
    out[R::Tilt] = in.number(139 + s, 5);
    out[R::Aux27] = in.number(144 + s, 5);
    out[R::Aux28] = in.number(149 + s, 5);
    out[R::Aux29] = in.number(154 + s, 1);
    out[R::Aux30] = in.number(155 + s, 1);
    out[R::JudgeType] = in.number(156 + s, 1);
    out[R::Rating] = in.number(157 + s, 5);
    out[R::JudgePct1] = in.number(162 + s, 5);
    out[R::JudgePct2] = in.number(167 + s, 5);
    out[R::Aux35] = in.number(172 + s, 5);
    out[R::Aux36] = in.number(177 + s, 5);
    out[R::JudgeResult] = in.number(182 + s, 1);
    out[R::Aux38] = in.number(183 + s, 1);
    out[R::Aux39] = in.number(184 + s, 5);
    out[R::ModelCode] = in.text(189 + s, 1);
    out[R::Aux41] = in.number(190 + s, 1);
    out[R::Version] = in.number(191 + s, 5);

    // Depends on the ModelCode read just above. "1234-56-78" becomes "1234----78", the middle pair
    // giving way to dashes. Records decoded within the same second get equal times here;
    // separateSameNames moves them apart if their file names clash.
    if (takesPcClock(out[R::ModelCode])) {
        QString& code = out[R::Code];
        code = code.left(5) + QStringLiteral("--") + code.right(3);
        const QDateTime clock = now();
        out[R::Date] = dateText(clock);
        out[R::Time] = timeText(clock);
    } else if (wantsClockSet(out[R::ModelCode])) {
        state.RtcSetRequest = true;
    }
}

void readLongTail(const Fields& in, MeasRecord& out, int s)
{
    // Later versions carve more fields out of the stretch that older ones keep whole in Trailer.
    // Unshifted, the trailer ends at 224 at the latest, just before the curve.
    const double version = out.value(R::Version);
    if (version >= 8.3) {
        out[R::FillFactor] = in.pattern(196 + s, 5, 100, 2);
        out[R::Aux44] = in.number(201 + s, 5);
        out[R::Aux45] = in.number(206 + s, 1);
        out[R::Aux46] = in.pattern(207 + s, 5, 100, 2);
        out[R::Aux47] = in.number(212 + s, 1);
        if (version >= 8.6) {
            const std::string_view rs = in.at(213 + s, 5);
            out[R::Rs] = rs == "     " ? QStringLiteral("--") : in.pattern(213 + s, 5, 10, 0);
            // The limit is tested on the rounded text: "03196" is 319.6, becomes "320" and so
            // reads "OVER".
            if (out.value(R::Rs) >= 320)
                out[R::Rs] = QStringLiteral("OVER");
            out[R::Trailer] = in.text(218 + s, 6);
        } else {
            out[R::Trailer] = in.text(213 + s, version >= 8.5 ? 11 : 12);
        }
    } else if (version >= 8.2) {
        out[R::FillFactor] = in.pattern(196 + s, 5, 100, 2);
        out[R::Trailer] = in.text(201 + s, 24);
    } else {
        out[R::Trailer] = in.text(196 + s, 29);
    }
}

// Malformed or unfit for a name: next "ERR0" name.
QString readCode(const Fields& in, DecodeState& state, bool shapeChecked)
{
    // Short records skip the shape test: any code that passes isNameSafe is kept, dashes or not.
    const std::string_view code = in.at(1, 10);
    if (isNameSafe(code) && (!shapeChecked || hasCodeShape(code)))
        return in.text(1, 10);
    state.warnOnce(TextBadNumber);
    return state.takeErrorName();
}

} // namespace

QString DecodeState::takeErrorName()
{
    const QString name = QStringLiteral("ERR0-%1-%2").arg(errorMajor, 2, 10, QChar(u'0')).arg(errorMinor, 2, 10, QChar(u'0'));
    // "ERR0-01-99" is followed by "ERR0-02-01"; the second number never reads 00.
    if (++errorMinor > 99) {
        errorMinor = 1;
        ++errorMajor;
    }
    return name;
}

void DecodeState::warnOnce(int text)
{
    if (!warnings.contains(text))
        warnings.append(text);
}

std::optional<int> chooseRecordSize(qsizetype length)
{
    // 41440 characters fit both sizes, as 37 short or 35 long records, and count as short here;
    // decodeRecords changes over when a date is out of place. Zero is ruled out because it would
    // pass either division.
    if (length > 0 && length % ShortRecordSize == 0)
        return ShortRecordSize;
    if (length > 0 && length % LongRecordSize == 0)
        return LongRecordSize;
    return std::nullopt;
}

std::optional<MeasRecord> decodeShortRecord(QByteArrayView record, DecodeState& state, const Clock& now)
{
    const Fields in(record);
    MeasRecord out;
    // May already use up an error name and add a warning before the date is checked; decodeRecords
    // takes both back if the record is refused.
    out[R::Code] = readCode(in, state, false);
    const bool dateShaped = hasDateShape(in.at(11, 8));
    if (!dateShaped)
        return std::nullopt;
    readDateTime(in, out, state, now, dateShaped);
    out[R::Vpm] = in.number(27, 5);
    out[R::Ipm] = in.number(32, 5, 1000);
    out[R::TempSensor] = in.number(37, 1);
    out[R::CellTemp] = in.number(38, 5);
    out[R::AirTemp] = in.number(43, 5);
    out[R::IrrSensor] = in.number(48, 1);
    out[R::Irradiance] = in.number(49, 5);
    out[R::Aux13] = in.number(54, 5);
    out[R::Aux14] = in.number(59, 5);
    out[R::Pmax] = in.number(64, 5);
    out[R::Voc] = in.number(69, 5);
    out[R::Isc] = in.number(74, 5, 1000);
    out[R::Aux18] = in.number(79, 5);
    out[R::Aux19] = in.number(84, 5);
    out[R::Aux20] = in.number(89, 5);
    out[R::Aux21] = in.number(94, 11);
    out[R::Aux22] = in.number(105, 11);
    out[R::Aux23] = in.number(116, 11);
    out[R::Aux24] = in.number(127, 11);
    out[R::Soiling] = in.number(138, 1);
    out[R::Tilt] = in.number(139, 5);
    out[R::Aux27] = in.number(144, 5);
    out[R::Aux28] = in.number(149, 5);
    out[R::Aux29] = in.number(154, 1);
    out[R::Aux30] = in.number(155, 1);
    out[R::JudgeType] = in.number(156, 1);
    out[R::Trailer] = in.text(157, 4);
    readPlainCurve(in, out, ShortCurve);
    // This layout has no version field to go by, so its curve is smoothed every time, to whole
    // volts.
    smooth(out, 0);
    return out;
}

MeasRecord decodeLongRecord(QByteArrayView record, DecodeState& state, const Clock& now)
{
    const Fields in(record);
    MeasRecord head;
    head[R::Code] = readCode(in, state, true);
    readDateTime(in, head, state, now, hasDateShape(in.at(11, 8)));

    // Version lacks "." third: Pmax took 7 characters,
    // the rest moved by two; read again so.
    int shift = 0;
    MeasRecord out = head;
    readLongBody(in, out, shift, state, now);
    if (in.at(191, 5).find('.') != 2) {
        shift = 2;
        // Starts again from head because the first pass may have read a wrong character as a
        // PC-clock model and overwritten Code, Date and Time.
        out = head;
        readLongBody(in, out, shift, state, now);
    }
    readLongTail(in, out, shift);

    const double version = out.value(R::Version);
    if (version >= 8.6) {
        // Rating comes in W; keep kW, cut to 5 characters.
        const QString kilo = general(out.value(R::Rating) / 1000).left(5);
        // 12345 W gives "12.345", which is cut, not rounded, to "12.34".
        out[R::Rating] = general(platform::numbers::val(kilo));
    }
    // From 8 on, voltages come in tenths, in the head fields as in the curve: 3000 stands for
    // 300.0 V.
    if (version >= 8) {
        out[R::Vpm] = fixed(out.value(R::Vpm) / 10, 1);
        out[R::Voc] = fixed(out.value(R::Voc) / 10, 1);
        readScaledCurve(in, out);
    } else {
        readPlainCurve(in, out, LongCurve);
    }
    // Has to follow the curve readers, whose points it averages. Version 8 itself keeps the tenths
    // that readScaledCurve wrote; below 8 the voltages are whole.
    if (version < 8.1)
        smooth(out, version == 8 ? 1 : 0);
    return out;
}

DecodedText decodeRecords(QByteArrayView text, DecodeState& state, const Clock& now)
{
    DecodedText decoded;
    const std::optional<int> size = chooseRecordSize(text.size());
    if (!size)
        return decoded;
    decoded.recordSize = *size;
    if (decoded.recordSize == ShortRecordSize) {
        // The short pass changes counters and warnings as it goes. With this copy the long pass
        // starts as if nothing had been read, so error names begin at the same number.
        const DecodeState before = state;
        const qsizetype count = text.size() / ShortRecordSize;
        decoded.records.reserve(std::size_t(count));
        for (qsizetype k = 0; k < count; ++k) {
            std::optional<MeasRecord> record = decodeShortRecord(text.sliced(k * ShortRecordSize, ShortRecordSize), state, now);
            if (!record) {
                // Not 1120 records: drop this pass.
                state = before;
                decoded.records.clear();
                decoded.recordSize = LongRecordSize;
                break;
            }
            decoded.records.push_back(std::move(*record));
        }
    }
    if (decoded.recordSize == LongRecordSize) {
        const qsizetype count = text.size() / LongRecordSize;
        // Nonzero only after a switch from the short size: 3360 characters, three short records,
        // hold two long ones and leave 992.
        decoded.partialBytes = text.size() % LongRecordSize;
        decoded.records.reserve(std::size_t(count));
        for (qsizetype k = 0; k < count; ++k)
            decoded.records.push_back(decodeLongRecord(text.sliced(k * LongRecordSize, LongRecordSize), state, now));
    }
    separateSameNames(decoded.records, state);
    return decoded;
}

void separateSameNames(std::vector<MeasRecord>& records, DecodeState& state)
{
    QSet<QString> used;
    for (MeasRecord& record : records) {
        QString name = RowFileName(record).toCaseFolded();
        while (used.contains(name)) {
            // Three PC-clock records of 10:00:00 with the same code end at 10:00:00, 10:00:01 and
            // 10:00:02. Other models, or a date that cannot be read, get an error name. The loop
            // then tests the new name too, since an earlier record may already have it.
            if (!takesPcClock(record[R::ModelCode]) || !advanceOneSecond(record)) {
                state.warnOnce(TextBadNumber);
                record[R::Code] = state.takeErrorName();
            }
            name = RowFileName(record).toCaseFolded();
        }
        used.insert(name);
    }
}

} // namespace instrument
