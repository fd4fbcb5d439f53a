// Files built from the layouts' tables, not the writer.
#include "meas_file_samples.h"

#include <QRegularExpression>
#include <map>
#include <gtest/gtest.h>

using instrument::MeasFileContent;
using instrument::MeasLayout;
using instrument::MeasReadError;
using instrument::MeasRecord;
using instrument::MeasVariant;
using meas_samples::currentText;
using meas_samples::fileBytes;
using meas_samples::readLines;
using meas_samples::voltageText;
using R = MeasRecord;

namespace {

// Tests loop over both modes because the same bytes can give different fields: the history reader
// derives some values where the received reader keeps the text it finds.
constexpr MeasVariant Modes[] = {MeasVariant::Received, MeasVariant::History};

// Labels the trace messages, so a failure deep in the nested loops names the mode it came from.
std::string modeName(MeasVariant mode) { return mode == MeasVariant::History ? "history" : "received"; }

// Takes the list by value and returns it, so calls can be nested: fieldRange(fieldRange({0, 1}, 4,
// 5), 8, 8) gives 0, 1, 4, 5, 8. Both ends are included, and a last below first adds nothing.
std::vector<int> fieldRange(std::vector<int> fields, int first, int last)
{
    for (int f = first; f <= last; ++f)
        fields.push_back(f);
    return fields;
}

// Appends b behind a. The order matters to fieldLinesOf, where a field's place in the result is
// the place of its line in the file.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Field of each line 1, 2, ... for version v (history
// numbering; received files lack field 3).
std::vector<int> fieldLinesOf(double v)
{
    // Fields 4 and 9 have no line of their own in these tables, hence the gaps. Below 8.2 a
    // history file has 16 + 20 + 4 + 1 = 41 field lines.
    const std::vector<int> head = fieldRange({0, 1, 2, 3, 5, 6, 7, 8}, 10, 17);
    if (v < 8.2)
        return fieldRange(fieldRange(head, 18, 37), 38, 41) + std::vector<int>{49};
    // From 8.2 on, field 43 stands between 17 and 18. Each later field moves down one line, so
    // reading with the older table would be off by one from there to the trailer.
    std::vector<int> column = fieldRange(head + std::vector<int>{43}, 18, 37);
    if (v < 8.3)
        return fieldRange(column, 38, 41) + std::vector<int>{49};
    // From 8.3 on, fields 44 to 47 go in between 37 and 38, which is why the run from 18 to 41 is
    // built in two parts.
    column = fieldRange(fieldRange(column, 44, 47), 38, 41);
    if (v < 8.6)
        return column + std::vector<int>{49};
    // Versions are compared as numbers, so 10.0 lands here with 8.6. Compared as text it would
    // sort before 8.2 and get the shortest table.
    if (v < 99)
        return column + std::vector<int>{48, 49};
    return column + std::vector<int>{48, 49, 50};
}

// Field f's line is "K<f>,v<f>" unless in `values`;
// then the points header and the sample curve.
QStringList keyValueFile(const QString& firstLine, double v, MeasVariant mode, const std::map<int, QString>& values,
    int points, bool blankLines = true)
{
    QStringList lines = {firstLine};
    for (int f : fieldLinesOf(v)) {
        // A received file has no line at all for this field, not an empty one, so the lines after
        // it move up by one.
        if (f == R::Position && mode == MeasVariant::Received)
            continue;
        // The value goes in behind the first comma unchanged, so one with a comma of its own, such
        // as "v8,w9", makes a three-part line.
        lines << QStringLiteral("K%1,%2").arg(f).arg(values.count(f) ? values.at(f) : QStringLiteral("v%1").arg(f));
        if (blankLines && (f == R::Time || f == R::Trailer))
            lines << QString() << QStringLiteral("no comma"); // neither moves the later lines
    }
    lines << QStringLiteral("No,V,I");
    // The number of point lines is independent of the total given in `values`, so a test can make
    // the two disagree, as with a total of 3000 over 2049 lines.
    for (int k = 0; k < points; ++k)
        lines << QStringLiteral("%1,%2,%3").arg(k).arg(voltageText(k), currentText(k));
    return lines;
}

// Lines "h<f>,x" (not the date or `values`), then the
// curve's 120 voltages and 120 currents.
QStringList lineLayoutFile(MeasLayout layout, MeasVariant mode, const std::map<int, QString>& values = {})
{
    // The layouts differ in how far the run of fields from 10 goes. That changes the number of
    // lines, which is what the reader has to tell them apart by.
    const int last = layout == MeasLayout::LineA ? R::Tilt : layout == MeasLayout::LineB ? R::JudgeType : R::ModelCode;
    // Unlike the key/value tables, these layouts do have a line for field 4; field 9 still has
    // none.
    std::vector<int> fields = fieldRange(fieldRange({0, 1, 2, 3}, 4, 8), 10, last);
    fields.push_back(R::Trailer);
    QStringList lines;
    for (int f : fields) {
        if (f == R::Position && mode == MeasVariant::Received)
            continue;
        // A value replaces the whole line here, since these layouts have no key in front of it.
        if (values.count(f))
            lines << values.at(f);
        else
            lines << (f == R::Date ? QStringLiteral("2025/06/30") : QStringLiteral("h%1,x").arg(f));
    }
    // Voltages and currents are two separate blocks, so the current of point k comes 120 lines
    // after its voltage.
    for (int k = 0; k < R::ClassicPoints; ++k)
        lines << voltageText(k);
    for (int k = 0; k < R::ClassicPoints; ++k)
        lines << currentText(k);
    return lines;
}

// Looks at the stored points of each row rather than at pointCount(), which gives 120 for a record
// without a version even when nothing is stored.
void expectEmpty(const MeasRecord& record)
{
    for (int f = 0; f < R::FieldCount; ++f)
        EXPECT_EQ(record[f], "") << "field " << f;
    for (int row = 0; row < R::PointRows; ++row)
        EXPECT_EQ(record.storedPoints(row), 0);
}

} // namespace

// Works out the expected record on its own from the field table and then compares all fields, so a
// value that also lands in a wrong field fails as well.
TEST(MeasFileReading, EveryLineIntoItsFieldByVersion)
{
    // pointLines is what the file holds, count what the record reports. They part when the total
    // is unusable: with "-5" the 10 point lines are stored, but the count is 0.
    const struct {
        const char* firstLine;
        double v;
        const char* pointTotal;
        int pointLines, count;
        bool secondCellTemp; // the CellTemp line carries CellTemp2 too
        bool blankLines;
    } cases[] = {
        {"VER,8.1", 8.1, "", 120, 120, false, true},
        {"VER,", 0, "", 120, 120, false, true}, // no version: the table below 8.2
        {"VER,8.2", 8.2, "", 120, 120, true, true},
        {"ver,8.5", 8.5, "", 120, 120, true, true},
        {"VER,8.5", 8.5, "", 120, 120, false, true},
        {"Ver,8.6", 8.6, "", 120, 120, false, true},
        {"VER,10.0", 10.0, "", 120, 120, true, true}, // read like 8.6
        {"VER,99", 99, "300", 300, 300, true, true},
        {"VER,99.0", 99, "300", 300, 300, false, true},
        // Older layouts' line counts; "VER" decides first.
        {"VER,99", 99, "216", 216, 216, false, false},
        {"VER,99", 99, "217", 217, 217, false, false},
        {"VER,99", 99, "218", 218, 218, false, false},
        {"VER,99", 99, "231", 231, 231, false, false},
        {"VER,99", 99, "3000", 2049, 2049, false, true}, // more than a record holds
        {"VER,99", 99, "-5", 10, 0, false, true},
        {"VER,99", 99, "many", 10, 0, false, true},
    };
    for (const auto& c : cases) {
        for (MeasVariant mode : Modes) {
            SCOPED_TRACE(std::string(c.firstLine) + " " + c.pointTotal + " " + modeName(mode));
            const bool history = mode == MeasVariant::History;
            // The history reader computes with these, so they must be real numbers. Below 8.2 the
            // fill factor is Pmax / (Voc * Isc) = 5.0 / (10 * 1), written as "0.50".
            std::map<int, QString> values = {{R::Pmax, QStringLiteral("5.0")}, {R::Voc, QStringLiteral("10")},
                {R::Isc, QStringLiteral("1")}, {R::PointTotal, QString::fromLatin1(c.pointTotal)}};
            if (c.secondCellTemp)
                values[R::CellTemp] = QStringLiteral("v8,w9");
            const QStringList lines = keyValueFile(c.firstLine, c.v, mode, values, c.pointLines, c.blankLines);
            const MeasFileContent back = readLines(lines, mode);
            ASSERT_EQ(back.error, MeasReadError::None);
            ASSERT_EQ(back.layout, MeasLayout::Ver);
            EXPECT_FALSE(back.needsLayoutB);

            // Starts with all fields empty and takes the table's values first; the steps after
            // that replace what the reader derives, so their order matters.
            std::vector<QString> expected(R::FieldCount);
            for (int f : fieldLinesOf(c.v))
                expected[std::size_t(f)] = values.count(f) ? values.at(f) : QStringLiteral("v%1").arg(f);
            // The version comes from the first line, not from a field line. "VER," leaves it
            // empty.
            expected[R::Version] = QString::fromLatin1(c.firstLine).section(u',', 1);
            expected[R::CellTemp] = QStringLiteral("v8");
            if (!history)
                expected[R::Position] = QString();
            // From 8.3 on, the history reader fills CellTemp2 from the third part of the CellTemp
            // line or, without one, repeats CellTemp. At 8.2 a third part is dropped, as it is by
            // the received reader.
            if (history && c.v >= 8.3)
                expected[R::CellTemp2] = c.secondCellTemp ? QStringLiteral("w9") : QStringLiteral("v8");
            // Point 60 gives 60.5 * 6.0 = 363, against 59.5 * 6.1 = 362.95 before it and 61.5 *
            // 5.9 = 362.85 after it. The current is written as a number, so the curve's "6.0"
            // becomes "6".
            if (history && c.v < 8.6) { // the sample curve's greatest power
                expected[R::Vpm] = QStringLiteral("60.5");
                expected[R::Ipm] = QStringLiteral("6");
            }
            if (history && c.v < 8.2)
                expected[R::FillFactor] = QStringLiteral("0.50");
            for (int f = 0; f < R::FieldCount; ++f)
                EXPECT_EQ(back.record[f], expected[std::size_t(f)]) << "field " << f;

            EXPECT_EQ(back.record.pointCount(), c.count);
            EXPECT_EQ(back.record.storedPoints(R::RowVoltage), std::min(c.pointLines, R::MaxPoints));
            // The first and last points are enough to show a shift by one line, for instance if
            // the header or a field line had been taken for a point.
            for (int k : {0, c.pointLines - 1}) {
                EXPECT_EQ(back.record.point(R::RowVoltage, k), voltageText(k));
                EXPECT_EQ(back.record.point(R::RowCurrent, k), currentText(k));
            }
            EXPECT_EQ(back.record.point(R::RowVoltage, c.pointLines), "");
            EXPECT_EQ(back.record.storedPoints(R::RowPower), 0); // powers are computed, never stored
        }
    }
}

// An earlier build added it once a name was typed; only
// exactly one extra field line marks it.
TEST(MeasFileReading, TheReceivedReaderTakesTheNameLineWhereAFileHasIt)
{
    // The third shape has the name line too, but its three-part temperature line keeps the reader
    // from choosing the table with the name, so nameLine stays false there.
    enum class Shape { NoNameLine, NameLine, NameLineAndSecondCellTemp };
    const struct {
        const char* firstLine;
        double v;
        Shape shape;
    } cases[] = {
        {"VER,8.1", 8.1, Shape::NoNameLine},
        {"VER,8.1", 8.1, Shape::NameLine},
        {"VER,8.2", 8.2, Shape::NameLine},
        {"VER,8.5", 8.5, Shape::NoNameLine},
        {"VER,8.5", 8.5, Shape::NameLine},
        {"VER,8.6", 8.6, Shape::NoNameLine},
        {"VER,8.6", 8.6, Shape::NameLine},
        {"VER,10.0", 10.0, Shape::NameLine},
        {"VER,99", 99, Shape::NoNameLine},
        {"VER,99", 99, Shape::NameLine},
        // In-place editor: a three-part line first.
        {"VER,8.6", 8.6, Shape::NameLineAndSecondCellTemp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstLine << " shape " << int(c.shape));
        std::map<int, QString> values = {{R::PointTotal, QStringLiteral("130")}};
        if (c.shape == Shape::NameLineAndSecondCellTemp)
            values[R::CellTemp] = QStringLiteral("v8,w9");
        // Writing in history form is what puts the Position line into the file; it is then read
        // back in received mode.
        const MeasVariant written = c.shape == Shape::NoNameLine ? MeasVariant::Received : MeasVariant::History;
        const QStringList lines = keyValueFile(c.firstLine, c.v, written, values, c.v >= 99 ? 130 : 120);
        const MeasFileContent back = readLines(lines, MeasVariant::Received);
        ASSERT_EQ(back.error, MeasReadError::None);
        ASSERT_EQ(back.layout, MeasLayout::Ver);
        EXPECT_EQ(back.nameLine, c.shape == Shape::NameLine);

        // Line i feeds field i of the chosen table.
        std::vector<int> table = fieldLinesOf(c.v);
        // In the third shape the file still has the name line while the table lacks it, so the
        // values shift: "K3,v3" lands in field 5, "K7,v7" in field 8 and "K8,v8,w9" in field 10 as
        // "v8".
        if (c.shape != Shape::NameLine)
            std::erase(table, int(R::Position));
        // Leaves out the version line, the blank and comma-free lines, the points header and the
        // points, so that index i counts field lines alone.
        const QStringList fieldLines = lines.filter(QRegularExpression(QStringLiteral("^K")));
        std::vector<QString> expected(R::FieldCount);
        // Runs over the table, not the lines: in the shifted shape the file has one field line
        // more than the table, and the last one, K49, feeds no field.
        for (std::size_t i = 0; i < table.size(); ++i)
            expected[std::size_t(table[i])] = fieldLines[qsizetype(i)].section(u',', 1, 1);
        expected[R::Version] = QString::fromLatin1(c.firstLine).section(u',', 1);
        for (int f = 0; f < R::FieldCount; ++f)
            EXPECT_EQ(back.record[f], expected[std::size_t(f)]) << "field " << f;
        // The shifted shape leaves a field line over in front of the points, so only its fields
        // are compared.
        if (c.shape != Shape::NameLineAndSecondCellTemp) {
            EXPECT_EQ(back.record.pointCount(), c.v >= 99 ? 130 : 120);
            EXPECT_EQ(back.record.point(R::RowVoltage, 0), voltageText(0));
            EXPECT_EQ(back.record.point(R::RowCurrent, back.record.pointCount() - 1),
                      currentText(back.record.pointCount() - 1));
        }
    }
}

TEST(MeasFileReading, LineLayoutsByLineCountInBothModes)
{
    const struct {
        MeasLayout layout;
        int lastBeforeTrailer;
    } layouts[] = {{MeasLayout::LineA, R::Tilt}, {MeasLayout::LineB, R::JudgeType}, {MeasLayout::LineC, R::ModelCode}};
    for (const auto& l : layouts) {
        for (MeasVariant mode : Modes) {
            // The line count decides the layout, and a file with or without its last line end must
            // come out as the same one.
            for (bool finalLineEnd : {true, false}) {
                SCOPED_TRACE(testing::Message() << "layout " << int(l.layout) << " " << modeName(mode)
                                                << " final line end " << finalLineEnd);
                const bool history = mode == MeasVariant::History;
                const MeasFileContent back = readLines(lineLayoutFile(l.layout, mode), mode, finalLineEnd);
                ASSERT_EQ(back.error, MeasReadError::None);
                ASSERT_EQ(back.layout, l.layout);
                const MeasRecord& r = back.record;
                EXPECT_EQ(r[R::Code], "h0,x"); // a whole line, commas and all
                EXPECT_EQ(r[R::Date], "25/06/30");
                EXPECT_EQ(r[R::Position], history ? "h3,x" : "");
                EXPECT_EQ(r[R::Aux4], "h4,x");
                // The history reader's two-value rule.
                EXPECT_EQ(r[R::CellTemp], history ? "h8" : "h8,x");
                // The history reader splits "h8,x" at the comma into the two temperatures; the
                // received reader keeps the whole line in the first and leaves the second empty.
                EXPECT_EQ(r[R::CellTemp2], history ? "x" : "");
                // Vpm, Ipm from the peak: history only.
                EXPECT_EQ(r[R::Vpm], history ? "60.5" : "h5,x");
                EXPECT_EQ(r[R::Ipm], history ? "6" : "h6,x");
                // Checking the last field filled and the next one still empty pins down where this
                // layout's run of fields ends.
                EXPECT_EQ(r[l.lastBeforeTrailer], QStringLiteral("h%1,x").arg(l.lastBeforeTrailer));
                EXPECT_EQ(r[l.lastBeforeTrailer + 1], "");
                EXPECT_EQ(r[R::Trailer], "h49,x");
                // These layouts have no line for the version. The empty version is also what makes
                // pointCount() give 120 below.
                EXPECT_EQ(r[R::Version], "");
                EXPECT_EQ(r[R::FillFactor], "");
                EXPECT_EQ(r.pointCount(), 120);
                for (int k : {0, 119}) {
                    EXPECT_EQ(r.point(R::RowVoltage, k), voltageText(k));
                    EXPECT_EQ(r.point(R::RowCurrent, k), currentText(k));
                }
            }
        }
    }

    // No comma: the history reader fills both.
    const MeasFileContent one =
        readLines(lineLayoutFile(MeasLayout::LineC, MeasVariant::History, {{R::CellTemp, QStringLiteral("45.5")}}),
            MeasVariant::History);
    EXPECT_EQ(one.record[R::CellTemp], "45.5");
    EXPECT_EQ(one.record[R::CellTemp2], "45.5");

    // Lines past the last current are ignored; other counts
    // are no measurement file.
    QStringList longer = lineLayoutFile(MeasLayout::LineA, MeasVariant::History);
    // Read without a final line end, this adds exactly one line to a complete file.
    longer << QStringLiteral("extra");
    EXPECT_EQ(readLines(longer, MeasVariant::History, false).layout, MeasLayout::LineA);
    for (MeasVariant mode : Modes) {
        // An unknown line count is not reported as an error, so a caller has to look at the layout
        // as well as at the error.
        const MeasFileContent none = readLines(QStringList(100, QStringLiteral("x")), mode);
        EXPECT_EQ(none.layout, MeasLayout::None);
        EXPECT_EQ(none.error, MeasReadError::None);
        expectEmpty(none.record);
    }
    // Received layout A, read as history: one line short.
    EXPECT_EQ(readLines(lineLayoutFile(MeasLayout::LineA, MeasVariant::Received), MeasVariant::History, false).layout,
        MeasLayout::None);
}

TEST(MeasFileReading, CurrentRuleOfTheHistoryReader)
{
    const char* currents[] = {"60", "75.2", "-0.1", "59.99", "0", "abc", "1E2", " 6 0"};
    // A value below 0 or from 60 up becomes "0"; other texts stay as they are. "1E2" is 100 and "
    // 6 0" reads as 60 because blanks are skipped, so both are replaced, while "abc" has the value
    // 0 and stays.
    const char* history[] = {"0", "0", "0", "59.99", "0", "abc", "0", "0"};
    for (MeasVariant mode : Modes) {
        for (bool keyValue : {true, false}) {
            SCOPED_TRACE(modeName(mode) + (keyValue ? " key/value" : " layout C"));
            // Both layouts end with the 120 currents.
            QStringList lines = keyValue ? keyValueFile(QStringLiteral("VER,8.6"), 8.6, mode, {}, 120)
                                         : lineLayoutFile(MeasLayout::LineC, mode);
            // Counting back from the end suits both forms: the last 120 lines are whole point
            // lines in one and the block of currents in the other.
            const qsizetype first = lines.size() - 120;
            for (int k = 0; k < int(std::size(currents)); ++k)
                lines[first + k] = keyValue ? QStringLiteral("%1,1,%2").arg(k).arg(currents[k]) : currents[k];
            const MeasRecord back = readLines(lines, mode).record;
            for (int k = 0; k < int(std::size(currents)); ++k)
                EXPECT_EQ(back.point(R::RowCurrent, k), mode == MeasVariant::History ? history[k] : currents[k])
                    << currents[k];
        }
    }
}

TEST(MeasFileReading, TheFirstGreatestPowerGivesVpmAndIpm)
{
    // In the first case 10.5 * 2 and 21 * 1 both give 21, and the earlier point wins. The result
    // is written anew from the numbers, so "010.50" and "2.0" come back as "10.5" and "2". In the
    // 8.1 case 3 * 4 ties with the later 2 * 6.
    const struct {
        const char* version;
        std::vector<std::pair<const char*, const char*>> points;
        const char *vpm, *ipm;
    } cases[] = {
        {"8.5", {{"010.50", "2.0"}, {"21", "1"}, {"5", "3"}}, "10.5", "2"}, // a tie: the first wins
        {"8.2", {{"0.1", "3"}, {"0.3", "1"}}, "0.1", "3"}, // equal at 15 digits
        {"8.1", {{"1", "2"}, {"3", "4"}, {"2", "6"}}, "3", "4"},
        {"8.5", {{"0", "5"}, {"abc", "2"}, {"-3", "1"}}, "v5", "v6"}, // no power above 0: as read
        {"8.6", {{"1", "2"}, {"3", "4"}}, "v5", "v6"}, // from 8.6 on always as read
        {"99", {{"1", "2"}, {"3", "4"}}, "v5", "v6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const double v = QString::fromLatin1(c.version).toDouble();
        // With zero points the header is the last line, so the case's own points can be appended
        // straight after it.
        QStringList lines = keyValueFile(QStringLiteral("VER,%1").arg(c.version), v, MeasVariant::History,
            {{R::PointTotal, QString::number(c.points.size())}}, 0);
        for (std::size_t k = 0; k < c.points.size(); ++k)
            lines << QStringLiteral("%1,%2,%3").arg(k).arg(c.points[k].first, c.points[k].second);
        // Below 99: 120 points, the rest without power.
        for (qsizetype k = qsizetype(c.points.size()); v < 99 && k < R::ClassicPoints; ++k)
            lines << QStringLiteral("%1,0,0").arg(k);
        const MeasRecord back = readLines(lines, MeasVariant::History).record;
        EXPECT_EQ(back[R::Vpm], c.vpm);
        EXPECT_EQ(back[R::Ipm], c.ipm);
        EXPECT_EQ(back[R::Pmax], "v15"); // never changed
    }
}

TEST(MeasFileReading, ModelCodeIAndJAskForColumnSetB)
{
    // The code must be exactly one letter, in either case. Blanks are not trimmed and a second
    // letter spoils the match, so " J" and "IJ" do not count.
    const std::pair<const char*, bool> cases[] = {{"j", true}, {"J", true}, {"i", true}, {"I", true}, {"K", false},
        {"z", false}, {"Z", false}, {"", false}, {"IJ", false}, {" J", false}};
    for (const auto& [code, layoutB] : cases) {
        for (MeasVariant mode : Modes) {
            SCOPED_TRACE(std::string(code) + " " + modeName(mode));
            const QString model = QString::fromLatin1(code);
            // Four of the five field tables are covered; the one for 8.3 up to 8.6 is left out.
            for (const char* version : {"8.1", "8.2", "8.6", "99"}) {
                const QStringList lines = keyValueFile(QStringLiteral("VER,%1").arg(version),
                    QString::fromLatin1(version).toDouble(), mode, {{R::ModelCode, model}}, 120);
                const MeasFileContent back = readLines(lines, mode);
                EXPECT_EQ(back.record[R::ModelCode], model) << version;
                EXPECT_EQ(back.needsLayoutB, layoutB) << version;
            }
            // Layout C is used because its run of fields ends with the model code, while A and B
            // end with other fields.
            EXPECT_EQ(readLines(lineLayoutFile(MeasLayout::LineC, mode, {{R::ModelCode, model}}), mode).needsLayoutB,
                layoutB);
        }
    }
}

TEST(MeasFileReading, DatesAreBroughtToTwoDigitYears)
{
    // A four-digit year loses its first two digits, and single-digit months and days are then
    // padded. A date that already has a two-digit year stays as it is, even unpadded. The
    // separator is kept, and month 13 passes because the calendar is not checked.
    const std::pair<const char*, const char*> cases[] = {
        {"25/06/30", "25/06/30"}, {"2025/06/30", "25/06/30"}, {"2025/6/3", "25/06/03"},
        {"2025-06-30", "25-06-30"}, {"2025/13/45", "25/13/45"}, {"", ""}, {"25/6/3", "25/6/3"},
    };
    for (const auto& [date, expected] : cases)
        for (MeasVariant mode : Modes) {
            const QStringList lines = keyValueFile(QStringLiteral("VER,8.6"), 8.6, mode, {{R::Date, date}}, 120);
            EXPECT_EQ(readLines(lines, mode).record[R::Date], expected) << date;
        }
}

TEST(MeasFileReading, FailedReadsLeaveTheRecordEmpty)
{
    // A successful read of this code sets needsLayoutB, so the false flags below show that a
    // failed read hands on nothing from the lines it got through.
    const std::map<int, QString> modelJ = {{R::ModelCode, QStringLiteral("J")}};
    for (MeasVariant mode : Modes) {
        SCOPED_TRACE(modeName(mode));
        const MeasFileContent empty = instrument::parseMeasFile(QByteArray(), mode);
        EXPECT_EQ(empty.error, MeasReadError::Empty);
        EXPECT_EQ(empty.layout, MeasLayout::None);

        // One line short, last line end kept: still C.
        QStringList shortC = lineLayoutFile(MeasLayout::LineC, mode, modelJ);
        // The last line end makes up for the missing line in the count, so the layout is still
        // found and reported although the last current is gone.
        shortC.removeLast();
        const MeasFileContent truncated = readLines(shortC, mode, true);
        EXPECT_EQ(truncated.layout, MeasLayout::LineC);
        EXPECT_EQ(truncated.error, MeasReadError::Truncated);
        EXPECT_FALSE(truncated.needsLayoutB);
        expectEmpty(truncated.record);

        // A key/value file one point line short.
        const MeasFileContent cut = readLines(keyValueFile(QStringLiteral("VER,8.6"), 8.6, mode, modelJ, 119), mode);
        EXPECT_EQ(cut.error, MeasReadError::Truncated);
        EXPECT_FALSE(cut.needsLayoutB);
        expectEmpty(cut.record);

        // 2,049 point lines are the most a record takes.
        QStringList full = keyValueFile(QStringLiteral("VER,99"), 99, mode,
            {{R::ModelCode, QStringLiteral("J")}, {R::PointTotal, QStringLiteral("2049")}}, R::MaxPoints);
        const MeasFileContent most = readLines(full, mode);
        EXPECT_EQ(most.error, MeasReadError::None);
        EXPECT_EQ(most.record.point(R::RowVoltage, 2048), voltageText(2048));
        // Points 0 to 2048 fill the record, so this one is too many. The total still says 2049:
        // the number of point lines raises the error, not the total, and a total of 3000 over 2049
        // lines reads without one.
        full << QStringLiteral("2049,1,1");
        const MeasFileContent tooMany = readLines(full, mode);
        EXPECT_EQ(tooMany.error, MeasReadError::TooManyPoints);
        EXPECT_FALSE(tooMany.needsLayoutB);
        expectEmpty(tooMany.record);
        full.last() = QString(); // lines without a comma are no point lines
        EXPECT_EQ(readLines(full, mode).error, MeasReadError::None);
    }
}

TEST(MeasFileReading, LineEndsAndBadBytesDoNotMatter)
{
    for (MeasVariant mode : Modes) {
        // One file of each kind, since one is recognised by its first line and the other by its
        // line count, which line ends could upset.
        for (const QStringList& lines : {keyValueFile(QStringLiteral("VER,8.6"), 8.6, mode, {}, 120),
                 lineLayoutFile(MeasLayout::LineB, mode)}) {
            const QByteArray crlf = fileBytes(lines);
            const MeasFileContent expected = instrument::parseMeasFile(crlf, mode);
            // Without this, two unrecognised files would give two empty records and the comparison
            // below would pass for nothing.
            ASSERT_NE(expected.layout, MeasLayout::None);
            QByteArray lf = crlf;
            lf.replace("\r\n", "\n");
            QByteArray cr = crlf;
            cr.replace("\r\n", "\r");
            // In turn: CRLF without the last line end, LF, LF without the last one, and CR alone.
            for (const QByteArray& bytes : {crlf.chopped(2), lf, lf.chopped(1), cr}) {
                const MeasFileContent back = instrument::parseMeasFile(bytes, mode);
                EXPECT_EQ(back.layout, expected.layout);
                meas_samples::expectSameRecord(back.record, expected.record);
            }
        }
    }

    // Bytes outside code page 932: replaced, not fatal.
    for (MeasVariant mode : Modes) {
        QByteArray bytes = fileBytes(keyValueFile(QStringLiteral("VER,8.6"), 8.6, mode, {}, 120));
        // 0x81 opens a two-byte character, and the carriage return behind it cannot complete one.
        // It must become a single replacement character without swallowing the line end.
        bytes.replace("K49,v49", "K49,v\x81");
        // The pattern occurs once, in the line of point 5; point 15, for example, reads
        // "15,15.5,". Both bytes are replaced separately, which gives two replacement characters.
        bytes.replace("5,5.5,", "5,\xff\x80,");
        const MeasRecord back = instrument::parseMeasFile(bytes, mode).record;
        EXPECT_EQ(back[R::Trailer], QStringLiteral("v\uFFFD"));
        EXPECT_EQ(back.point(R::RowVoltage, 5), QStringLiteral("\uFFFD\uFFFD"));
        // The next point still reads correctly, so the bad bytes have not moved any later line.
        EXPECT_EQ(back.point(R::RowVoltage, 6), voltageText(6));
    }
}
