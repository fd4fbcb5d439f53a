/*
 * Converts between measurement file bytes and a MeasRecord, in the key/value form and in three
 * older forms with one value per line. For reading, parseInto resets the content, picks the form
 * from the first line or the line count, and lets Reader fill the record and, for display, derive
 * values. For writing, verText or lineLayoutLines builds the text. Both directions take their
 * field order from verFields and lineFields, so a change there alters what is read as well as what
 * is written. A failed read leaves an empty record and an error.
 */
#include "instrument/core/measurement_file.h"

#include "platform/files/cp932.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"
#include "platform/numbers/number_text.h"

#include <QDate>
#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace instrument {

namespace {

using R = MeasRecord;

// Each version band has its own field lines.
enum class Band { Below82, From82, From83, From86, From99 };

// The highest bound is tested first, so 8.25 gives From82 and 8.6 gives From86. Other code
// compares bands with < and >=, so the enum must stay in version order.
Band bandOf(double version)
{
    // 9 up to 99 lack the point-count line: read as 8.6.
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

// Field order after "VER", before the point header.
std::vector<int> verFields(Band band, bool withPosition)
{
    // Without a position this gives 40 fields below 8.2, 41 from 8.2, 45 from 8.3, 46 from 8.6 and
    // 47 from 99. readVer and hasPositionLine find the point header from this count. CellTemp2 is
    // absent because it shares the CellTemp line.
    std::vector<int> fields = {R::Code, R::Date, R::Time};
    if (withPosition)
        fields.push_back(R::Position);
    appendRange(fields, R::Vpm, R::CellTemp);
    appendRange(fields, R::AirTemp, R::Isc);
    if (band != Band::Below82)
        fields.push_back(R::FillFactor);
    appendRange(fields, R::Aux18, R::JudgeResult);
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

// One-value-per-line header; 120 V, then 120 I follow.
std::vector<int> lineFields(MeasLayout layout, MeasVariant variant)
{
    // A received LineA file has 26 lines here and a history one 27; with 240 point lines that
    // makes 266 and 267, the counts layoutByLineCount looks for. LineB gives 31 and 32, LineC 40
    // and 41.
    std::vector<int> fields = {R::Code, R::Date, R::Time};
    if (variant == MeasVariant::History)
        fields.push_back(R::Position);
    appendRange(fields, R::Aux4, R::CellTemp);
    const int last = layout == MeasLayout::LineA ? R::Tilt : layout == MeasLayout::LineB ? R::JudgeType : R::ModelCode;
    appendRange(fields, R::AirTemp, last);
    fields.push_back(R::Trailer);
    return fields;
}

bool takesAltAux18Caption(const QString& model)
{
    static constexpr char16_t Codes[] = u"01234589";
    return model.size() == 1 && QStringView(Codes).contains(model[0]);
}

int captionOf(int field, const MeasRecord& record, Aux18Caption aux18, MeasVariant variant)
{
    switch (field) {
    case R::Code:
    case R::Date:
    case R::Time:
    case R::Position:
        return 600 + field;
    case R::FillFactor:
        return 644;
    case R::Aux18:
        // History files always take the plain caption.
        return aux18 == Aux18Caption::ByModelCode && variant == MeasVariant::Received
                && takesAltAux18Caption(record[R::ModelCode])
            ? 649
            : 616;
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
    // Everything not matched above lands here, so a field newly added to verFields needs its own
    // case: Aux4 would come out as 605, the caption of Ipm.
    return 645 + field - R::Aux44; // Aux44 to Aux47
}

// A comma or line break would shift later fields.
void appendKeyValueSafe(QString& out, QStringView text)
{
    // Only the text appended here is changed; the commas and line ends already in `out` are
    // separators and must stay. The pointers are taken after the append, which may move the
    // buffer.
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

// Pmax / (Voc x Isc) as "0.00", else `none`. Files
// below 8.2 carry none: written "", shown "--".
QString fillFactorOf(const MeasRecord& record, const QString& none)
{
    // Pmax 240, Voc 40 and Isc 8 give 240 / 320, so "0.75"; a zero product cannot be divided by
    // and gives `none`.
    const double product = record.value(R::Voc) * record.value(R::Isc);
    return product != 0 ? platform::numbers::fixed(record.value(R::Pmax) / product, 2) : none;
}

// ASCII copied as is, the rest encoded: same bytes.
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
    out.resize(start + text.size());
    char* to = out.data() + start;
    for (QChar c : text)
        *to++ = c == u',' || c == u'\r' || c == u'\n' ? ' ' : char(c.unicode());
}

// Inline texts are ASCII; commas and line breaks
// (only code stores them) still become blanks.
template <class Text>
void appendPoint(Text& out, const MeasRecord& record, int row, int k)
{
    char bytes[R::InlinePointBytes];
    const int size = record.inlinePoint(row, k, bytes);
    appendKeyValueSafe(out, size < 0 ? record.point(row, k) : QString::fromLatin1(bytes, size));
}

template <class Text>
void appendIndex(Text& out, int k)
{
    char digits[12];
    char* first = std::end(digits);
    do {
        *--first = char('0' + k % 10);
        k /= 10;
    } while (k > 0);
    out += QLatin1StringView(first, std::end(digits) - first);
}

// "k,voltage,current" and CR LF.
template <class Text>
void appendPointLine(Text& out, const MeasRecord& record, int k)
{
    appendIndex(out, k);
    out += u',';
    appendPoint(out, record, R::RowVoltage, k);
    out += u',';
    appendPoint(out, record, R::RowCurrent, k);
    out += QLatin1StringView("\r\n");
}

// Built on the stack, appended once: for 2,049 lines
// appending bit by bit outlasted writing the file.
void appendPointLine(QByteArray& out, const MeasRecord& record, int k)
{
    // Room for 12 index characters, two commas with up to 7 characters each, and CR LF: 30 in all.
    // Index digits run backwards from offset 12 and the rest forwards, so the parts meet without a
    // gap; k = 15 starts at offset 10.
    char line[12 + 2 * (1 + R::InlinePointBytes) + 2];
    char* end = std::end(line) - (2 * (1 + R::InlinePointBytes) + 2);
    char* start = end;
    for (int rest = k; start == end || rest > 0; rest /= 10)
        *--start = char('0' + rest % 10);
    for (int row : {R::RowVoltage, R::RowCurrent}) {
        *end++ = ',';
        const int size = record.inlinePoint(row, k, end);
        // Nothing has been appended yet, so the template can build the whole line anew. The
        // explicit template argument is needed: a plain call would choose this overload again and
        // never end.
        if (size < 0) // long or non-ASCII: only code stores such
            return appendPointLine<QByteArray>(out, record, k);
        for (char* c = end; c != end + size; ++c)
            if (*c == ',' || *c == '\r' || *c == '\n')
                *c = ' ';
        end += size;
    }
    *end++ = '\r';
    *end++ = '\n';
    out.append(start, end - start);
}

// One string: a full instrument makes 100,000+ lines.
template <class Text>
Text verText(MeasRecord& record, const MeasWriteOptions& options, const text::TextTable& texts)
{
    const double version = record.value(R::Version);
    // This changes the caller's record, which is why it is not const, and has to come before the
    // loop that writes FillFactor.
    if (version < 8.2)
        record[R::FillFactor] = fillFactorOf(record, QString());
    // Below 8.3, written with the 8.3 set of lines.
    const Band band = version >= 8.3 ? bandOf(version) : Band::From83;
    const int count = record.pointCount();
    const QLatin1StringView lineEnd("\r\n");
    Text text;
    // An inline point line takes at most 22 bytes (4 digits, 2 commas, 14 characters, CR LF), so
    // 24 for each covers such points without growth.
    text.reserve(2048 + 24 * qsizetype(count));
    text += QLatin1StringView("VER,");
    // Below 8.3 the written version must match the 8.3 field lines that follow, or a later read
    // would expect another set. The record's own Version is left alone.
    if (version >= 8.3)
        appendKeyValueSafe(text, record[R::Version]);
    else
        text += QLatin1StringView("8.3");
    text += lineEnd;
    for (int field : verFields(band, options.variant == MeasVariant::History)) {
        // Captions are cleaned like values because a comma in one would move the value out of the
        // second part. Reading goes by line order and ignores the caption text.
        appendKeyValueSafe(text, texts[captionOf(field, record, options.aux18Caption, options.variant)]);
        text += u',';
        appendKeyValueSafe(text, record[field]);
        if (field == R::CellTemp && options.withCellTemp2) {
            text += u',';
            appendKeyValueSafe(text, record[R::CellTemp2]);
        }
        text += lineEnd;
    }
    appendKeyValueSafe(text, texts[641]);
    text += u',';
    appendKeyValueSafe(text, texts[642]);
    text += u',';
    appendKeyValueSafe(text, texts[643]);
    text += lineEnd;
    for (int k = 0; k < count; ++k)
        appendPointLine(text, record, k);
    return text;
}

QStringList lineLayoutLines(const MeasRecord& record, const MeasWriteOptions& options)
{
    const int count = record.pointCount();
    QStringList lines;
    for (int field : lineFields(options.layout, options.variant))
        lines << lineSafe(record[field]);
    for (int row : {R::RowVoltage, R::RowCurrent})
        for (int k = 0; k < count; ++k)
            lines << lineSafe(record.point(row, k));
    return lines;
}

// "yyyy/M/d" becomes YY/MM/DD; over 8 characters is
// cut to characters 3 to 10.
QString normaliseDate(const QString& date)
{
    QString normal = date;
    // A slash at index 4 means a four-digit year: "2024/5/7" becomes "24/05/07". "2024/05/17 x"
    // does not parse, and the cut below makes it "24/05/17".
    if (normal.indexOf(u'/') == 4) {
        const QDate parsed = QDate::fromString(normal, QStringLiteral("yyyy/M/d"));
        if (parsed.isValid())
            normal = parsed.toString(QStringLiteral("yy/MM/dd"));
    }
    if (normal.size() > 8)
        normal = normal.mid(2, 8);
    return normal;
}

// A line and its first three commas. Code page 932
// trail bytes are never CR, LF or a comma: safe to split.
struct ByteLine {
    std::string_view text;
    // A third comma matters only as the end of part(2); without it, further items would stick to
    // the current. In "12,3.4,5.6" the commas are at 2 and 6, so part(1) is "3.4".
    int commas = 0; // counted up to 3
    std::size_t comma[3] = {};

    int parts() const { return commas + 1; }
    // Comma-split item i (0-2); empty if missing.
    std::string_view part(int i) const
    {
        if (i > commas)
            return {};
        const std::size_t start = i == 0 ? 0 : comma[i - 1] + 1;
        const std::size_t end = i < commas ? comma[i] : text.size();
        return text.substr(start, end - start);
    }
};

// Walks borrowed bytes without copying, so the buffer must outlive this object and the lines it
// hands out. CR, LF and CR LF each end one line, and an empty line is returned as such.
class ByteLines {
public:
    explicit ByteLines(std::string_view bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    // A final line end starts no further line.
    bool next(ByteLine& line)
    {
        if (p_ == end_)
            return false;
        const char* const start = p_;
        const char* q = p_;
        line.commas = 0;
        for (; q != end_; ++q) {
            const char c = *q;
            if (c == ',') {
                if (line.commas < 3)
                    line.comma[line.commas++] = std::size_t(q - start);
            } else if (c == '\r' || c == '\n') {
                break;
            }
        }
        line.text = std::string_view(start, std::size_t(q - start));
        if (q != end_) {
            if (*q == '\r' && q + 1 != end_ && q[1] == '\n')
                ++q;
            ++q;
        }
        p_ = q;
        return true;
    }

private:
    const char* p_;
    const char* end_;
};

// Counted as GetFileLine does: line ends plus one.
qsizetype lineCounter(std::string_view bytes)
{
    // CR LF counts once because an LF straight after a CR is skipped. "a" gives 1 and "a" with a
    // line end gives 2, which is why one set of lines can have two counters.
    qsizetype ends = 0;
    bool afterCr = false;
    for (char c : bytes) {
        if (c == '\r' || (c == '\n' && !afterCr))
            ++ends;
        afterCr = c == '\r';
    }
    return ends + 1;
}

QString decoded(std::string_view bytes)
{
    return platform::files::decodeCp932(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

bool isVerLine(const ByteLine& line)
{
    // The version is the second part, so a line without a comma cannot start a key/value file.
    // Setting bit 0x20 turns capital ASCII letters into small ones.
    if (line.commas == 0)
        return false;
    const std::string_view key = line.part(0);
    return key.size() == 3 && (key[0] | 0x20) == 'v' && (key[1] | 0x20) == 'e' && (key[2] | 0x20) == 'r';
}

// An earlier build's name line after a typed name: one
// field line more before the points header (the first
// three-part line) than the band has. Else: by band.
bool hasPositionLine(std::string_view bytes, Band band)
{
    const std::size_t bandFields = verFields(band, false).size();
    ByteLines lines(bytes);
    ByteLine line;
    std::size_t index = 0; // lines with a comma, as readVer counts them
    while (lines.next(line)) {
        if (line.commas == 0)
            continue;
        // Index 0 is the VER line, which may have extra commas. For a band of 45 fields the header
        // has index 46, or 47 with a name line, hence the + 2.
        if (index > 0 && line.parts() >= 3)
            return index == bandFields + 2;
        ++index;
    }
    return false;
}

// "I" or "J" in any case asks for column set B. ("Z",
// compared in lower case, never matches.)
bool needsLayoutB(const QString& model)
{
    return model.size() == 1 && (model[0].toUpper() == u'I' || model[0].toUpper() == u'J');
}

constexpr double CurrentLimit = 60; // the history reader's current rule: no real reading

// Fills one content object from one file. It keeps a reference to the content and to the record
// inside it, so both must stay in place while it lives. complete() relies on the layout set by
// parseInto and on a successful read before it.
class Reader {
public:
    Reader(MeasVariant variant, HistoryReading reading, MeasFileContent& content)
        : history_(variant == MeasVariant::History), derive_(history_ && reading == HistoryReading::ForDisplay),
          variant_(variant), content_(content), record_(content.record)
    {
    }

    MeasReadError readVer(std::string_view bytes)
    {
        ByteLines lines(bytes);
        ByteLine line;
        std::vector<int> fields;
        Band band = Band::Below82;
        int pointHeader = 0; // index of the points header line
        int index = 0; // counts only lines with a comma
        bool cutThroughPoint = false; // the last line is a point line without its current
        while (lines.next(line)) {
            if (line.commas == 0)
                continue;
            if (index == 0) {
                record_[R::Version] = decoded(line.part(1));
                band = bandOf(platform::numbers::val(line.part(1)));
                content_.nameLine = !history_ && hasPositionLine(bytes, band);
                fields = verFields(band, history_ || content_.nameLine);
                // Index 0 is VER and fields start at 1, so 47 fields (history, 8.6) put the header
                // at 48 and the first point at 49, where k below becomes 0.
                pointHeader = int(fields.size()) + 1;
            } else if (index < pointHeader) {
                storeVerField(fields[std::size_t(index - 1)], line, band);
            } else if (index > pointHeader) {
                const int k = index - pointHeader - 1; // by line order; the line's own number is ignored
                // The record would silently ignore such a point, so the file is refused instead of
                // losing part of its curve.
                if (k >= R::MaxPoints)
                    return MeasReadError::TooManyPoints;
                // At the first point every field line has been stored, so pointCount() can use
                // Version and PointTotal; before that it would lack them.
                if (k == 0)
                    record_.reservePoints(record_.pointCount());
                cutThroughPoint = line.parts() < 3;
                if (!cutThroughPoint) {
                    record_.setPointBytes(R::RowVoltage, k, line.part(1));
                    storeCurrent(k, line.part(2));
                }
            } else {
                cutThroughPoint = false;
            }
            ++index;
        }
        // Else a cut file is rewritten with blank points.
        const int pointLines = index - pointHeader - 1;
        if (index <= pointHeader || pointLines < record_.pointCount()
            || (cutThroughPoint && pointLines <= record_.pointCount()))
            return MeasReadError::Truncated;
        return MeasReadError::None;
    }

    MeasReadError readLineLayout(std::string_view bytes, MeasLayout layout)
    {
        ByteLines lines(bytes);
        ByteLine line;
        for (int field : lineFields(layout, variant_)) {
            if (!lines.next(line))
                return MeasReadError::Truncated;
            if (field == R::CellTemp && history_) {
                // CellTemp, CellTemp2; or one for both.
                record_[R::CellTemp] = decoded(line.part(0));
                record_[R::CellTemp2] = line.commas > 0 ? decoded(line.part(1)) : record_[R::CellTemp];
            } else {
                store(field, line.text);
            }
        }
        record_.reservePoints(R::ClassicPoints);
        for (int row : {R::RowVoltage, R::RowCurrent}) {
            for (int k = 0; k < R::ClassicPoints; ++k) {
                // The line counter alone does not prove that all lines are there: a received LineA
                // file needs 266 lines, but 265 with a final line end also count as 266.
                if (!lines.next(line))
                    return MeasReadError::Truncated;
                if (row == R::RowVoltage)
                    record_.setPointBytes(row, k, line.text);
                else
                    storeCurrent(k, line.text);
            }
        }
        return MeasReadError::None;
    }

    bool derives() const { return derive_; }

    // Older files: Vpm, Ipm from the first greatest-power
    // point; key/value below 8.2: the fill factor.
    void complete()
    {
        const bool keyValue = content_.layout == MeasLayout::Ver;
        const Band band = bandOf(record_.value(R::Version));
        if (!keyValue || band < Band::From86) {
            const int count = record_.pointCount();
            double greatest = 0;
            int best = -1;
            for (int p = 0; p < count; ++p) {
                const double power = platform::numbers::round15(
                    record_.pointValue(R::RowVoltage, p) * record_.pointValue(R::RowCurrent, p));
                // Strictly greater keeps the first of equal powers: 0, 96, 96 picks index 1. With
                // no positive power, best stays -1 and both fields keep the text read.
                if (power > greatest) {
                    greatest = power;
                    best = p;
                }
            }
            if (best >= 0) {
                record_[R::Vpm] = platform::numbers::general(record_.pointValue(R::RowVoltage, best));
                record_[R::Ipm] = platform::numbers::general(record_.pointValue(R::RowCurrent, best));
            }
        }
        if (keyValue && band == Band::Below82)
            record_[R::FillFactor] = fillFactorOf(record_, QStringLiteral("--"));
    }

private:
    void store(int field, std::string_view bytes)
    {
        record_[field] = field == R::Date ? normaliseDate(decoded(bytes)) : decoded(bytes);
        if (field == R::ModelCode && needsLayoutB(record_[field]))
            content_.needsLayoutB = true;
    }

    void storeVerField(int field, const ByteLine& line, Band band)
    {
        store(field, line.part(1));
        // Runs after store(), since a missing third part is filled with the CellTemp just stored.
        if (field == R::CellTemp && history_ && band >= Band::From83)
            record_[R::CellTemp2] = line.parts() >= 3 ? decoded(line.part(2)) : record_[R::CellTemp];
    }

    void storeCurrent(int k, std::string_view text)
    {
        // For display 59.9 stays, while 60 and -0.1 become "0" and so cannot win the power search
        // in complete(). Otherwise the text is kept as read, so that a rewrite gives it back.
        if (derive_) {
            const double amps = platform::numbers::val(text);
            if (amps >= CurrentLimit || amps < 0) {
                record_.setPointBytes(R::RowCurrent, k, "0");
                return;
            }
        }
        record_.setPointBytes(R::RowCurrent, k, text);
    }

    const bool history_;
    const bool derive_; // display rules: out-of-range currents, derived values
    const MeasVariant variant_;
    MeasFileContent& content_;
    MeasRecord& record_;
};

// Line counters of the older layouts: 267/268, 272/273,
// 281/282 (history file without/with a final line end).
// Received files, a header line short, start one lower.
MeasLayout layoutByLineCount(qsizetype lineCounter, MeasVariant variant)
{
    // The ranges, 266 to 268, 271 to 273 and 280 to 282 for received files, do not overlap, so the
    // order of the table does not matter.
    const qsizetype lowest = variant == MeasVariant::Received ? 1 : 0;
    const std::pair<qsizetype, MeasLayout> layouts[] = {
        {267, MeasLayout::LineA}, {272, MeasLayout::LineB}, {281, MeasLayout::LineC}};
    for (const auto& [historyLines, layout] : layouts)
        if (lineCounter >= historyLines - lowest && lineCounter <= historyLines + 1)
            return layout;
    return MeasLayout::None;
}

// Resets `content`, keeping its points' room.
void restart(MeasFileContent& content)
{
    // The record is moved out first because assigning a fresh content would drop its point
    // vectors; clear() empties them but keeps their capacity.
    MeasRecord record = std::move(content.record);
    record.clear();
    content = MeasFileContent();
    content.record = std::move(record);
}

void parseInto(MeasFileContent& content, QByteArrayView view, MeasVariant variant, HistoryReading reading)
{
    restart(content);
    if (view.isEmpty()) {
        content.error = MeasReadError::Empty;
        return;
    }
    const std::string_view bytes(view.data(), std::size_t(view.size()));
    Reader reader(variant, reading, content);
    // "VER,..." first: key/value even if the line count
    // matches an older layout.
    ByteLines lines(bytes);
    ByteLine first;
    lines.next(first);
    MeasReadError error = MeasReadError::None;
    if (isVerLine(first)) {
        content.layout = MeasLayout::Ver;
        error = reader.readVer(bytes);
    } else {
        content.layout = layoutByLineCount(lineCounter(bytes), variant);
        if (content.layout == MeasLayout::None)
            return; // not a measurement file: an empty record, no error
        error = reader.readLineLayout(bytes, content.layout);
    }
    // A partly filled record must not pass for a measurement. The layout stays set, so callers can
    // still tell which form failed.
    if (error != MeasReadError::None) {
        content.record.clear();
        content.needsLayoutB = false;
        content.nameLine = false;
        content.error = error;
        return;
    }
    // Must follow the error test, because the power search needs all points, with out-of-range
    // currents already replaced.
    if (reader.derives())
        reader.complete();
    content.record.shrinkPoints();
}

} // namespace

QStringList measFileLines(MeasRecord& record, const MeasWriteOptions& options, const text::TextTable& texts)
{
    if (options.layout != MeasLayout::Ver)
        return lineLayoutLines(record, options);
    // No caption or value holds a line break: split is safe.
    QStringList lines = verText<QString>(record, options, texts).split(QStringLiteral("\r\n"));
    lines.removeLast(); // empty string after the last CR LF
    return lines;
}

QByteArray measFileBytes(MeasRecord& record, const MeasWriteOptions& options, const text::TextTable& texts)
{
    // Built in code page 932 directly, piece by piece; this encoding has no shift state, so the
    // bytes equal those of encoding the whole text at once.
    if (options.layout == MeasLayout::Ver)
        return verText<QByteArray>(record, options, texts);
    QString text;
    for (const QString& line : lineLayoutLines(record, options)) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return platform::files::encodeCp932(text);
}

bool HistoryFileWrite(const QString& path, MeasRecord& record, const MeasWriteOptions& options,
    const text::TextTable& texts)
{
    return platform::files::writeBytesAtomically(path, measFileBytes(record, options, texts)).ok();
}

MeasFileContent parseMeasFile(QByteArrayView view, MeasVariant variant, HistoryReading reading)
{
    MeasFileContent content;
    parseInto(content, view, variant, reading);
    return content;
}

MeasFileContent readMeasFile(const QString& path, MeasVariant variant, HistoryReading reading)
{
    MeasFileContent content;
    readMeasFileInto(content, path, variant, reading);
    return content;
}

void readMeasFileInto(MeasFileContent& content, const QString& path, MeasVariant variant, HistoryReading reading)
{
    const std::optional<QByteArray> bytes = platform::files::readWhole(path, MaxMeasFileBytes);
    if (bytes) {
        parseInto(content, *bytes, variant, reading);
        return;
    }
    // Without this a reused object would still show the previous file's record beside the error.
    // Empty bytes are a different case, which parseInto reports as Empty.
    restart(content);
    content.error = MeasReadError::Unreadable;
}

} // namespace instrument
