// The record's compact point store and point count.
#include "instrument/core/meas_record.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

using instrument::MeasRecord;
using R = MeasRecord;

TEST(MeasRecordPoints, TextsComeBackAsStoredInAnyOrder)
{
    // Short ASCII is held inline, the rest as QStrings.
    const QString texts[] = {QString(), QStringLiteral("0"), QStringLiteral("-12.5"), QStringLiteral("1234567"),
        QStringLiteral("12345678"), QStringLiteral("1.23456789012345"), QStringLiteral("東側"),
        QStringLiteral("a,b"), QStringLiteral(" 7 ")};
    // The two rows start one text apart, so a point read from the wrong row or from a neighbouring
    // place does not match.
    const int n = int(std::size(texts));
    MeasRecord record;
    // Currents first, backwards, as a decoder may.
    for (int k = R::MaxPoints - 1; k >= 0; --k)
        record.setPoint(R::RowCurrent, k, texts[(k + 1) % n]);
    for (int k = 0; k < R::MaxPoints; ++k)
        record.setPoint(R::RowVoltage, k, texts[k % n]);
    // The count is meaningful because the last point, 2048, gets text 2048 % 9 = 5, which is not
    // empty.
    EXPECT_EQ(record.storedPoints(R::RowVoltage), R::MaxPoints);
    EXPECT_EQ(record.storedPoints(R::RowPower), 0);
    for (int k = 0; k < R::MaxPoints; ++k) {
        ASSERT_EQ(record.point(R::RowVoltage, k), texts[k % n]) << k;
        ASSERT_EQ(record.point(R::RowCurrent, k), texts[(k + 1) % n]) << k;
    }

    // Long over inline, inline over long, long over long.
    record.setPoint(R::RowVoltage, 1, QStringLiteral("東"));
    // Point 4 held "12345678", which is too long for the inline form; point 1 held "0" inline and
    // point 5 a long number.
    record.setPoint(R::RowVoltage, 4, QStringLiteral("9"));
    record.setPoint(R::RowVoltage, 5, QStringLiteral("0.000000001"));
    EXPECT_EQ(record.point(R::RowVoltage, 1), "東");
    EXPECT_EQ(record.point(R::RowVoltage, 4), "9");
    EXPECT_EQ(record.point(R::RowVoltage, 5), "0.000000001");

    // A copy is a record of its own.
    MeasRecord copy = record;
    // The point changed here holds a long text, which is kept outside the inline form, so storage
    // shared between the two records would show in the original.
    copy.setPoint(R::RowVoltage, 5, QStringLiteral("1"));
    EXPECT_EQ(record.point(R::RowVoltage, 5), "0.000000001");
}

// Indexes outside the table are ignored when writing and give an empty text or 0 when reading, so
// callers need no range check of their own.
TEST(MeasRecordPoints, OutsideTheTableNothingIsStored)
{
    MeasRecord record;
    record.setPoint(R::RowVoltage, -1, QStringLiteral("1"));
    record.setPoint(R::RowVoltage, R::MaxPoints, QStringLiteral("1"));
    record.setPointBytes(R::RowCurrent, R::MaxPoints, "1");
    record.setPoint(R::PointRows, 0, QStringLiteral("1"));
    EXPECT_EQ(record.storedPoints(R::RowVoltage), 0);
    EXPECT_EQ(record.storedPoints(R::RowCurrent), 0);
    EXPECT_EQ(record.point(R::RowVoltage, R::MaxPoints), "");
    EXPECT_EQ(record.point(-1, 0), "");
    EXPECT_EQ(record.pointValue(R::RowVoltage, -1), 0);

    record.setPoint(R::RowVoltage, 7, QStringLiteral("3"));
    // The stored count is the highest index written plus one, not the number of writes: a single
    // write at 7 gives 8.
    EXPECT_EQ(record.storedPoints(R::RowVoltage), 8);
    EXPECT_EQ(record.point(R::RowVoltage, 6), ""); // the gap reads as empty
    EXPECT_EQ(record.point(R::RowVoltage, 8), "");
}

// Covers both ways in, raw code page 932 bytes and a QString, and both ways of holding a text. The
// value must equal val() of the text in either case.
TEST(MeasRecordPoints, BytesAndValues)
{
    const struct {
        const char* bytes;
        const char16_t* text;
        bool heldInline;
    } cases[] = {
        {"", u"", true}, {"60", u"60", true}, {"-0.1", u"-0.1", true}, {" 1 2", u" 1 2", true},
        {"2.5E+3", u"2.5E+3", true}, {"&HFFFF", u"&HFFFF", true}, {"abc", u"abc", true},
        {"1.2345678901", u"1.2345678901", false}, {"\x93\x8c", u"東", false}, {"1\x81", u"1\uFFFD", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        MeasRecord record;
        record.setPointBytes(R::RowCurrent, 3, c.bytes);
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(record.point(R::RowCurrent, 3), text);
        EXPECT_EQ(record.pointValue(R::RowCurrent, 3), platform::numbers::val(text));

        // Writers copy inline texts byte for byte.
        record.setPoint(R::RowVoltage, 0, text);
        char bytes[R::InlinePointBytes];
        // The size is -1 for a text not held inline. The clamp to 0 keeps a negative size from
        // turning into a huge unsigned length in the string constructor.
        const int size = record.inlinePoint(R::RowVoltage, 0, bytes);
        if (c.heldInline)
            EXPECT_EQ(std::string(bytes, std::size_t(std::max(size, 0))), c.bytes);
        else
            EXPECT_EQ(size, -1);
    }
}

// Inline texts read in place must match a full scan.
TEST(MeasRecordPoints, InlineValuesReadAsTheirTexts)
{
    // The fixed seed makes a failing text come up again on the next run.
    std::mt19937_64 random(1506);
    // Four in five characters are digits, so many texts are numbers; the rest mix in signs,
    // points, blanks, exponents and the hex prefix in odd places.
    const std::string alphabet = "0123456789012345678901234567890123456789.-.-+ eE&H";
    std::uniform_int_distribution<std::size_t> character(0, alphabet.size() - 1);
    // Both ends are possible, so empty texts and texts that fill the inline space completely are
    // drawn too.
    std::uniform_int_distribution<int> length(0, R::InlinePointBytes);
    MeasRecord record;
    for (int k = 0; k < R::MaxPoints; ++k) {
        std::string text(std::size_t(length(random)), ' ');
        for (char& c : text)
            c = alphabet[character(random)];
        record.setPointBytes(R::RowVoltage, k, text);
        const double full = platform::numbers::val(QString::fromLatin1(text));
        // Comparing the bits is stricter than ==: it tells -0.0 from 0.0 and shows a difference in
        // the last binary digit.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(record.pointValue(R::RowVoltage, k)), std::bit_cast<std::uint64_t>(full))
            << '"' << text << '"';
    }
}

// The count follows from the version and the total alone; no points are stored here. Below 99 it
// is 120 whatever the total says, and from 99 on it is the total's value held between 0 and 2049,
// so "abc" gives 0 and "3000" gives 2049.
TEST(MeasRecordPoints, PointCountIsClamped)
{
    const struct {
        const char *version, *total;
        int count;
    } cases[] = {
        {"", "", 120}, {"8.6", "300", 120}, {"98.9", "300", 120}, {"99", "300", 300}, {"100", "2049", 2049},
        {"99", "3000", 2049}, {"99", "-5", 0}, {"99", "abc", 0}, {"99", "", 0}, {"99", "2.5", 2},
    };
    for (const auto& c : cases) {
        MeasRecord record;
        record[R::Version] = c.version;
        record[R::PointTotal] = c.total;
        EXPECT_EQ(record.pointCount(), c.count) << c.version << " " << c.total;
    }
}
