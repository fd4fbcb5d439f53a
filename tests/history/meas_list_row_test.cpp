// Rules: history/core/meas_list_row.h.
#include "history/core/meas_list_row.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using history::FieldTexts;
using history::MeasListFill;
using history::RowCells;
using history::RowRules;
using history::ValueColumns;
using R = instrument::MeasRecord;
using Fields = std::vector<std::pair<int, QString>>;

// Each text carries its own number, so "T547" in a cell proves that text 547 was looked up there.
const history::RowTexts texts = history::rowTexts([](int number) { return QStringLiteral("T%1").arg(number); });

// A field not listed keeps what a fresh record holds, and of two entries for one field the later
// wins.
FieldTexts record(const Fields& fields)
{
    FieldTexts f;
    for (const auto& [field, text] : fields)
        f[field] = text;
    return f;
}

RowCells row(const Fields& fields, const RowRules& rules) { return MeasListFill(record(fields), rules, texts); }

// Rules left at their defaults give set A, so tests of set B have to say so.
constexpr RowRules setB{.columnSetA = false};

TEST(MeasListRow, ValueColumnsFollowVersionAndModel)
{
    struct Case {
        QString version, model;
        // With FormattedUnlessDashes, dashes in Isc alone still let the row be formatted, and
        // become "0.000". With dashes in both Voc and Isc, all four cells stay as stored, even the
        // "x".
        ValueColumns values;
        std::array<QString, 4> vocIscVpmIpm, expected;
    };
    // In these rows version 8 and later gives volts one decimal and amps three, earlier versions
    // none and two; models 6 and 7 give amps one. So 9.87654 becomes "9.877", or "9.9" for model
    // 6. Empty text and dashes are formatted as zero. The cut comes after the rounding and does
    // not round again: 1234.5678 becomes "1234.568" and then "1234.56".
    const Case cases[] = {
        {"8", "3", ValueColumns::Formatted, {"123.456", "9.87654", "100.04", "5.5"},
            {"123.5", "9.877", "100.0", "5.500"}},
        {"8", "6", ValueColumns::Formatted, {"123.456", "9.87654", "", ""}, {"123.5", "9.9", "0.0", "0.0"}},
        {"7.9", "", ValueColumns::Formatted, {"123.6", "9.876", "99.5", "2"}, {"124", "9.88", "100", "2.00"}},
        {"7", "7", ValueColumns::Formatted, {"", "9.876", "", "--"}, {"0", "9.9", "0", "0.0"}},
        // Eight characters are cut to seven, except a whole-volt Voc.
        {"9", "", ValueColumns::Formatted, {"123456.7", "1234.5678", "123456.7", "1234.5678"},
            {"123456.", "1234.56", "123456.", "1234.56"}},
        {"7", "", ValueColumns::Formatted, {"123456.7", "12345.678", "12345678", ""},
            {"123457", "12345.6", "1234567", "0.00"}},
        {"7.9", "", ValueColumns::Formatted, {"12345678.4", "", "", ""}, {"12345678", "0.00", "0", "0.00"}},
        {"9", "", ValueColumns::FormattedUncut, {"123456.7", "1234.5678", "", ""},
            {"123456.7", "1234.568", "0.0", "0.000"}},
        {"9", "", ValueColumns::FormattedUnlessDashes, {"123456.7", "--", "", ""},
            {"123456.", "0.000", "0.0", "0.000"}},
        {"9", "", ValueColumns::FormattedUnlessDashes, {"--", "--", "30", "x"}, {"--", "--", "30", "x"}},
        {"9", "6", ValueColumns::AsStored, {"45.67", "2.5", "--", "x"}, {"45.67", "2.5", "--", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(("version " + c.version + ", model " + c.model + ", Voc " + c.vocIscVpmIpm[0]).toStdString());
        // Set B is used because it has all four values in columns 7 to 10; set A shows other
        // fields in 9 and 10.
        RowRules rules = setB;
        rules.values = c.values;
        const auto& in = c.vocIscVpmIpm;
        const RowCells cells = row({{R::Version, c.version}, {R::ModelCode, c.model}, {R::Voc, in[0]}, {R::Isc, in[1]},
                                       {R::Vpm, in[2]}, {R::Ipm, in[3]}},
            rules);
        EXPECT_EQ((std::array<QString, 4>{cells[7], cells[8], cells[9], cells[10]}), c.expected);
    }
}

TEST(MeasListRow, CodeColumnsAndPmax)
{
    struct Case {
        QString code, pmax;
        bool combinedRow;
        std::array<QString, 4> expected; // columns 2, 3, 4, 6
    };
    // A combined row shows text 547 where the middle part of the code would be. A code of two
    // characters fills both the first and the last part and leaves the middle empty. Pmax is
    // rounded to whole watts, 456.5 to "457", and -0.4 gives "0" without a sign. Spaces are
    // dropped, so " 1 2 " reads as 12, while text that is no number stays as it is. Empty stays
    // empty here, unlike in the value columns.
    const Case cases[] = {
        {"0012-03-45", "456.5", false, {"0012", "03", "45", "457"}},
        {"0012-03-45", "-0.4", true, {"0012", "T547", "45", "0"}},
        {"12", " 1 2 ", false, {"12", "", "12", "12"}},
        {"", "--", false, {"", "", "", "--"}},
        {"", "", false, {"", "", "", ""}},
        {"", "12x", false, {"", "", "", "12x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.code + " / " + c.pmax).toStdString());
        const RowCells cells = row({{R::Code, c.code}, {R::Pmax, c.pmax}}, {.combinedRow = c.combinedRow});
        EXPECT_EQ((std::array<QString, 4>{cells[2], cells[3], cells[4], cells[6]}), c.expected);
    }
}

TEST(MeasListRow, SetAHidesAirTempSoilingAndTiltOfExcludedModels)
{
    struct Case {
        QString model, soiling;
        std::array<QString, 3> expected; // columns 11, 13, 14
    };
    // Upper and lower case count alike, and the whole model text must match: "6" is excluded, but
    // "6.5" and "AB" are not. Soiling 1 and 2 become texts 511 and 512. Soiling 0 gives dashes and
    // takes the tilt with it, though the air temperature stays.
    const Case cases[] = {
        {"C", "1", {"--", "--", "--"}},
        {"c", "1", {"--", "--", "--"}},
        {"6", "1", {"--", "--", "--"}},
        {"1", "2", {"20", "T512", "30"}},
        {"0", "1", {"20", "T511", "30"}},
        {"1", "0", {"20", "--", "--"}},
        {"K", "1", {"20", "T511", "30"}},
        {"AB", "1", {"20", "T511", "30"}},
        {"6.5", "1", {"20", "T511", "30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.model + " / " + c.soiling).toStdString());
        const RowCells cells =
            row({{R::ModelCode, c.model}, {R::Soiling, c.soiling}, {R::Tilt, "30"}, {R::AirTemp, "20"},
                    {R::FillFactor, "0.75"}, {R::CellTemp, "41"}, {R::Irradiance, "812"}},
                {});
        EXPECT_EQ((std::array<QString, 3>{cells[11], cells[13], cells[14]}), c.expected);
        // Fill factor, cell temperature and irradiance are shown for excluded models too.
        EXPECT_EQ(
            (std::array<QString, 3>{cells[9], cells[10], cells[12]}), (std::array<QString, 3>{"0.75", "41", "812"}));
    }
}

TEST(MeasListRow, SetBShowsResistanceFromVersion86)
{
    struct Case {
        QString version, rs, expected;
    };
    // The limit itself is already over: 320 becomes "OVER" and 319.99 stays. Before version 8.6
    // the cell has dashes whatever the record holds. Stored words such as "OVER" pass unchanged.
    const Case cases[] = {
        {"8.6", "320", "OVER"},
        {"8.6", "319.99", "319.99"},
        {"8.5", "320", "--"},
        {"9", "OVER", "OVER"},
        {"8.6", "--", "--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.version + " / " + c.rs).toStdString());
        const RowCells cells = row({{R::Version, c.version}, {R::Rs, c.rs}, {R::FillFactor, "0.75"},
                                       {R::CellTemp, "41"}, {R::Irradiance, "812"}},
            setB);
        EXPECT_EQ(cells[14], c.expected);
        // The same three fields as in set A, but in columns 11 to 13 instead of 9, 10 and 12.
        EXPECT_EQ(
            (std::array<QString, 3>{cells[11], cells[12], cells[13]}), (std::array<QString, 3>{"0.75", "41", "812"}));
    }
}

TEST(MeasListRow, JudgementByTypeModelAndVersion)
{
    struct Case {
        QString model, version, type, result;
        std::array<QString, 3> expected;
    };
    const Case cases[] = {
        {"I", "8.4", "1", "2", {"A+", "95/--", "--"}},
        {"I", "8.4", "1", "1", {"A+", "95/--", "T580"}},
        {"j", "8.31", "1", "3", {"A+", "95/--", "T582"}},
        {"I", "8.3", "1", "1", {"--", "--/--", "--"}},
        {"1", "8.4", "1", "2", {"A+", "95/97", "T581"}},
        {"1", "8.3", "1", "3", {"A+", "95/97", "T582"}},
        {"1", "9", "1", " 1", {"A+", "95/97", "--"}},
        {"1", "9", "2", "1", {"--", "--/--", "--"}},
        {"I", "9", "2", "1", {"--", "--/--", "--"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.model + " / " + c.version + " / " + c.type + " / " + c.result).toStdString());
        const Fields fields{{R::ModelCode, c.model}, {R::Version, c.version}, {R::JudgeType, c.type},
            {R::JudgeResult, c.result}, {R::Rating, "A+"}, {R::JudgePct1, "95"}, {R::JudgePct2, "97"}};
        const RowCells cells = row(fields, {});
        EXPECT_EQ((std::array<QString, 3>{cells[15], cells[16], cells[17]}), c.expected);
        // Switched off, the three cells are empty rather than dashes, even where the record would
        // be judged.
        const RowCells hidden = row(fields, {.judgementShown = false});
        EXPECT_EQ((std::array<QString, 3>{hidden[15], hidden[16], hidden[17]}), (std::array<QString, 3>{"", "", ""}));
    }
}

TEST(MeasListRow, CombinedRecordOfNothingSelected)
{
    FieldTexts f; // as combined with nothing selected: dashes, empty model
    for (int field : {0, 1, 2, 3, 5, 6, 8, 10, 12, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 26, 31, 32, 33, 34, 35, 36,
             37, 39, 43, 48})
        f[field] = "--";
    // Dashes everywhere, with two exceptions: column 3 has the text for a combined row, and column
    // 16 joins two percentages, each of them dashes.
    RowCells expected;
    expected.fill("--");
    expected[3] = "T547";
    expected[16] = "--/--";
    // The row must come out the same in both sets, so the dashes may not be turned into numbers or
    // hidden differently by either.
    for (bool columnSetA : {true, false}) {
        SCOPED_TRACE(columnSetA ? "set A" : "set B");
        const RowRules rules{.columnSetA = columnSetA, .values = ValueColumns::AsStored, .combinedRow = true};
        EXPECT_EQ(MeasListFill(f, rules, texts), expected);
    }

    // A view change shows the dashes as they are too.
    EXPECT_EQ(MeasListFill(f, {.columnSetA = false, .values = ValueColumns::FormattedUnlessDashes, .combinedRow = true},
                          texts),
              expected);
}

TEST(MeasListRow, EmptyRecordInTheReceivedList)
{
    // With no version the values are formatted as before version 8, hence "0" and "0.00". Soiling
    // and tilt fall to dashes as for an unknown soiling. The judgement is still shown: an empty
    // rating, "/" between two empty percentages, and dashes for the result.
    const RowCells expected{"", "", "", "", "", "", "", "0", "0.00", "", "", "", "", "--", "--", "", "/", "--"};
    EXPECT_EQ(MeasListFill(FieldTexts{}, {.values = ValueColumns::FormattedUncut}, texts), expected);
}

TEST(MeasListRow, ColumnSetsDifferOnlyWhereTheirContentDoes)
{
    // The sizes are asserted first, because the loop below reads up to column 17.
    for (bool columnSetA : {true, false})
        ASSERT_EQ(history::measListBlanks(columnSetA).size(), std::size_t(history::MeasListColumns));
    const auto& headersA = history::measListHeaders(true);
    const auto& headersB = history::measListHeaders(false);
    // Columns 9 to 14 are left out: there the two sets place their fields differently.
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 8, 15, 16, 17}) {
        EXPECT_EQ(headersA[c], headersB[c]) << c;
        EXPECT_EQ(history::measListBlanks(true)[c], history::measListBlanks(false)[c]) << c;
    }
    // Headers are text numbers, not texts. These pin the columns set B has for Vpm, Ipm and the
    // resistance.
    EXPECT_EQ(headersB[9], 706);
    EXPECT_EQ(headersB[10], 707);
    EXPECT_EQ(headersB[14], 172);
    EXPECT_EQ(headersA[11], 102); // air temperature, which set B does not show
}

} // namespace
