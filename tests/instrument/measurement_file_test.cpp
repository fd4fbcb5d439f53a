// Writing; reading is in meas_file_reading_test.cpp.
#include "instrument/core/measurement_file.h"
#include "instrument/core/record_layouts.h"
#include "meas_file_samples.h"
#include "record_builder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using instrument::MeasFileContent;
using instrument::MeasLayout;
using instrument::MeasReadError;
using instrument::MeasRecord;
using instrument::MeasVariant;
using instrument::MeasWriteOptions;
using meas_samples::captions;
using meas_samples::currentText;
using meas_samples::readLines;
using meas_samples::sampleRecord;
using meas_samples::unnamedRecord;
using meas_samples::voltageText;
using meas_samples::writeLines;
using R = MeasRecord;

namespace {

// Reads a fixture whole. A file that won't open is a non-fatal failure, because ASSERT macros
// cannot be used in a function that returns a value; the bytes are then empty, so the caller's
// comparison fails as well.
QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(KVT_FIXTURES_DIR "/instrument/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

} // namespace

TEST(MeasFileWriting, KeyValueLayoutByVersionAndVariant)
{
    // headerLine is the zero-based index of the "C641,C642,C643" line. The table follows one sum:
    // 46 for a received file below 8.6, plus one from 8.6 on for Rs, plus one at 99 for the point
    // total, plus one in history for the name. Version 99 in history gives 46 + 1 + 1 + 1 = 49.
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
        {"", "", MeasVariant::History, "VER,8.3", 47, 120},
        {"8.3", "", MeasVariant::Received, "VER,8.3", 46, 120},
        {"8.5", "", MeasVariant::History, "VER,8.5", 47, 120},
        {"9.5", "", MeasVariant::Received, "VER,9.5", 47, 120}, // no point-count line below 99
        {"99", "200", MeasVariant::Received, "VER,99", 48, 200},
        {"99", "200", MeasVariant::History, "VER,99", 49, 200},
        {"99", "", MeasVariant::Received, "VER,99", 48, 0},
        {"99", "3000", MeasVariant::History, "VER,99", 49, 2049}, // the count the record holds
        {"99", "-5", MeasVariant::Received, "VER,99", 48, 0},
        {"99", "abc", MeasVariant::History, "VER,99", 49, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.pointTotal);
        MeasRecord record = sampleRecord(c.version, c.pointTotal);
        const QStringList lines = writeLines(record, {c.variant});
        // The header index plus one is the number of lines before the curve, so an 8.6 received
        // file has 47 + 1 + 120 = 168 lines. A wrong count is fatal because the indexes used below
        // could lie outside the list.
        ASSERT_EQ(lines.size(), c.headerLine + 1 + c.points);
        EXPECT_EQ(record.pointCount(), c.points); // reader and writer count alike
        EXPECT_EQ(lines[0], c.firstLine);
        EXPECT_EQ(lines[1], "測定番号,f0");
        EXPECT_EQ(lines[c.headerLine], "C641,C642,C643");
        // Without points the column header is the last line and k would be -1.
        if (c.points > 0) {
            const int k = c.points - 1;
            EXPECT_EQ(lines.last(), QStringLiteral("%1,%2,%3").arg(k).arg(voltageText(k), currentText(k)));
        }
        // Comparing two booleans tests both directions: history must have the name on its fifth
        // line, and received files must not.
        EXPECT_EQ(lines[4] == "C603,f3", c.variant == MeasVariant::History);
        // Received files lack the name: read by position.
        if (c.variant == MeasVariant::Received) {
            // Removing the name from the record must not change a received file at all. A blank
            // line left in its place would shift the values after it for a reader that counts
            // lines.
            EXPECT_EQ(writeLines(unnamedRecord(c.version, c.pointTotal), {c.variant}), lines);
        }
    }
}

TEST(MeasFileWriting, RecordsBelow82GetTheirFillFactorComputed)
{
    // The writer changes the record it is given: below 8.2 it stores the computed fill factor
    // there as well as in the line.
    MeasRecord record = unnamedRecord("8.1");
    QStringList lines = instrument::measFileLines(record, {}, captions());
    EXPECT_EQ(record[R::FillFactor], "0.50"); // 5.0 / (10 x 1), kept in the record
    EXPECT_EQ(lines[16], "C644,0.50");

    // The record still holds 0.50 from the first write. A zero Voc leaves nothing to divide by, so
    // the second write has to clear the old value. The line moves from 16 to 17 because history
    // adds the name.
    record[R::Voc] = QStringLiteral("0");
    lines = instrument::measFileLines(record, {MeasVariant::History}, captions());
    EXPECT_EQ(lines[17], "C644,");
    EXPECT_EQ(record[R::FillFactor], "");

    MeasRecord current = sampleRecord("8.2");
    // The returned lines are dropped; the call is made for its effect on the record.
    instrument::measFileLines(current, {}, captions());
    EXPECT_EQ(current[R::FillFactor], "f43"); // the instrument's own from 8.2 on
}

TEST(MeasFileWriting, CaptionOfAux18AndTheSecondTemperature)
{
    // Under ByModelCode, models 3 and 9 take caption 649 and models 6 and A take 616. Plain gives
    // 616 even for model 3, and so does the history layout, where the variant outranks the rule.
    const struct {
        const char* model;
        instrument::Aux18Caption rule;
        MeasVariant variant;
        const char* line;
    } cases[] = {
        {"3", instrument::Aux18Caption::ByModelCode, MeasVariant::Received, "C649,f18"},
        {"9", instrument::Aux18Caption::ByModelCode, MeasVariant::Received, "C649,f18"},
        {"6", instrument::Aux18Caption::ByModelCode, MeasVariant::Received, "C616,f18"},
        {"A", instrument::Aux18Caption::ByModelCode, MeasVariant::Received, "C616,f18"},
        {"3", instrument::Aux18Caption::Plain, MeasVariant::Received, "C616,f18"},
        {"3", instrument::Aux18Caption::ByModelCode, MeasVariant::History, "C616,f18"}, // history files: always
    };
    for (const auto& c : cases) {
        MeasRecord record = unnamedRecord("8.6");
        record[R::ModelCode] = c.model;
        MeasWriteOptions options{c.variant};
        options.aux18Caption = c.rule;
        const QStringList lines = writeLines(record, options);
        const int line = c.variant == MeasVariant::History ? 18 : 17;
        EXPECT_EQ(lines[line], c.line) << c.model;
        // The value must reach Aux18 under either caption, so the reader may not depend on the
        // caption to find the field.
        EXPECT_EQ(readLines(lines, c.variant).record[R::Aux18], "f18");
    }

    // The in-place editor puts CellTemp2 on the CellTemp
    // line; the history reader takes both.
    MeasWriteOptions editor{MeasVariant::History};
    // With this option both temperatures share one line, separated by a comma.
    editor.withCellTemp2 = true;
    QStringList lines = writeLines(sampleRecord("8.6"), editor);
    EXPECT_EQ(lines[8], "C607,f8,f9");
    MeasRecord back = readLines(lines, MeasVariant::History).record;
    EXPECT_EQ(back[R::CellTemp], "f8");
    EXPECT_EQ(back[R::CellTemp2], "f9");
    lines = writeLines(sampleRecord("8.6"), {MeasVariant::History});
    EXPECT_EQ(lines[8], "C607,f8");
    back = readLines(lines, MeasVariant::History).record;
    // The written record held f9 here, but the file carried a single temperature. The history
    // reader then uses that one for both fields.
    EXPECT_EQ(back[R::CellTemp2], "f8");
}

TEST(MeasFileWriting, CommasAndLineBreaksCannotShiftLaterFields)
{
    // In the key-value layout a comma splits fields and a line break ends the line, so the writer
    // replaces each such character with one space. In "a,b\r\nc" the comma, CR and LF become three
    // spaces in all, giving "a b  c".
    MeasRecord record = sampleRecord("8.6");
    record[R::Position] = QStringLiteral("East,2");
    record[R::Trailer] = QStringLiteral("a,b\r\nc");
    record[R::Code] = QStringLiteral("0012,03");
    record.setPoint(R::RowVoltage, 3, QStringLiteral("1,5"));
    record.setPoint(R::RowVoltage, 4, QStringLiteral("1,5 東\n"));
    text::TextTable texts = captions();
    // The caption stands before the value on its line, so a comma in it would push Ipm out of its
    // column unless captions are cleaned like values.
    texts.set(605, QStringLiteral("Ipm,(A)"));
    const QStringList lines = instrument::measFileLines(record, {}, texts);
    // 47 lines before the column header, the header itself and 120 rows: the same count as for
    // plain texts, so no line break got through.
    EXPECT_EQ(lines.size(), 48 + 120);
    EXPECT_EQ(instrument::measFileBytes(record, {}, texts), meas_samples::fileBytes(lines));
    const MeasRecord back = readLines(lines, MeasVariant::Received).record;
    EXPECT_EQ(back[R::Trailer], "a b  c");
    EXPECT_EQ(back[R::Code], "0012 03");
    EXPECT_EQ(back[R::Ipm], "6");
    EXPECT_EQ(back[R::Rs], "f48");
    EXPECT_EQ(back.point(R::RowVoltage, 3), "1 5");
    EXPECT_EQ(back.point(R::RowVoltage, 4), "1 5 東 ");
    EXPECT_EQ(back.point(R::RowCurrent, 3), currentText(3));
    // The name, in the history layout that carries it.
    const QStringList filed = instrument::measFileLines(record, {MeasVariant::History}, texts);
    EXPECT_EQ(readLines(filed, MeasVariant::History).record[R::Position], "East 2");

    MeasRecord old = sampleRecord("");
    old[R::Trailer] = QStringLiteral("x,y\nz");
    // LineC puts one value on a line, so a comma may stay and just the line break becomes a space.
    // The trailer at index 39 leaves 240 of the 280 lines, enough for 120 voltages and 120
    // currents.
    const QStringList lineLayout = writeLines(old, {MeasVariant::Received, MeasLayout::LineC});
    EXPECT_EQ(lineLayout.size(), 280);
    EXPECT_EQ(lineLayout[39], "x,y z"); // a comma is harmless here
}

// Golden files in tests/fixtures/instrument/history come
// from make_golden.py there, not from this writer.
TEST(MeasFileWriting, GoldenHistoryFiles)
{
    // pointHeader is the index of the curve's column header and follows the same sum as the
    // history rows of the first test: 47 below 8.6, 48 with Rs, 49 with the point total as well.
    const struct {
        const char *file, *version, *pointTotal, *model;
        instrument::Aux18Caption aux18;
        int pointHeader;
    } cases[] = {
        {"ver81.csv", "8.1", "", "A", instrument::Aux18Caption::Plain, 47}, // "VER,8.3", fill factor 0.50
        {"ver85.csv", "8.5", "", "A", instrument::Aux18Caption::Plain, 47}, // no Rs line
        {"ver86.csv", "8.6", "", "A", instrument::Aux18Caption::Plain, 48}, // the Rs line
        {"ver99_250.csv", "99", "250", "A", instrument::Aux18Caption::Plain, 49}, // Rs, PointTotal, 250 points
        {"model3.csv", "8.6", "", "3", instrument::Aux18Caption::ByModelCode, 48}, // caption 616 all the same
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        MeasRecord record = sampleRecord(c.version, c.pointTotal);
        record[R::Code] = QStringLiteral("0012-03-45");
        record[R::Time] = QStringLiteral("10:11:12");
        record[R::Position] = QStringLiteral("東側");
        record[R::CellTemp] = QStringLiteral("45.5");
        record[R::CellTemp2] = QStringLiteral("46.0");
        record[R::ModelCode] = c.model;
        MeasWriteOptions options{MeasVariant::History};
        options.aux18Caption = c.aux18;
        const QByteArray golden = fixture(QStringLiteral("history/") + c.file);
        const QByteArray written = instrument::measFileBytes(record, options, captions());
        EXPECT_EQ(written, golden);
        EXPECT_EQ(instrument::measFileLines(record, options, captions())[c.pointHeader], "C641,C642,C643");

        // Not carried: Aux4 and CellTemp2 (CellTemp's), Rs
        // below 8.6, PointTotal below 99; below 8.3 reads 8.3.
        const MeasFileContent back = instrument::parseMeasFile(golden, MeasVariant::History);
        // The golden bytes are parsed, not the ones just written, so a mistake shared by writer
        // and reader cannot hide. Both checks are fatal because the field comparisons mean nothing
        // if the file did not parse.
        ASSERT_EQ(back.error, MeasReadError::None);
        ASSERT_EQ(back.layout, MeasLayout::Ver);
        const double version = record.value(R::Version);
        // Copied after the write, because writing the 8.1 record stores the computed fill factor
        // in it. A copy made earlier would lack the 0.50 that the file holds.
        MeasRecord expected = record;
        expected[R::Aux4] = QString();
        // The file carries 45.5 alone, so 45.5 is expected in both fields and the 46.0 set above
        // is lost.
        expected[R::CellTemp2] = record[R::CellTemp];
        if (version < 8.3)
            expected[R::Version] = QStringLiteral("8.3");
        if (version < 8.6)
            expected[R::Rs] = QString();
        if (version < 99)
            expected[R::PointTotal] = QString();
        for (int f = 0; f < R::FieldCount; ++f)
            EXPECT_EQ(back.record[f], expected[f]) << "field " << f;
        const int count = record.pointCount();
        EXPECT_EQ(back.record.pointCount(), count);
        // Checked apart from pointCount, so that a curve cut short on reading shows even when the
        // reported count is right.
        EXPECT_EQ(back.record.storedPoints(R::RowVoltage), count);
        for (int k = 0; k < count; ++k) {
            // Fatal, so that one lost row ends the loop at its index instead of reporting the rows
            // after it too.
            ASSERT_EQ(back.record.point(R::RowVoltage, k), record.point(R::RowVoltage, k)) << k;
            ASSERT_EQ(back.record.point(R::RowCurrent, k), record.point(R::RowCurrent, k)) << k;
        }
        // And written again, the same bytes.
        MeasRecord again = back.record;
        // The writer needs a record it may change, hence the copy. ver81.csv reads back as 8.3,
        // for which the stored fill factor is used as it is, so 0.50 is written again without
        // being computed.
        EXPECT_EQ(instrument::measFileBytes(again, {MeasVariant::History}, captions()), golden);
    }
}

TEST(MeasFileWriting, HistoryRecordsAreWrittenBackByteForByte)
{
    // Inline and long texts; no current is 60 or more, or
    // below 0, as those would read "0".
    const char* texts[] = {"0012.50", "5E-1", "  7", "-0", "1.23456789012", "abc", "", "0.000", "東", "+5"};
    MeasRecord record = sampleRecord("99", "300");
    // The ten texts repeat thirty times. Currents run two ahead of voltages, so no row holds the
    // same text twice and swapped columns would show: row 6 has an empty voltage and "東" as its
    // current.
    for (int k = 0; k < 300; ++k) {
        record.setPoint(R::RowVoltage, k, QString::fromUtf8(texts[k % std::size(texts)]));
        record.setPoint(R::RowCurrent, k, QString::fromUtf8(texts[(k + 2) % std::size(texts)]));
    }
    const QByteArray bytes = instrument::measFileBytes(record, {MeasVariant::History}, captions());
    MeasRecord back = instrument::parseMeasFile(bytes, MeasVariant::History).record;
    // Looked at directly, because a text lost in the first write would be missing from both byte
    // arrays and they would still be equal.
    EXPECT_EQ(back.point(R::RowCurrent, 6), "東");
    // Texts such as "0012.50", "5E-1" and "-0" must survive as they were spelled; kept as plain
    // numbers they would be written differently.
    EXPECT_EQ(instrument::measFileBytes(back, {MeasVariant::History}, captions()), bytes);
}

TEST(MeasFileReading, KeyValueRoundTripInBothModes)
{
    // versionBack is the version the file gives after the round trip, which differs from the one
    // written just for 8.1. The count of 2049 is the limit to which the first test sees 3000 cut.
    const struct {
        const char *version, *pointTotal, *versionBack;
        int points;
    } cases[] = {
        {"8.1", "", "8.3", 120}, {"8.3", "", "8.3", 120}, {"8.5", "", "8.5", 120}, {"8.6", "", "8.6", 120},
        {"9.1", "", "9.1", 120}, {"99", "200", "99", 200}, {"99", "2049", "99", 2049},
    };
    for (const auto& c : cases) {
        for (MeasVariant variant : {MeasVariant::Received, MeasVariant::History}) {
            // An empty name must come back empty from a history file without disturbing the other
            // fields. In a received file both choices end as nothing.
            for (const QString& name : {QStringLiteral("f3"), QString()}) {
                SCOPED_TRACE(std::string(c.version) + (variant == MeasVariant::History ? " history" : " received") + " name "
                             + name.toStdString());
                const bool history = variant == MeasVariant::History;
                MeasRecord record = sampleRecord(c.version, c.pointTotal);
                record[R::Position] = name;
                const QStringList lines = instrument::measFileLines(record, {variant}, captions());
                const MeasFileContent back = readLines(lines, variant);
                ASSERT_EQ(back.layout, MeasLayout::Ver);
                const double version = record.value(R::Version);
                for (int f = 0; f < R::FieldCount; ++f) {
                    // These two fields may change on the way, so they are compared after the loop.
                    if (f == R::Version || f == R::CellTemp2)
                        continue;
                    // Names what the layout drops. For 8.5 in a received file, Aux4, Position, Rs
                    // and PointTotal must come back empty; for 99 in history, Aux4 alone of the
                    // fields compared here.
                    const bool carried = f != R::Aux4 && (f != R::Position || history)
                        && (f != R::Rs || version >= 8.6) && (f != R::PointTotal || version >= 99);
                    EXPECT_EQ(back.record[f], carried ? record[f] : QString()) << "field " << f;
                }
                EXPECT_EQ(back.record[R::CellTemp2], history ? record[R::CellTemp] : QString());
                EXPECT_EQ(back.record[R::Version], c.versionBack);
                EXPECT_EQ(back.record.pointCount(), c.points);
                for (int k : {0, c.points - 1}) {
                    EXPECT_EQ(back.record.point(R::RowVoltage, k), record.point(R::RowVoltage, k));
                    EXPECT_EQ(back.record.point(R::RowCurrent, k), record.point(R::RowCurrent, k));
                }
                // One index past the curve has to give an empty text, even with 2049 points where
                // the record is full.
                EXPECT_EQ(back.record.point(R::RowVoltage, c.points), "");
            }
        }
    }
}

TEST(MeasFile, ShortInstrumentRecordsTravelInTheThirdLineLayout)
{
    // Size 1120 selects the short layout in buildRecord. The curve falls from 400 to 281 and from
    // 8000 to 6810, so neighbouring points differ and a shift by one would show.
    test_records::InstrumentRecord source;
    source.size = 1120;
    for (unsigned k = 0; k < 120; ++k) {
        source.volts.push_back(400 - k);
        source.amps.push_back(8000 - 10 * k);
    }
    instrument::DecodeState state;
    // The clock callback returns an invalid time, which keeps the PC's real clock out of the
    // result.
    const auto decoded = instrument::decodeShortRecord(
        QByteArray::fromStdString(test_records::buildRecord(source)), state, [] { return QDateTime(); });
    ASSERT_TRUE(decoded);
    MeasRecord record = *decoded;
    const QStringList lines = writeLines(record, {MeasVariant::Received, MeasLayout::LineC});
    ASSERT_EQ(lines.size(), 280);
    const MeasFileContent back = readLines(lines, MeasVariant::Received);
    ASSERT_EQ(back.layout, MeasLayout::LineC);
    meas_samples::expectSameRecord(back.record, record);
}

TEST(MeasFile, WrittenAndReadOnDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("250630_101112_0012-03-45.csv"));
    MeasRecord record = sampleRecord("8.6");
    record[R::Trailer] = QStringLiteral("東側");
    ASSERT_TRUE(instrument::HistoryFileWrite(path, record, {}, captions()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file is in Shift_JIS, two bytes for each Japanese character: the eight bytes here are
    // the caption "測定番号", and the four after C640 below are "東側". Lines end in CR LF, the last one
    // included.
    EXPECT_TRUE(bytes.startsWith("VER,8.6\r\n\x91\xaa\x92\xe8\x94\xd4\x8d\x86,f0\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nC640,\x93\x8c\x91\xa4\r\n"));
    EXPECT_TRUE(bytes.endsWith("119,119.5,0.1\r\n"));

    const MeasFileContent back = instrument::readMeasFile(path, MeasVariant::Received);
    EXPECT_EQ(back.error, MeasReadError::None);
    EXPECT_EQ(back.record[R::Trailer], "東側");
    EXPECT_FALSE(
        instrument::HistoryFileWrite(dir.filePath(QStringLiteral("no/such/folder.csv")), record, {}, captions()));

    // Missing, a folder, or too large (never read in).
    const QString large = dir.filePath(QStringLiteral("large.csv"));
    QFile grown(large);
    ASSERT_TRUE(grown.open(QIODevice::WriteOnly));
    // The file starts with valid content and passes the limit by a single byte, so its size is the
    // one reason left to refuse it.
    grown.write(bytes);
    ASSERT_TRUE(grown.resize(instrument::MaxMeasFileBytes + 1));
    grown.close();
    for (const QString& unreadable : {dir.filePath(QStringLiteral("missing.csv")), dir.path(), large}) {
        const MeasFileContent none = instrument::readMeasFile(unreadable, MeasVariant::History);
        EXPECT_EQ(none.error, MeasReadError::Unreadable) << unreadable.toStdString();
        EXPECT_EQ(none.layout, MeasLayout::None);
        EXPECT_EQ(none.record[R::Code], "");
    }
    const QString empty = dir.filePath(QStringLiteral("empty.csv"));
    // The temporary QFile creates the file and closes it at the end of the statement, leaving zero
    // bytes. Such a file can be opened but holds nothing, hence Empty and not Unreadable.
    QFile(empty).open(QIODevice::WriteOnly);
    EXPECT_EQ(instrument::readMeasFile(empty, MeasVariant::History).error, MeasReadError::Empty);
}

TEST(MeasFile, GoldenKeyValueFile)
{
    // An 8.6 record as the transfer writes it.
    test_records::InstrumentRecord source;
    // tailFrom83 puts 17 characters before these 11, and buildRecord pads the 28 to 29. Model 3
    // together with ByModelCode below makes the writer choose caption 649.
    source.tail = test_records::tailFrom83("00123TRAIL6");
    source.model = "3";
    for (unsigned k = 0; k < 120; ++k) {
        source.volts.push_back(4000 - 30 * k);
        // Currents fall from 8900 to 8801, then the last twenty points jump to 0xEA60, which is
        // 60000, so the golden file also pins down how such a step is decoded.
        source.amps.push_back(k < 100 ? 8900 - k : 0xEA60);
    }
    instrument::DecodeState state;
    MeasRecord record = instrument::decodeLongRecord(
        QByteArray::fromStdString(test_records::buildRecord(source)), state, [] { return QDateTime(); });
    MeasWriteOptions options;
    options.aux18Caption = instrument::Aux18Caption::ByModelCode;
    const QByteArray bytes = instrument::measFileBytes(record, options, captions());
    EXPECT_EQ(bytes, fixture(QStringLiteral("ver86_received.csv")));
}
