// Measurement files: writing in the key/value and the one-value-per-line layout, reading all four.
#include "instrument/measurement_file.h"
#include "instrument/record_layouts.h"
#include "platform/files/cp932.h"
#include "record_builder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using instrument::MeasFileContent;
using instrument::MeasLayout;
using instrument::MeasRecord;
using instrument::MeasVariant;
using instrument::MeasWriteOptions;
using R = MeasRecord;

namespace {

text::TextTable captions()
{
    text::TextTable texts;
    texts.reset();
    for (int n = 600; n <= 649; ++n)
        texts.set(n, QStringLiteral("C%1").arg(n));
    texts.set(600, QStringLiteral("測定番号"));
    texts.set(748, QStringLiteral("C748"));
    texts.set(749, QStringLiteral("C749"));
    return texts;
}

// Every field holds its own number, so a value read into the wrong field shows.
MeasRecord sampleRecord(const QString& version, const QString& pointTotal = {})
{
    MeasRecord record;
    for (int f = 0; f < R::FieldCount; ++f)
        record[f] = QStringLiteral("f%1").arg(f);
    record[R::Date] = QStringLiteral("25/06/30");
    record[R::Pmax] = QStringLiteral("200");
    record[R::Voc] = QStringLiteral("40");
    record[R::Isc] = QStringLiteral("8");
    record[R::Version] = version;
    record[R::PointTotal] = pointTotal;
    for (int k = 0; k < R::MaxPoints; ++k) {
        record.setPoint(R::RowVoltage, k, QStringLiteral("%1.5").arg(k));
        record.setPoint(R::RowCurrent, k, QStringLiteral("0.%1").arg(k));
    }
    return record;
}

QStringList writeLines(MeasRecord record, MeasWriteOptions options = {})
{
    return instrument::measFileLines(record, options, captions());
}

MeasFileContent readLines(const QStringList& lines, MeasVariant variant, bool finalLineEnd = true)
{
    QByteArray bytes = platform::files::encodeCp932(lines.join(QStringLiteral("\r\n")));
    if (finalLineEnd)
        bytes += "\r\n";
    return instrument::parseMeasFile(bytes, variant);
}

} // namespace

TEST(MeasFileWriting, KeyValueLayoutByVersionAndVariant)
{
    const struct {
        const char *version, *pointTotal;
        MeasVariant variant;
        const char* firstLine;
        int headerLine, points;
    } cases[] = {
        {"8.6", "", MeasVariant::Received, "VER,8.6", 47, 120},
        {"8.6", "", MeasVariant::History, "VER,8.6", 48, 120},
        {"8.1", "", MeasVariant::Received, "VER,8.3", 46, 120},
        {"", "", MeasVariant::Received, "VER,8.3", 46, 120},
        {"8.3", "", MeasVariant::Received, "VER,8.3", 46, 120},
        {"9.5", "", MeasVariant::Received, "VER,9.5", 47, 120}, // no point-count line below 99
        {"99", "200", MeasVariant::Received, "VER,99", 48, 200},
        {"99", "200", MeasVariant::History, "VER,99", 49, 200},
        {"99", "", MeasVariant::Received, "VER,99", 48, 0},
        {"99", "3000", MeasVariant::Received, "VER,99", 48, 2049}, // more than a record holds
        {"99", "-5", MeasVariant::Received, "VER,99", 48, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.pointTotal);
        const QStringList lines = writeLines(sampleRecord(c.version, c.pointTotal), {c.variant});
        ASSERT_EQ(lines.size(), c.headerLine + 1 + c.points);
        EXPECT_EQ(lines[0], c.firstLine);
        EXPECT_EQ(lines[1], "測定番号,f0");
        EXPECT_EQ(lines[c.headerLine], "C641,C642,C643");
        if (c.points > 0) {
            EXPECT_EQ(lines.last(), QStringLiteral("%1,%1.5,0.%1").arg(c.points - 1));
        }
        EXPECT_EQ(lines[4] == "C603,f3", c.variant == MeasVariant::History);
    }
}

TEST(MeasFileWriting, RecordsBelow82GetTheirFillFactorComputed)
{
    MeasRecord record = sampleRecord("8.1");
    QStringList lines = instrument::measFileLines(record, {}, captions());
    EXPECT_EQ(record[R::FillFactor], "0.63"); // 200 / (40 x 8)
    EXPECT_EQ(lines[16], "C644,0.63");

    record[R::Isc] = QStringLiteral("0");
    lines = instrument::measFileLines(record, {}, captions());
    EXPECT_EQ(lines[16], "C644,");

    MeasRecord current = sampleRecord("8.2");
    instrument::measFileLines(current, {}, captions());
    EXPECT_EQ(current[R::FillFactor], "f43"); // the instrument's own from 8.2 on
}

TEST(MeasFileWriting, CaptionOfAux18AndTheSecondTemperature)
{
    const struct {
        const char* model;
        instrument::Aux18Caption rule;
        const char* line;
    } cases[] = {
        {"3", instrument::Aux18Caption::ByModelCode, "C649,f18"},
        {"9", instrument::Aux18Caption::ByModelCode, "C649,f18"},
        {"6", instrument::Aux18Caption::ByModelCode, "C616,f18"},
        {"A", instrument::Aux18Caption::ByModelCode, "C616,f18"},
        {"3", instrument::Aux18Caption::Plain, "C616,f18"},
    };
    for (const auto& c : cases) {
        MeasRecord record = sampleRecord("8.6");
        record[R::ModelCode] = c.model;
        MeasWriteOptions options;
        options.aux18Caption = c.rule;
        const QStringList lines = writeLines(record, options);
        EXPECT_EQ(lines[17], c.line) << c.model;
        EXPECT_EQ(readLines(lines, MeasVariant::Received).record[R::Aux18], "f18");
    }

    MeasWriteOptions editor{MeasVariant::History};
    editor.withCellTemp2 = true;
    const QStringList lines = writeLines(sampleRecord("8.6"), editor);
    EXPECT_EQ(lines[8], "C607,f8,f9");
    const MeasRecord back = readLines(lines, MeasVariant::History).record;
    EXPECT_EQ(back[R::CellTemp], "f8");
    EXPECT_EQ(back[R::CellTemp2], "");
}

TEST(MeasFileWriting, CommasAndLineBreaksCannotShiftLaterFields)
{
    MeasRecord record = sampleRecord("8.6");
    record[R::Trailer] = QStringLiteral("a,b\r\nc");
    record[R::Code] = QStringLiteral("0012,03");
    record.setPoint(R::RowVoltage, 3, QStringLiteral("1,5"));
    text::TextTable texts = captions();
    texts.set(605, QStringLiteral("Ipm,(A)"));
    const QStringList lines = instrument::measFileLines(record, {}, texts);
    EXPECT_EQ(lines.size(), 48 + 120);
    const MeasRecord back = readLines(lines, MeasVariant::Received).record;
    EXPECT_EQ(back[R::Trailer], "a b  c");
    EXPECT_EQ(back[R::Code], "0012 03");
    EXPECT_EQ(back[R::Ipm], "f6");
    EXPECT_EQ(back[R::Rs], "f48");
    EXPECT_EQ(back.point(R::RowVoltage, 3), "1 5");
    EXPECT_EQ(back.point(R::RowCurrent, 3), "0.3");

    MeasRecord old = sampleRecord("");
    old[R::Trailer] = QStringLiteral("x,y\nz");
    const QStringList lineLayout = writeLines(old, {MeasVariant::Received, MeasLayout::LineC});
    EXPECT_EQ(lineLayout.size(), 280);
    EXPECT_EQ(lineLayout[39], "x,y z"); // a comma is harmless here
}

TEST(MeasFileReading, KeyValueRoundTrip)
{
    const struct {
        const char *version, *pointTotal, *versionBack;
        MeasVariant variant;
        int points;
    } cases[] = {
        {"8.1", "", "8.3", MeasVariant::Received, 120},
        {"8.3", "", "8.3", MeasVariant::History, 120},
        {"8.5", "", "8.5", MeasVariant::Received, 120},
        {"8.6", "", "8.6", MeasVariant::Received, 120},
        {"8.6", "", "8.6", MeasVariant::History, 120},
        {"9.1", "", "9.1", MeasVariant::Received, 120},
        {"99", "200", "99", MeasVariant::Received, 200},
        {"99", "200", "99", MeasVariant::History, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        MeasRecord record = sampleRecord(c.version, c.pointTotal);
        const QStringList lines = instrument::measFileLines(record, {c.variant}, captions());
        const MeasFileContent back = readLines(lines, c.variant);
        ASSERT_EQ(back.layout, MeasLayout::Ver);
        const double version = record.value(R::Version);
        for (int f = 0; f < R::FieldCount; ++f) {
            if (f == R::Version)
                continue;
            const bool carried = f != R::Aux4 && f != R::CellTemp2
                && (f != R::Position || c.variant == MeasVariant::History) && (f != R::Rs || version >= 8.6)
                && (f != R::PointTotal || version >= 99);
            EXPECT_EQ(back.record[f], carried ? record[f] : QString()) << "field " << f;
        }
        EXPECT_EQ(back.record[R::Version], c.versionBack);
        EXPECT_EQ(back.record.pointCount(), c.points);
        for (int k : {0, c.points - 1}) {
            EXPECT_EQ(back.record.point(R::RowVoltage, k), record.point(R::RowVoltage, k));
            EXPECT_EQ(back.record.point(R::RowCurrent, k), record.point(R::RowCurrent, k));
        }
        EXPECT_EQ(back.record.point(R::RowVoltage, c.points), "");
    }
}

TEST(MeasFileReading, OlderVersionBands)
{
    // Files of the bands that today's writers no longer produce.
    const struct {
        const char* version;
        std::vector<int> fields;
    } cases[] = {
        {"8.2", {0, 1, 2, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 43, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                    29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 49}},
        {"7.9", {0, 1, 2, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                    30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 49}},
    };
    for (const auto& c : cases) {
        QStringList lines = {QStringLiteral("ver,%1").arg(c.version)};
        for (int f : c.fields) {
            lines << QStringLiteral("caption,v%1").arg(f);
            if (f == R::Time)
                lines << QString(); // a line without a comma is not counted
        }
        lines << QStringLiteral("No,V,I") << QStringLiteral("0,1.5,0.5") << QStringLiteral("1,9") << QStringLiteral("2,2.5,0.7,extra");
        const MeasRecord back = readLines(lines, MeasVariant::Received, false).record;
        SCOPED_TRACE(c.version);
        EXPECT_EQ(back[R::Version], c.version);
        for (int f : c.fields)
            EXPECT_EQ(back[f], QStringLiteral("v%1").arg(f)) << "field " << f;
        EXPECT_EQ(back.point(R::RowVoltage, 0), "1.5");
        EXPECT_EQ(back.point(R::RowVoltage, 1), ""); // counted, but no point
        EXPECT_EQ(back.point(R::RowVoltage, 2), "2.5");
        EXPECT_EQ(back.point(R::RowCurrent, 2), "0.7");
    }
}

TEST(MeasFileReading, LineLayoutsByLineCount)
{
    // Header fields of each layout, received variant, in file order.
    auto range = [](std::vector<int> fields, int first, int last) {
        for (int f = first; f <= last; ++f)
            fields.push_back(f);
        return fields;
    };
    const std::vector<int> head = {0, 1, 2, 4, 5, 6, 7, 8};
    const struct {
        MeasLayout layout;
        std::vector<int> fields;
        int lastBeforeTrailer;
    } layouts[] = {
        {MeasLayout::LineA, range(range(head, 10, 26), 49, 49), R::Tilt},
        {MeasLayout::LineB, range(range(head, 10, 31), 49, 49), R::JudgeType},
        {MeasLayout::LineC, range(range(head, 10, 40), 49, 49), R::ModelCode},
    };
    for (const auto& l : layouts) {
        for (MeasVariant variant : {MeasVariant::Received, MeasVariant::History}) {
            for (bool finalLineEnd : {true, false}) {
                SCOPED_TRACE(testing::Message() << int(l.layout) << " history " << (variant == MeasVariant::History)
                                                << " final line end " << finalLineEnd);
                std::vector<int> fields = l.fields;
                if (variant == MeasVariant::History)
                    fields.insert(fields.begin() + 3, R::Position);
                QStringList lines;
                for (int f : fields)
                    lines << (f == R::Date ? QStringLiteral("2025/06/30") : QStringLiteral("h%1,x").arg(f));
                for (const char* row : {"v", "i"})
                    for (int k = 0; k < 120; ++k)
                        lines << QStringLiteral("%1%2").arg(row).arg(k);
                const MeasFileContent back = readLines(lines, variant, finalLineEnd);
                ASSERT_EQ(back.layout, l.layout);
                EXPECT_EQ(back.record[R::Code], "h0,x");
                EXPECT_EQ(back.record[R::Date], "25/06/30");
                EXPECT_EQ(back.record[R::Position], variant == MeasVariant::History ? "h3,x" : "");
                EXPECT_EQ(back.record[l.lastBeforeTrailer], QStringLiteral("h%1,x").arg(l.lastBeforeTrailer));
                EXPECT_EQ(back.record[l.lastBeforeTrailer + 1], "");
                EXPECT_EQ(back.record[R::Trailer], "h49,x");
                EXPECT_EQ(back.record[R::Version], "");
                EXPECT_EQ(back.record.pointCount(), 120);
                EXPECT_EQ(back.record.point(R::RowVoltage, 0), "v0");
                EXPECT_EQ(back.record.point(R::RowVoltage, 119), "v119");
                EXPECT_EQ(back.record.point(R::RowCurrent, 0), "i0");
                EXPECT_EQ(back.record.point(R::RowCurrent, 119), "i119");
            }
        }
    }
}

TEST(MeasFileReading, UnknownLayoutsAndTheFirstLineDecides)
{
    const MeasFileContent none = readLines(QStringList(100, QStringLiteral("x")), MeasVariant::Received);
    EXPECT_EQ(none.layout, MeasLayout::None);
    for (int f = 0; f < R::FieldCount; ++f)
        EXPECT_TRUE(none.record[f].isEmpty());
    EXPECT_EQ(instrument::parseMeasFile({}, MeasVariant::Received).layout, MeasLayout::None);

    // 49 lines before the points and 218 points: 267 lines, the count of an older layout.
    const QStringList lines = writeLines(sampleRecord("99", "218"));
    ASSERT_EQ(lines.size(), 267);
    const MeasFileContent ver = readLines(lines, MeasVariant::Received);
    EXPECT_EQ(ver.layout, MeasLayout::Ver);
    EXPECT_EQ(ver.record.pointCount(), 218);
}

TEST(MeasFileReading, DatesAreBroughtToTwoDigitYears)
{
    const std::pair<const char*, const char*> cases[] = {
        {"25/06/30", "25/06/30"}, {"2025/06/30", "25/06/30"}, {"2025/6/3", "25/06/03"},
        {"2025-06-30", "25-06-30"}, {"2025/13/45", "25/13/45"}, {"", ""},
    };
    for (const auto& [date, expected] : cases) {
        MeasRecord record = sampleRecord("8.6");
        record[R::Date] = date;
        EXPECT_EQ(readLines(writeLines(record), MeasVariant::Received).record[R::Date], expected) << date;
    }
}

TEST(MeasFileReading, PointLinesBeyondTheLastPointAreIgnored)
{
    QStringList lines = writeLines(sampleRecord("99", "2049"));
    lines << QStringLiteral("2049,1,1") << QStringLiteral("2050,1,1");
    const MeasRecord back = readLines(lines, MeasVariant::Received).record;
    EXPECT_EQ(back.point(R::RowVoltage, 2048), "2048.5");
    EXPECT_EQ(back.Points[R::RowVoltage].size(), std::size_t(R::MaxPoints));
}

TEST(MeasFile, ShortInstrumentRecordsTravelInTheThirdLineLayout)
{
    test_records::InstrumentRecord source;
    source.size = 1120;
    for (unsigned k = 0; k < 120; ++k) {
        source.volts.push_back(400 - k);
        source.amps.push_back(8000 - 10 * k);
    }
    instrument::DecodeState state;
    const auto decoded = instrument::decodeShortRecord(
        QByteArray::fromStdString(test_records::buildRecord(source)), state, [] { return QDateTime(); });
    ASSERT_TRUE(decoded);
    MeasRecord record = *decoded;
    const QStringList lines = writeLines(record, {MeasVariant::Received, MeasLayout::LineC});
    ASSERT_EQ(lines.size(), 280);
    const MeasFileContent back = readLines(lines, MeasVariant::Received);
    ASSERT_EQ(back.layout, MeasLayout::LineC);
    for (int f = 0; f < R::FieldCount; ++f)
        EXPECT_EQ(back.record[f], record[f]) << "field " << f;
    for (int row : {R::RowVoltage, R::RowCurrent})
        for (int k = 0; k < 120; ++k)
            EXPECT_EQ(back.record.point(row, k), record.point(row, k));
}

TEST(MeasFile, WrittenAndReadOnDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("250630_101112_0012-03-45.csv"));
    MeasRecord record = sampleRecord("8.6");
    record[R::Trailer] = QStringLiteral("東側");
    ASSERT_TRUE(instrument::writeMeasFile(path, record, {}, captions()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("VER,8.6\r\n\x91\xaa\x92\xe8\x94\xd4\x8d\x86,f0\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nC640,\x93\x8c\x91\xa4\r\n"));
    EXPECT_TRUE(bytes.endsWith("119,119.5,0.119\r\n"));

    const auto back = instrument::readMeasFile(path, MeasVariant::Received);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->record[R::Trailer], "東側");
    EXPECT_FALSE(instrument::readMeasFile(dir.filePath(QStringLiteral("missing.csv")), MeasVariant::Received));
    EXPECT_FALSE(instrument::writeMeasFile(dir.filePath(QStringLiteral("no/such/folder.csv")), record, {}, captions()));
}

TEST(MeasFile, GoldenKeyValueFile)
{
    // A decoded 8.6 record written by the transfer's rules, byte for byte.
    test_records::InstrumentRecord source;
    source.tail = test_records::tailFrom83("00123TRAIL6");
    source.model = "3";
    for (unsigned k = 0; k < 120; ++k) {
        source.volts.push_back(4000 - 30 * k);
        source.amps.push_back(k < 100 ? 8900 - k : 0xEA60);
    }
    instrument::DecodeState state;
    MeasRecord record = instrument::decodeLongRecord(
        QByteArray::fromStdString(test_records::buildRecord(source)), state, [] { return QDateTime(); });
    MeasWriteOptions options;
    options.aux18Caption = instrument::Aux18Caption::ByModelCode;
    const QByteArray bytes = instrument::measFileBytes(record, options, captions());
    QFile golden(QStringLiteral(KVT_FIXTURES_DIR "/instrument/ver86_received.csv"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(bytes, golden.readAll());
}
