/*
 * Turns record descriptions, which map keys to text, into fixed-width records. encodeRecord lays
 * the given values over the defaults, so each key a layout looks up has a value, and then picks
 * the layout by length. The layout scales and pads the fields and places them in a blank Writer by
 * position, then adds the curve as hexadecimal text behind the head. numbered works earlier, on
 * the description, to make copies with rising numbers.
 */
#include "record_encoder.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace emulator {

namespace {

// Two blocks of 120 points at four digits each take 960 characters, just what both layouts leave
// behind the head: 1120 - 160 and 1184 - 224.
constexpr int PointCount = 120;

const RecordDescription& defaults()
{
    static const RecordDescription values{
        {"length", "1184"}, {"version", "8.6"}, {"shift", "0"}, {"code", "0001-01-01"},
        {"date", "25/06/30"}, {"time", "10:11:12"}, {"model", "0"}, {"vpm", "330.5"}, {"ipm", "8.5"},
        {"temp_state", "0"}, {"cell_temp", "45.5"}, {"air_temp", "25"}, {"irr_state", "0"},
        {"irradiance", "950"}, {"pmax", "2809"}, {"voc", "400.2"}, {"isc", "9.1"}, {"soiling", "0"},
        {"tilt", "30"}, {"judge_type", "1"}, {"rating", "3.2"}, {"judge_pct1", "95"},
        {"judge_pct2", "90"}, {"judge_result", "1"}, {"ff", "0.77"}, {"rs", "1.5"}, {"trailer", ""},
        {"aux13", "0"}, {"aux14", "0"}, {"aux18", "0"}, {"aux19", "0"}, {"aux20", "0"}, {"aux21", "0"},
        {"aux22", "0"}, {"aux23", "0"}, {"aux24", "0"}, {"aux27", "0"}, {"aux28", "0"}, {"aux29", "0"},
        {"aux30", "0"}, {"aux35", "0"}, {"aux36", "0"}, {"aux38", "0"}, {"aux39", "0"}, {"aux41", "0"},
        {"aux44", "0"}, {"aux45", "0"}, {"aux46", "0"}, {"aux47", "0"}, {"voltages", ""}, {"currents", ""},
        {"version_text", ""},
    };
    return values;
}

// Positions are 1-based, as the layouts count them.
class Writer {
public:
    // Starts out all blanks, so positions that no field covers stay blank. headEnd is the last
    // position put may write.
    Writer(int length, int headEnd) : bytes_(length, ' '), headEnd_(headEnd) {}

    // Head only; a shifted field reaching the curve is cut.
    void put(int position, int width, QByteArray text)
    {
        // Cut and padded to the exact width first, so the loop below can read text[i] for the full
        // width.
        text = text.left(width);
        text.append(QByteArray(width - text.size(), ' '));
        for (int i = 0; i < width; ++i)
            if (position + i <= headEnd_)
                bytes_[position - 1 + i] = text[i];
    }
    void putCurve(int position, const QByteArray& text) { bytes_.replace(position - 1, text.size(), text); }
    QByteArray bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    int headEnd_;
};

// Empty text yields no value, which lets callers tell it from a real 0. The decimal sign is a
// point whatever the locale.
std::optional<double> number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Times `scale`, zero-padded as the instrument pads whole
// numbers; a kept fraction is blank-padded; else as is.
QByteArray numberField(const QString& text, double scale, int width)
{
    const std::optional<double> value = number(text);
    if (!value)
        return unescape(text);
    const double scaled = *value * scale;
    const double whole = std::round(scaled);
    // The tolerance absorbs binary rounding: 0.57 times 100 comes out just below 57 and must still
    // be stored as a whole number.
    if (std::abs(scaled - whole) > 1e-9) {
        // 45.5 at width 5 becomes " 45.5".
        const QByteArray decimal = QByteArray::number(scaled, 'g', 10);
        return QByteArray(std::max<qsizetype>(0, width - decimal.size()), ' ') + decimal;
    }
    const long long integer = static_cast<long long>(whole);
    QByteArray digits = QByteArray::number(std::llabs(integer));
    // The minus sign uses one place of the width, so -5 at width 5 becomes "-0005". Digits beyond
    // the width are not cut here but in Writer::put, from the right.
    const int room = width - (integer < 0 ? 1 : 0);
    digits = QByteArray(std::max<qsizetype>(0, room - digits.size()), '0') + digits;
    return integer < 0 ? '-' + digits : digits;
}

QByteArray hexPoint(double value)
{
    // Clamped because a point has only four hexadecimal digits: 4002 gives "0FA2", a negative
    // value "0000".
    const long clamped = std::clamp<long>(std::lround(value), 0, 0xFFFF);
    return QByteArray::number(qlonglong(clamped), 16).toUpper().rightJustified(4, '0');
}

QList<double> pointList(const QString& text)
{
    QList<double> values;
    // Empty items are dropped and move later points forward, while an item that is no number keeps
    // its place as 0.
    for (const QString& item : text.split(',', Qt::SkipEmptyParts))
        values.append(number(item).value_or(0));
    return values;
}

struct Curve {
    QList<double> volts, amps;
};

// Returns at least 120 points for both lists, which putCurve relies on. An empty list is drawn
// from voc and isc, a short one is filled up with zeros, and points beyond 120 are not stored.
Curve curveOf(const RecordDescription& fields)
{
    Curve curve{pointList(fields["voltages"]), pointList(fields["currents"])};
    const double voc = number(fields["voc"]).value_or(0);
    const double isc = number(fields["isc"]).value_or(0);
    for (int i = 0; i < PointCount; ++i) {
        // Dividing by 119 makes the first point 0 and the last one voc.
        const double v = voc * i / (PointCount - 1);
        if (curve.volts.size() <= i)
            curve.volts.append(fields["voltages"].isEmpty() ? v : 0);
        // The twelfth power keeps the current near isc for most of the range and drops it to 0 at
        // voc. Testing voc first avoids a division by zero.
        if (curve.amps.size() <= i)
            curve.amps.append(fields["currents"].isEmpty() && voc > 0 ? std::max(0.0, isc * (1 - std::pow(v / voc, 12))) : 0);
    }
    return curve;
}

void putCurve(Writer& record, const Curve& curve, int start, double voltScale)
{
    QByteArray volts, amps;
    for (int i = 0; i < PointCount; ++i) {
        volts += hexPoint(curve.volts[i] * voltScale);
        amps += hexPoint(curve.amps[i] * 1000);
    }
    // Voltages come first, currents 480 characters later: from 225 and 705 in the long layout,
    // from 161 and 641 in the short one.
    record.putCurve(start, volts);
    record.putCurve(start + 4 * PointCount, amps);
}

// "8.6" is stored " 8.6 ", "99" as "99.0 ".
QByteArray versionText(const RecordDescription& fields)
{
    if (!fields["version_text"].isEmpty())
        return unescape(fields["version_text"]);
    QString text = fields["version"];
    if (!text.contains('.'))
        text += ".0";
    if (text.indexOf('.') == 1)
        text.prepend(' ');
    return text.leftJustified(5, ' ').toLatin1();
}

// Positions 1 to 63, alike in both layouts.
void putHead(Writer& record, const RecordDescription& fields, double voltScale)
{
    record.put(1, 10, unescape(fields["code"]));
    record.put(11, 8, unescape(fields["date"]));
    record.put(19, 8, unescape(fields["time"]));
    // 330.5 is stored as "03305" with a scale of 10 and as "330.5" with a scale of 1.
    record.put(27, 5, numberField(fields["vpm"], voltScale, 5));
    record.put(32, 5, numberField(fields["ipm"], 1000, 5));
    record.put(37, 1, numberField(fields["temp_state"], 1, 1));
    record.put(38, 5, numberField(fields["cell_temp"], 1, 5));
    record.put(43, 5, numberField(fields["air_temp"], 1, 5));
    record.put(48, 1, numberField(fields["irr_state"], 1, 1));
    record.put(49, 5, numberField(fields["irradiance"], 1, 5));
    record.put(54, 5, numberField(fields["aux13"], 1, 5));
    record.put(59, 5, numberField(fields["aux14"], 1, 5));
}

struct Field {
    int position;
    int width;
    const char* key;
    double scale = 1;
};

void putFields(Writer& record, const RecordDescription& fields, std::initializer_list<Field> layout, int shift = 0)
{
    for (const Field& field : layout)
        record.put(field.position + shift, field.width, numberField(fields[field.key], field.scale, field.width));
}

QByteArray encode1120(const RecordDescription& fields)
{
    Writer record(1120, 160);
    putHead(record, fields, 1);
    putFields(record, fields,
              {{64, 5, "pmax"}, {69, 5, "voc"}, {74, 5, "isc", 1000}, {79, 5, "aux18"}, {84, 5, "aux19"},
               {89, 5, "aux20"}, {94, 11, "aux21"}, {105, 11, "aux22"}, {116, 11, "aux23"}, {127, 11, "aux24"},
               {138, 1, "soiling"}, {139, 5, "tilt"}, {144, 5, "aux27"}, {149, 5, "aux28"}, {154, 1, "aux29"},
               {155, 1, "aux30"}, {156, 1, "judge_type"}});
    record.put(157, 4, unescape(fields["trailer"]));
    putCurve(record, curveOf(fields), 161, 1);
    return record.bytes();
}

QByteArray encode1184(const RecordDescription& fields)
{
    // Compared as a number, so "99" passes each version test below, and text that is no number
    // counts as 0 and gets the oldest layout.
    const double version = number(fields["version"]).value_or(0);
    // Only pmax grows by the two characters; each field behind it moves along by s.
    const int s = fields["shift"] == "2" ? 2 : 0;
    const double voltScale = version >= 8 ? 10 : 1;
    Writer record(1184, 224);
    putHead(record, fields, voltScale);
    // 2809 is stored as "02809", or as "0280900" in hundredths when shifted.
    record.put(64, 5 + s, numberField(fields["pmax"], s ? 100 : 1, 5 + s));
    putFields(record, fields,
              {{69, 5, "voc", voltScale}, {74, 5, "isc", 1000}, {79, 5, "aux18"}, {84, 5, "aux19"},
               {89, 5, "aux20"}, {94, 11, "aux21"}, {105, 11, "aux22"}, {116, 11, "aux23"}, {127, 11, "aux24"},
               {138, 1, "soiling"}, {139, 5, "tilt"}, {144, 5, "aux27"}, {149, 5, "aux28"}, {154, 1, "aux29"},
               {155, 1, "aux30"}, {156, 1, "judge_type"}, {157, 5, "rating", version >= 8.6 ? 1000.0 : 1.0},
               {162, 5, "judge_pct1"}, {167, 5, "judge_pct2"}, {172, 5, "aux35"}, {177, 5, "aux36"},
               {182, 1, "judge_result"}, {183, 1, "aux38"}, {184, 5, "aux39"}},
              s);
    record.put(189 + s, 1, unescape(fields["model"]));
    putFields(record, fields, {{190, 1, "aux41"}}, s);
    record.put(191 + s, 5, versionText(fields));
    const QByteArray trailer = unescape(fields["trailer"]);
    if (version >= 8.3) {
        putFields(record, fields,
                  {{196, 5, "ff", 100}, {201, 5, "aux44"}, {206, 1, "aux45"}, {207, 5, "aux46", 100}, {212, 1, "aux47"}},
                  s);
        if (version >= 8.6) {
            const bool noRs = fields["rs"].compare("none", Qt::CaseInsensitive) == 0;
            record.put(213 + s, 5, noRs ? QByteArray(5, ' ') : numberField(fields["rs"], 10, 5));
            // Shifted, the trailer starts at 220 and would end at 225, so put drops its last
            // character to protect the curve.
            record.put(218 + s, 6, trailer);
        } else {
            record.put(213 + s, version >= 8.5 ? 11 : 12, trailer);
        }
    } else if (version >= 8.2) {
        putFields(record, fields, {{196, 5, "ff", 100}}, s);
        record.put(201 + s, 24, trailer);
    } else {
        // The trailer starts where the version's last field ends and fills the head up to 224; a
        // shift pushes its end past that, where it is cut.
        record.put(196 + s, 29, trailer);
    }
    // The curve start ignores the shift, which moves head fields only.
    putCurve(record, curveOf(fields), 225, voltScale);
    return record.bytes();
}

} // namespace

const QStringList& recordKeys()
{
    // The defaults double as the list of known keys, so a key added there appears here too.
    static const QStringList keys = defaults().keys();
    return keys;
}

RecordDescription numbered(RecordDescription fields, int index)
{
    QString code = fields.value("code", defaults()["code"]);
    // Only the first four characters count, and they wrap: 9999 is followed by 0000.
    const int first = code.left(4).toInt() + index;
    code.replace(0, 4, QString::number(first % 10000).rightJustified(4, '0'));
    fields["code"] = code;
    // Not a record key, so it is not carried into the copies.
    fields.remove("repeat");
    return fields;
}

QByteArray encodeRecord(const RecordDescription& given)
{
    RecordDescription fields = defaults();
    for (auto it = given.begin(); it != given.end(); ++it)
        fields[it.key()] = it.value();
    // Any length other than exactly "1120" gives the long layout.
    return fields["length"] == "1120" ? encode1120(fields) : encode1184(fields);
}

QByteArray encodeRecords(const QList<RecordDescription>& records)
{
    QByteArray text;
    // Nothing separates the records; only their fixed lengths show where one ends.
    for (const RecordDescription& fields : records)
        text += encodeRecord(fields);
    return text;
}

} // namespace emulator
