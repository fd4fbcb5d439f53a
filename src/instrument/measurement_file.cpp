/*
 * Writes a measurement record as a text file and reads one back, as key/value lines or one value
 * per line. Both directions take the header order from the same field lists, verFields and
 * lineFields, so a change there alters writing and reading alike. Writing turns the record into
 * code page 932 bytes and then replaces the file. Reading decodes the bytes, looks for "VER" on
 * the first line, and otherwise picks the layout by line count. A value is found by the position
 * of its line; captions are written but not used when reading.
 */
#include "instrument/measurement_file.h"

#include "platform/files/cp932.h"
#include "platform/files/text_file.h"
#include "platform/numbers/number_text.h"

#include <QDate>
#include <QFile>
#include <algorithm>
#include <iterator>
#include <vector>

namespace instrument {

namespace {

using R = MeasRecord;

// Key/value files are told apart by version: each band has its own set of field lines.
enum class Band { Below82, From82, From83, From86, From99 };

// Tested from the highest version down, so the first match wins: 8.5 gives From83 and 12 gives
// From86. The enumerators ascend with the version, which verFields relies on when it compares
// bands with >=.
Band bandOf(double version)
{
    // Versions from 9 up to 99 are written without the point-count line, so they read as 8.6.
    if (version >= 99)
        return Band::From99;
    if (version >= 8.6)
        return Band::From86;
    if (version >= 8.3)
        return Band::From83;
    if (version >= 8.2)
        return Band::From82;
    return Band::Below82;
}

void appendRange(std::vector<int>& fields, int first, int last)
{
    for (int f = first; f <= last; ++f)
        fields.push_back(f);
}

// The field of each key/value line after the "VER" line, in order; the point header follows.
std::vector<int> verFields(Band band, MeasVariant variant)
{
    // The order of these pushes is the file format. A received file has 40 field lines below 8.2,
    // 41 from 8.2, 45 from 8.3, 46 from 8.6 and 47 from 99; a history file has one more.
    std::vector<int> fields = {R::Code, R::Date, R::Time};
    if (variant == MeasVariant::History)
        fields.push_back(R::Position);
    appendRange(fields, R::Vpm, R::CellTemp);
    // CellTemp2 is passed over because it has no line of its own; it can only follow CellTemp on
    // the same line.
    appendRange(fields, R::AirTemp, R::Isc);
    if (band != Band::Below82)
        fields.push_back(R::FillFactor);
    appendRange(fields, R::Aux18, R::JudgeResult);
    // These four lines stand before Aux38, out of numeric order, and must stay there for existing
    // files to read correctly.
    if (band >= Band::From83)
        appendRange(fields, R::Aux44, R::Aux47);
    appendRange(fields, R::Aux38, R::Aux41);
    if (band >= Band::From86)
        fields.push_back(R::Rs);
    fields.push_back(R::Trailer);
    if (band == Band::From99)
        fields.push_back(R::PointTotal);
    return fields;
}

// The header fields of the one-value-per-line layouts; the 120 voltages and 120 currents follow.
std::vector<int> lineFields(MeasLayout layout, MeasVariant variant)
{
    std::vector<int> fields = {R::Code, R::Date, R::Time};
    if (variant == MeasVariant::History)
        fields.push_back(R::Position);
    appendRange(fields, R::Aux4, R::CellTemp);
    // The layouts differ only in where this run stops. With the trailer, a received file has 26
    // header lines in LineA, 31 in LineB and 40 in LineC, and layoutByLineCount depends on these
    // totals.
    const int last = layout == MeasLayout::LineA ? R::Tilt : layout == MeasLayout::LineB ? R::JudgeType : R::ModelCode;
    appendRange(fields, R::AirTemp, last);
    fields.push_back(R::Trailer);
    return fields;
}

bool takesAltAux18Caption(const QString& model)
{
    // Only a code of exactly one character qualifies: "6", "7", an empty code and longer ones such
    // as "10" keep the plain caption.
    static constexpr char16_t Codes[] = u"01234589";
    return model.size() == 1 && QStringView(Codes).contains(model[0]);
}

int captionOf(int field, const MeasRecord& record, Aux18Caption aux18)
{
    // Caption numbers run on where field numbers have gaps, so each run of fields has its own
    // base. Isc, field 17, gives 608 + 17 - 10 = 615; 616 belongs to Aux18, so Aux19 goes on at
    // 617.
    switch (field) {
    case R::Code:
    case R::Date:
    case R::Time:
    case R::Position:
        return 600 + field;
    case R::FillFactor:
        return 644;
    case R::Aux18:
        return aux18 == Aux18Caption::ByModelCode && takesAltAux18Caption(record[R::ModelCode]) ? 649 : 616;
    case R::Rs:
        return 748;
    case R::Trailer:
        return 640;
    case R::PointTotal:
        return 749;
    default:
        break;
    }
    if (field >= R::Vpm && field <= R::CellTemp)
        return 604 + field - R::Vpm;
    if (field >= R::AirTemp && field <= R::Isc)
        return 608 + field - R::AirTemp;
    if (field >= R::Aux19 && field <= R::JudgeResult)
        return 617 + field - R::Aux19;
    if (field >= R::Aux38 && field <= R::Aux41)
        return 636 + field - R::Aux38;
    // Only fields listed by verFields may be asked for. Another one, such as Aux4, would end up
    // here and be counted as if it followed Aux44.
    return 645 + field - R::Aux44; // Aux44 to Aux47
}

// A comma or line break in a key/value line would move every later value to another field.
void appendKeyValueSafe(QString& out, QStringView text)
{
    // Only the part just added is scanned, since the commas and line ends already in the string
    // are real separators.
    const qsizetype start = out.size();
    out += text;
    for (QChar* c = out.data() + start, *end = out.data() + out.size(); c != end; ++c)
        if (*c == u',' || *c == u'\r' || *c == u'\n')
            *c = u' ';
}

QString lineSafe(const QString& text)
{
    QString safe = text;
    for (QChar& c : safe)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return safe;
}

void fillInFillFactor(MeasRecord& record)
{
    // Pmax / (Voc * Isc) to two decimals: 150 / (40 * 5) is stored as 0.75. A zero product empties
    // the field instead of dividing by it, and either way the old value is overwritten.
    const double product = record.value(R::Voc) * record.value(R::Isc);
    record[R::FillFactor] = product != 0 ? platform::numbers::fixed(record.value(R::Pmax) / product, 2) : QString();
}

// The same straight into the file's bytes: text the code page holds as ASCII is copied byte by
// byte, the rest goes through the code page piece by piece, which comes to the same bytes.
void appendKeyValueSafe(QByteArray& out, QStringView text)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        QString safe;
        appendKeyValueSafe(safe, text);
        out += platform::files::encodeCp932(safe);
        return;
    }
    const qsizetype start = out.size();
    // The size is exact, because each ASCII character becomes one byte and a replaced one is still
    // a single blank.
    out.resize(start + text.size());
    char* to = out.data() + start;
    for (QChar c : text)
        *to++ = c == u',' || c == u'\r' || c == u'\n' ? ' ' : char(c.unicode());
}

template <class Text>
void appendIndex(Text& out, int k)
{
    // Digits come out last first, so the buffer is filled from its end. The loop body runs at
    // least once, which gives 0 its digit. Twelve characters are enough for a 32-bit int, and k
    // must not be negative.
    char digits[12];
    char* first = std::end(digits);
    do {
        *--first = char('0' + k % 10);
        k /= 10;
    } while (k > 0);
    out += QLatin1StringView(first, std::end(digits) - first);
}

// The whole key/value text, each line ended by CR LF; built in one string, as a full
// instrument makes well over a hundred thousand lines.
template <class Text>
Text verText(MeasRecord& record, const MeasWriteOptions& options, const text::TextTable& texts)
{
    const double version = record.value(R::Version);
    // The file gets the 8.3 lines, fill factor included, but a record this old has no such value
    // from its own file. The result is stored in the caller's record, which is why it is passed as
    // non-const.
    if (version < 8.2)
        fillInFillFactor(record);
    // Every record below 8.3 is written with the 8.3 set of lines.
    const Band band = version >= 8.3 ? bandOf(version) : Band::From83;
    const int count = record.pointCount();
    const QLatin1StringView lineEnd("\r\n");
    Text text;
    // Room for the header plus 24 characters a point, so 120 points reserve 4928. This only saves
    // reallocations; a longer text still grows.
    text.reserve(2048 + 24 * qsizetype(count));
    text += QLatin1StringView("VER,");
    // The reader chooses its field list from this value, so it has to agree with the band chosen
    // above: a record of version 7 is labelled 8.3. The record itself keeps its old version.
    if (version >= 8.3)
        appendKeyValueSafe(text, record[R::Version]);
    else
        text += QLatin1StringView("8.3");
    text += lineEnd;
    for (int field : verFields(band, options.variant)) {
        appendKeyValueSafe(text, texts[captionOf(field, record, options.aux18Caption)]);
        text += u',';
        appendKeyValueSafe(text, record[field]);
        // Written as a third value on the line; readVer takes only the second, so the extra one
        // does not come back into the record.
        if (field == R::CellTemp && options.withCellTemp2) {
            text += u',';
            appendKeyValueSafe(text, record[R::CellTemp2]);
        }
        text += lineEnd;
    }
    // The caption line above the curve. It must be written even though it carries no data, since
    // readVer skips exactly one line between the fields and the points.
    appendKeyValueSafe(text, texts[641]);
    text += u',';
    appendKeyValueSafe(text, texts[642]);
    text += u',';
    appendKeyValueSafe(text, texts[643]);
    text += lineEnd;
    const auto& voltages = record.Points[R::RowVoltage];
    const auto& currents = record.Points[R::RowCurrent];
    for (int k = 0; k < count; ++k) {
        appendIndex(text, k);
        text += u',';
        // A row can hold fewer points than the count. The line is still written, with an empty
        // value, so that later points keep their places.
        if (std::size_t(k) < voltages.size())
            appendKeyValueSafe(text, voltages[std::size_t(k)]);
        text += u',';
        if (std::size_t(k) < currents.size())
            appendKeyValueSafe(text, currents[std::size_t(k)]);
        text += lineEnd;
    }
    return text;
}

QStringList lineLayoutLines(const MeasRecord& record, const MeasWriteOptions& options)
{
    const int count = record.pointCount();
    QStringList lines;
    for (int field : lineFields(options.layout, options.variant))
        lines << lineSafe(record[field]);
    // All voltages come first, then all currents. No count is written, and readLineLayout expects
    // the currents 120 lines after the voltages, so only a record of 120 points reads back in
    // place.
    for (int row : {R::RowVoltage, R::RowCurrent})
        for (int k = 0; k < count; ++k)
            lines << lineSafe(record.point(row, k));
    return lines;
}

// A four-digit year is brought to YY/MM/DD; anything longer than eight characters is cut to
// its characters 3 to 10.
QString normaliseDate(const QString& date)
{
    QString normal = date;
    // A slash at index 4 marks a four-digit year: YYYY/3/5 becomes YY/03/05. If that is no valid
    // date the text stays as it is, and only the length cut below can still change it.
    if (normal.indexOf(u'/') == 4) {
        const QDate parsed = QDate::fromString(normal, QStringLiteral("yyyy/M/d"));
        if (parsed.isValid())
            normal = parsed.toString(QStringLiteral("yy/MM/dd"));
    }
    if (normal.size() > 8)
        normal = normal.mid(2, 8);
    return normal;
}

void readVer(const QStringList& lines, MeasVariant variant, MeasRecord& record)
{
    std::vector<int> fields;
    qsizetype header = 0;
    int index = 0;
    for (const QString& line : lines) {
        const QList<QStringView> parts = QStringView(line).split(u',');
        if (parts.size() < 2)
            continue;
        if (index == 0) {
            record[R::Version] = parts[1].toString();
            fields = verFields(bandOf(platform::numbers::val(parts[1])), variant);
            header = qsizetype(fields.size()) + 1;
        } else if (index < header) {
            const int field = fields[std::size_t(index - 1)];
            record[field] = field == R::Date ? normaliseDate(parts[1].toString()) : parts[1].toString();
        } else if (index > header) {
            const qsizetype k = index - header - 1;
            if (k >= R::MaxPoints)
                break; // the record holds no more points
            // The number written at the start of a point line is ignored; position decides. A line
            // with fewer than three parts stores nothing but still uses up its place.
            if (parts.size() >= 3) {
                record.setPoint(R::RowVoltage, int(k), parts[1].toString());
                record.setPoint(R::RowCurrent, int(k), parts[2].toString());
            }
        }
        ++index;
    }
}

void readLineLayout(const QStringList& lines, MeasLayout layout, MeasVariant variant, MeasRecord& record)
{
    const std::vector<int> fields = lineFields(layout, variant);
    const qsizetype headerLines = qsizetype(fields.size());
    for (qsizetype i = 0; i < headerLines && i < lines.size(); ++i) {
        const int field = fields[std::size_t(i)];
        record[field] = field == R::Date ? normaliseDate(lines[i]) : lines[i];
    }
    for (int k = 0; k < R::ClassicPoints; ++k) {
        const qsizetype voltage = headerLines + k;
        const qsizetype current = voltage + R::ClassicPoints;
        if (voltage < lines.size())
            record.setPoint(R::RowVoltage, k, lines[voltage]);
        if (current < lines.size())
            record.setPoint(R::RowCurrent, k, lines[current]);
    }
}

// The older layouts are known by their line count: received and history files, each with or
// without a line end after the last line.
MeasLayout layoutByLineCount(qsizetype lineCounter)
{
    // A received LineA file has 26 header lines and 240 curve values, 266 in all. The history line
    // and a final line end add one each, up to 268. Since 267 can arise either way, the count
    // cannot tell the variant, which the caller must supply.
    if (lineCounter >= 266 && lineCounter <= 268)
        return MeasLayout::LineA;
    if (lineCounter >= 271 && lineCounter <= 273)
        return MeasLayout::LineB;
    if (lineCounter >= 280 && lineCounter <= 282)
        return MeasLayout::LineC;
    return MeasLayout::None;
}

} // namespace

QStringList measFileLines(MeasRecord& record, const MeasWriteOptions& options, const text::TextTable& texts)
{
    if (options.layout != MeasLayout::Ver)
        return lineLayoutLines(record, options);
    // No piece of a key/value line holds a line break, so the text splits back into its lines.
    QStringList lines = verText<QString>(record, options, texts).split(QStringLiteral("\r\n"));
    // The text ends with a line end, so the split leaves an empty last piece that is not a line.
    lines.removeLast(); // after the last line's end
    return lines;
}

QByteArray measFileBytes(MeasRecord& record, const MeasWriteOptions& options, const text::TextTable& texts)
{
    if (options.layout == MeasLayout::Ver)
        return verText<QByteArray>(record, options, texts);
    QString text;
    for (const QString& line : lineLayoutLines(record, options)) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return platform::files::encodeCp932(text);
}

bool writeMeasFile(const QString& path, MeasRecord& record, const MeasWriteOptions& options, const text::TextTable& texts)
{
    return platform::files::writeBytesAtomically(path, measFileBytes(record, options, texts));
}

MeasFileContent parseMeasFile(QByteArrayView bytes, MeasVariant variant)
{
    const QString text = platform::files::decodeCp932(bytes);
    const QStringList lines = platform::files::splitLines(text);
    MeasFileContent content;
    if (!lines.isEmpty()) {
        const QList<QStringView> first = QStringView(lines.front()).split(u',');
        // The key is compared in upper case, so "ver," is accepted too. The first line needs a
        // comma; otherwise the file is judged by its line count.
        if (first.size() >= 2 && first[0].toString().toUpper() == QStringLiteral("VER")) {
            content.layout = MeasLayout::Ver;
            readVer(lines, variant, content.record);
            return content;
        }
    }
    // A line end after the last line counts as one more line, which the ranges in
    // layoutByLineCount allow for.
    const bool finalLineEnd = text.endsWith(u'\r') || text.endsWith(u'\n');
    content.layout = layoutByLineCount(lines.size() + (finalLineEnd ? 1 : 0));
    if (content.layout != MeasLayout::None)
        readLineLayout(lines, content.layout, variant, content.record);
    return content;
}

std::optional<MeasFileContent> readMeasFile(const QString& path, MeasVariant variant)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll returns what it got even if reading broke off, so the error is checked before a
    // shortened file can be parsed as a whole one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return parseMeasFile(bytes, variant);
}

} // namespace instrument
