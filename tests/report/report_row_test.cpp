// The report's table row.
#include "report/core/report_row.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace report;
using R = instrument::MeasRecord;
using Fields = std::vector<std::pair<int, QString>>;

// Each text is its own number, so an expected "T511" says which text was chosen without depending
// on a language.
const history::RowTexts texts = history::rowTexts([](int number) { return QStringLiteral("T%1").arg(number); });

// Sets only the fields a case names, so the rest behave as in a record that lacks them.
ReportCells row(const Fields& fields, bool judgementShown = true)
{
    history::FieldTexts f;
    for (const auto& [field, text] : fields)
        f[field] = text;
    return reportRow(f, false, judgementShown, texts);
}

// Gives the cells in the order of the columns asked for, so one comparison covers several cells
// and a failure shows them together.
template <std::size_t N>
std::array<QString, N> pick(const ReportCells& cells, const std::array<ReportColumn, N>& columns)
{
    std::array<QString, N> out;
    for (std::size_t k = 0; k < N; ++k)
        out[k] = cells[columns[k]];
    return out;
}

TEST(ReportRow, ModelGroups)
{
    struct Case {
        QString code;
        bool s, l;
    };
    // The model is read as a number for 6 and 7, so "6.0" counts too. Group L takes single letters
    // and minds their case: "z" belongs to it and "Z" does not, nor does "A1". No code here is in
    // both groups.
    const Case cases[] = {{"0", false, false}, {"2", false, false}, {"6", true, false}, {"7", true, false},
        {"6.0", true, false}, {"A", false, true}, {"B", false, true}, {"a", false, true}, {"j", false, true},
        {"z", false, true}, {"Z", false, false}, {"K", false, false}, {"A1", false, false}, {"", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        EXPECT_EQ(history::isModel6or7(c.code), c.s);
        EXPECT_EQ(isGroupL(c.code), c.l);
    }
}

TEST(ReportRow, IdentityAndPlainCellsAsStored)
{
    // Values such as "41.26" and "812.5" keep their decimals here, unlike the electrical cells of
    // the next test.
    const ReportCells cells = row({{R::Date, "24/05/01"}, {R::Time, "10:02:03"}, {R::Code, "0012-03-45"},
        {R::Position, "Roof east"}, {R::FillFactor, "0.751"}, {R::CellTemp, "41.26"}, {R::Irradiance, "812.5"}});
    EXPECT_EQ(pick(cells, std::array{Date, Time, Code, Point, FillFactor, CellTemp, Irradiance}),
        (std::array<QString, 7>{"24/05/01", "10:02:03", "0012-03-45", "Roof east", "0.751", "41.26", "812.5"}));
}

TEST(ReportRow, NumbersFollowVersionAndModel)
{
    struct Case {
        QString version, model;
        // Both arrays run Pm, Voc, Isc, Vpm, Ipm, the order in which the row is filled and picked
        // below.
        std::array<QString, 5> pmVocIscVpmIpm, expected;
    };
    // Below version 8, model 0 shows Isc 2.345 as "2.35"; at version 8, model 2 shows 2.3455 as
    // "2.346". Models 6 and 7 keep one decimal for the currents, so 9.87654 becomes "9.9". Halves
    // round away from zero, 12.5 to "13", and -0.4 gives "0" without a sign. Spaces inside a
    // number are dropped, so " 1 2 " reads as 12, while "12x" is left alone.
    const Case cases[] = {
        {"7.99", "0", {"95.5", "45.5", "2.345", "38.04", "2.5"}, {"96", "46", "2.35", "38", "2.50"}},
        {"8", "2", {"12.5", "45.55", "2.3455", "38.04", "2.5"}, {"13", "45.6", "2.346", "38.0", "2.500"}},
        {"8.6", "6", {"-0.4", "412.25", "9.87654", "1", "0.05"}, {"0", "412.3", "9.9", "1.0", "0.1"}},
        {"7", "7", {"1", "1", "9.25", "1", "1"}, {"1", "1", "9.3", "1", "1.0"}},
        {"9", "A", {"1", "1", "1234.5678", "1", "1"}, {"1", "1.0", "1234.568", "1.0", "1.000"}}, // never cut
        {"9", "", {" 1 2 ", "1e2", "", "--", "abc"}, {"12", "100.0", "", "--", "abc"}},
        {"9", "", {"--", "--", "12x", "", "2."}, {"--", "--", "12x", "", "2.000"}},
        // Beyond a double, or no number: as stored.
        {"9", "", {"1e400", "-1D999", "inf", "1e400", "-0"}, {"1e400", "-1D999", "inf", "1e400", "0.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.version + " / " + c.model + " / " + c.pmVocIscVpmIpm[0]).toStdString());
        const auto& in = c.pmVocIscVpmIpm;
        const ReportCells cells = row({{R::Version, c.version}, {R::ModelCode, c.model}, {R::Pmax, in[0]},
            {R::Voc, in[1]}, {R::Isc, in[2]}, {R::Vpm, in[3]}, {R::Ipm, in[4]}});
        EXPECT_EQ(pick(cells, std::array{Pm, Voc, Isc, Vpm, Ipm}), c.expected);
    }
}

TEST(ReportRow, ResistanceFromVersion86AsStored)
{
    struct Case {
        QString version, rs, expected;
    };
    // The limit is 8.6 itself: 8.59 gives "--" and 8.6 the stored text, be it a number, a word or
    // nothing. An empty version counts as below it.
    const Case cases[] = {{"8.59", "3.2", "--"}, {"8.6", "3.2", "3.2"}, {"9", "400", "400"}, {"9", "OVER", "OVER"},
        {"8.6", "", ""}, {"", "3.2", "--"}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.version + " / " + c.rs).toStdString());
        EXPECT_EQ(row({{R::Version, c.version}, {R::Rs, c.rs}})[Resistance], c.expected);
    }
}

TEST(ReportRow, SiteConditionsOnlyForInstrumentsThatRecordThem)
{
    struct Case {
        QString model, soiling;
        std::array<QString, 3> expected; // air temperature, soiling, tilt
    };
    // Soiling must be exactly "1" or "2"; even " 1" is refused, and the tilt then goes to "--"
    // with it while the air temperature stays. Models 6 and 7 and group L show none of the three.
    // "Z", "K", "A1" and an empty model are treated like model 0.
    const Case cases[] = {
        {"0", "1", {"20", "T511", "30"}},
        {"2", "2", {"20", "T512", "30"}},
        {"0", "0", {"20", "--", "--"}},
        {"0", "", {"20", "--", "--"}},
        {"0", " 1", {"20", "--", "--"}},
        {"6", "1", {"--", "--", "--"}},
        {"7", "2", {"--", "--", "--"}},
        {"a", "1", {"--", "--", "--"}},
        {"z", "1", {"--", "--", "--"}},
        {"Z", "1", {"20", "T511", "30"}},
        {"K", "2", {"20", "T512", "30"}},
        {"A1", "1", {"20", "T511", "30"}},
        {"", "1", {"20", "T511", "30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.model + " / " + c.soiling).toStdString());
        const ReportCells cells =
            row({{R::ModelCode, c.model}, {R::Soiling, c.soiling}, {R::Tilt, "30"}, {R::AirTemp, "20"}});
        EXPECT_EQ(pick(cells, std::array{AirTemp, Soiling, Tilt}), c.expected);
    }
}

TEST(ReportRow, JudgementByTypeGroupAndVersion)
{
    struct Case {
        QString model, version, type, result;
        std::array<QString, 3> expected; // rating, percentages, verdict
    };
    // Group L needs a version above 8.3: 8.31 shows the rating, 8.3 does not. Even then its second
    // percentage is "--", and result 2 gives no verdict, where model 6 shows T581. Results 1 and 3
    // give T580 and T582 in both groups. Type 2 blanks all three cells, whatever the model.
    const Case cases[] = {
        {"0", "9", "1", "1", {"A+", "95/97", "T580"}},
        {"6", "7.99", "1", "2", {"A+", "95/97", "T581"}},
        {"Z", "8", "1", "3", {"A+", "95/97", "T582"}},
        {"K", "8.3", "1", "4", {"A+", "95/97", "--"}},
        {"A1", "8.3", "1", "", {"A+", "95/97", "--"}},
        {"A", "8.31", "1", "1", {"A+", "95/--", "T580"}},
        {"a", "8.31", "1", "2", {"A+", "95/--", "--"}},
        {"z", "8.59", "1", "3", {"A+", "95/--", "T582"}},
        {"z", "8.3", "1", "1", {"--", "--/--", "--"}},
        {"B", "", "1", "1", {"--", "--/--", "--"}},
        {"0", "9", "2", "1", {"--", "--/--", "--"}},
        {"J", "9", "2", "1", {"--", "--/--", "--"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.model + " / " + c.version + " / " + c.type + " / " + c.result).toStdString());
        const Fields fields{{R::ModelCode, c.model}, {R::Version, c.version}, {R::JudgeType, c.type},
            {R::JudgeResult, c.result}, {R::Rating, "A+"}, {R::JudgePct1, "95"}, {R::JudgePct2, "97"}};
        EXPECT_EQ(pick(row(fields), std::array{Rating, JudgePercent, Verdict}), c.expected);
        // With the judgement hidden the same record gives empty cells, not the "--" that stands
        // for a missing value.
        EXPECT_EQ(pick(row(fields, false), std::array{Rating, JudgePercent, Verdict}),
            (std::array<QString, 3>{"", "", ""}));
    }
}

TEST(ReportRow, EmptyRecord)
{
    ReportCells expected; // empty is no number: value cells stay empty
    // Resistance is dashed because an empty version is below 8.6, soiling and tilt because there
    // is no soiling code, and the verdict because there is no result.
    expected[Resistance] = expected[Soiling] = expected[Tilt] = expected[Verdict] = "--";
    // An empty type does not blank the judgement as type 2 does: the two empty percentages are
    // still joined by their slash and the rating stays empty.
    expected[JudgePercent] = "/";
    // Compares the whole row, so a cell not named above must be empty.
    EXPECT_EQ(row({}), expected);
}

} // namespace
