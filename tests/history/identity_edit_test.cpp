// Rules: history/core/identity_edit.h.
#include "history/core/identity_edit.h"
#include "support/qstring_printer.h"
#include "text/core/text_numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using history::applyIdentityEdit;
using history::EditOutcome;
using history::identityField;
using history::identityText;
using instrument::MeasRecord;

constexpr auto Refused = EditOutcome::Refused;
constexpr auto Unchanged = EditOutcome::Unchanged;
constexpr auto NewValue = EditOutcome::NewValue;

// One text typed into a cell and what must come of it. The value and the refusal have defaults, so
// a case names only what its outcome uses.
struct Case {
    QString typed;
    EditOutcome outcome;
    QString value = {}; // checked for NewValue only
    int refusal = 0;    // checked for Refused only
};

MeasRecord recordWithCode(const QString& code)
{
    MeasRecord record;
    record[MeasRecord::Code] = code;
    return record;
}

// Typed over the record's cell unless `cellText` is given.
void expectEdits(int column, const std::vector<Case>& cases, const MeasRecord& record = {})
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The cell text passed in is the record's own, so Unchanged here means that the user left
        // the cell as it was shown.
        const auto edit = applyIdentityEdit(column, c.typed, record, identityText(record, column));
        EXPECT_EQ(edit.outcome, c.outcome);
        // The value is compared only for an accepted edit and the refusal only for a refused one;
        // the edit's other members are not pinned down.
        if (c.outcome == NewValue) {
            EXPECT_EQ(edit.value, c.value);
        }
        if (c.outcome == Refused) {
            EXPECT_EQ(edit.refusal, c.refusal);
        }
    }
}

// A date is kept with two digits for each part, and at most 8 characters may be typed. That is why
// "2024/1/5" is accepted and "2024/01/05" is not. The case "00/02/29" settles the century, since
// 1900 was no leap year.
TEST(IdentityEdit, DatesAreRealDatesReadYearMonthDayInAFixedWindow)
{
    const QString arabicIndic = QString::fromUtf8("\u0662\u0664/01/05"); // digits, but not ASCII ones
    MeasRecord record;
    // The stored date lets the list include a retyped value, which must come back as Unchanged and
    // not as a new date.
    record[MeasRecord::Date] = "25/06/30";
    expectEdits(0,
                {
                    {"24/1/5", NewValue, "24/01/05"},
                    {"2024/1/5", NewValue, "24/01/05"},
                    {"1929/1/5", NewValue, "29/01/05"}, // a 4-digit year is taken as written
                    {"2100/1/5", NewValue, "00/01/05"},
                    {"0/1/1", NewValue, "00/01/01"},
                    {"00/02/29", NewValue, "00/02/29"}, // 2000: leap
                    {"24/02/29", NewValue, "24/02/29"},
                    {"25/06/30", Unchanged},            // as it is stored
                    {"23/02/29", Refused, {}, texts::NotADate},
                    {"30/02/29", Refused, {}, texts::NotADate}, // 1930: no leap year
                    {"24/02/30", Refused, {}, texts::NotADate},
                    {"25/13/45", Refused, {}, texts::NotADate},
                    {"99/99/99", Refused, {}, texts::NotADate},
                    {"ab/cd/ef", Refused, {}, texts::NotADate},
                    {arabicIndic, Refused, {}, texts::NotADate},
                    {"2024/2/29", Refused, {}, texts::NotADate}, // 9 characters
                    {"2024/01/05", Refused, {}, texts::NotADate},
                    {"24-01-05", Refused, {}, texts::NotADate},
                    {"24/0105", Refused, {}, texts::NotADate},
                    {"24/1/", Refused, {}, texts::NotADate},
                    {"", Refused, {}, texts::NotADate},
                },
                record);
}

TEST(IdentityEdit, TimesAreRealTimesOfDay)
{
    // No record is given, so the cell is empty and each valid time counts as new, midnight
    // included. All three parts are required, each of at most two digits, with colons between
    // them.
    expectEdits(1, {
                       {"9:5:3", NewValue, "09:05:03"},
                       {"0:0:0", NewValue, "00:00:00"},
                       {"23:59:59", NewValue, "23:59:59"},
                       {"25:00:00", Refused, {}, texts::NotATime},
                       {"12:60:00", Refused, {}, texts::NotATime},
                       {"12:00:60", Refused, {}, texts::NotATime},
                       {"123:4:5", Refused, {}, texts::NotATime},
                       {"0930", Refused, {}, texts::NotATime},
                       {"09:30", Refused, {}, texts::NotATime},
                       {"24/01/05", Refused, {}, texts::NotATime},
                   });
}

TEST(IdentityEdit, FirstPartTakesUpToFourDigitsAndKeepsTheOtherParts)
{
    const MeasRecord record = recordWithCode("0123-04-56");
    // Digits are padded on the left to four and an empty text becomes "0000". Letters are refused
    // even where the length fits, as "zzzz" shows.
    expectEdits(2, {
                       {"7", NewValue, "0007-04-56"},
                       {"9876", NewValue, "9876-04-56"},
                       {"", NewValue, "0000-04-56"},
                       {"0123", Unchanged},
                       {"zzzz", Refused, {}, texts::FirstPartRefused},
                       {"12345", Refused, {}, texts::FirstPartRefused},
                       {"A-b9", Refused, {}, texts::FirstPartRefused},
                       {" 12", Refused, {}, texts::FirstPartRefused},
                       {"1.5", Refused, {}, texts::FirstPartRefused},
                       {"-12", Refused, {}, texts::FirstPartRefused},
                   },
                record);
    // Each character is tried after a digit and before two. The first nine cannot stand in a
    // Windows file name, and measurement files carry the code in theirs; a comma would split the
    // field in a csv file. The last two are letters outside ASCII.
    for (const QString bad : {"/", ":", "\\", "*", "?", "\"", "<", ">", "|", ",", "\t", "\x7f", "\u00e9", "\u3042"})
        expectEdits(2,
                    {{"1" + bad, Refused, {}, texts::FirstPartRefused},
                     {bad + "12", Refused, {}, texts::FirstPartRefused}},
                    record);
    // The transfer's error name may be typed again.
    expectEdits(2, {{"ERR0", Unchanged}, {"ERR1", Refused, {}, texts::FirstPartRefused}}, recordWithCode("ERR0-01-01"));
}

TEST(IdentityEdit, SecondAndThirdPartsAreNumbersRoundedHalfAwayFromZero)
{
    const MeasRecord record = recordWithCode("0123-04-56");
    // The range 1 to 10 is checked before rounding: 9.6 becomes 10, but 10.1 and 0.9 are refused
    // although they would round to 10 and 1. "3.6" gives the code already stored and still counts
    // as new, because the typed text differs from the cell.
    expectEdits(3, {
                       {"10", NewValue, "0123-10-56"},
                       {"1", NewValue, "0123-01-56"},
                       {"3.6", NewValue, "0123-04-56"},
                       {"2.5", NewValue, "0123-03-56"},
                       {"9.6", NewValue, "0123-10-56"},
                       {"11", Refused, {}, texts::SecondPartRefused},
                       {"10.1", Refused, {}, texts::SecondPartRefused},
                       {"0.9", Refused, {}, texts::SecondPartRefused},
                       {"0", Refused, {}, texts::SecondPartRefused},
                       {"abc", Refused, {}, texts::SecondPartRefused},
                       {"1O", Refused, {}, texts::SecondPartRefused},
                       {"", Refused, {}, texts::SecondPartRefused},
                   },
                record);
    // The same rules with the range 1 to 99: 98.5 rounds up to 99, and 99.6 is already outside.
    // Zero and an empty text are special here: over "56" they change nothing, where the second
    // part refuses them.
    expectEdits(4, {
                       {"99", NewValue, "0123-04-99"},
                       {"1", NewValue, "0123-04-01"},
                       {"98.5", NewValue, "0123-04-99"},
                       {"100", Refused, {}, texts::ThirdPartRefused},
                       {"99.6", Refused, {}, texts::ThirdPartRefused},
                       {"-3", Refused, {}, texts::ThirdPartRefused},
                       {"0.4", Refused, {}, texts::ThirdPartRefused},
                       {"abc", Refused, {}, texts::ThirdPartRefused},
                       {"5x", Refused, {}, texts::ThirdPartRefused},
                       {"0", Unchanged}, // over "56"
                       {"", Unchanged},
                   },
                record);
    // "--" (models that take the PC's clock) may be retyped.
    expectEdits(3, {{"--", Unchanged}, {"-", Refused, {}, texts::SecondPartRefused}}, recordWithCode("0012----45"));
}

TEST(IdentityEdit, ThirdPartOfZeroIsTakenOnlyOverACellThatReadsAsZero)
{
    // The code's third part stays 05 in all cases, while the cell text passed in varies, so the
    // cell and not the record decides whether a zero is taken.
    const MeasRecord record = recordWithCode("0123-04-05");
    struct ZeroCase {
        QString typed, cell;
        EditOutcome outcome;
    };
    // An empty text counts as zero on both sides, typed or in the cell. Over "05" a zero is
    // dropped without a message, but a text that is no number is still refused.
    for (const auto& c : std::vector<ZeroCase>{{"0", "00", NewValue},
                                               {"0", "", NewValue},
                                               {"", "0", NewValue},
                                               {"0", "05", Unchanged},
                                               {"abc", "05", Refused}}) {
        SCOPED_TRACE((c.typed + " over " + c.cell).toStdString());
        const auto edit = applyIdentityEdit(4, c.typed, record, c.cell);
        EXPECT_EQ(edit.outcome, c.outcome);
        if (c.outcome == NewValue) {
            // Only the third part is replaced, and it is written with two digits: "0123-04-05"
            // becomes "0123-04-00".
            EXPECT_EQ(edit.value, "0123-04-00");
        }
    }
}

TEST(IdentityEdit, NamesWithACommaAreRefusedAndLongOnesGetANotice)
{
    // A comma is refused outright, unlike a line break, which the cases below turn into blanks.
    const auto comma = applyIdentityEdit(5, "West, B-1", MeasRecord{}, QString());
    EXPECT_EQ(comma.outcome, Refused);
    EXPECT_EQ(comma.refusal, texts::NameCommaRefused);
    struct NameCase {
        QString typed, name;
        bool longName;
    };
    // The notice starts above 14 bytes counted in cp932, where a hiragana takes 2: seven make 14
    // and pass, eight make 16 and do not. Counting characters or UTF-8 bytes would fail one of
    // these cases.
    for (const auto& c : std::vector<NameCase>{
             {"East\r\nroof", "East  roof", false}, // pasted line breaks
             {"", "", false},
             {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN", false},  // 14 bytes
             {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", true}, // 15 bytes
             {"\u3042\u3044\u3046\u3048\u304a\u304b\u304d", "\u3042\u3044\u3046\u3048\u304a\u304b\u304d", false},
             {"\u3042\u3044\u3046\u3048\u304a\u304b\u304d\u304f", "\u3042\u3044\u3046\u3048\u304a\u304b\u304d\u304f",
              true},
             // Half-width katakana: 1 byte in cp932, 3 in UTF-8.
             {"\uff71\uff72\uff73\uff74\uff75\uff76\uff77\uff78\uff79\uff7a\uff7b\uff7c\uff7d\uff7e",
              "\uff71\uff72\uff73\uff74\uff75\uff76\uff77\uff78\uff79\uff7a\uff7b\uff7c\uff7d\uff7e", false},
         }) {
        SCOPED_TRACE(c.typed.toStdString());
        const auto edit = applyIdentityEdit(5, c.typed, MeasRecord{}, QString());
        // A long name is still accepted; longName only asks for a notice. An empty name over an
        // empty cell also counts as new, where other columns would say Unchanged.
        EXPECT_EQ(edit.outcome, NewValue);
        EXPECT_EQ(edit.value, c.name);
        EXPECT_EQ(edit.longName, c.longName);
    }
}

TEST(IdentityEdit, CellTextsAndOtherColumns)
{
    MeasRecord record = recordWithCode("0123-04-56");
    record[MeasRecord::Date] = "24/01/05";
    record[MeasRecord::Time] = "09:05:03";
    record[MeasRecord::Position] = "PCS 1";
    // Sized by IdentityColumns, so a column added later gets an empty expected text here and fails
    // until its own is filled in, unless its cell is empty too.
    const std::array<QString, history::IdentityColumns> cells = {"24/01/05", "09:05:03", "0123", "04", "56", "PCS 1"};
    for (int column = 0; column < history::IdentityColumns; ++column)
        EXPECT_EQ(identityText(record, column), cells[std::size_t(column)]) << column;

    // A code of three characters shows how the parts are cut: the first from the start, the second
    // from a fixed place and so empty, the third from the end, which gives "23".
    const MeasRecord shortCode = recordWithCode("123");
    EXPECT_EQ(identityText(shortCode, 2), "123");
    EXPECT_EQ(identityText(shortCode, 3), "");
    EXPECT_EQ(identityText(shortCode, 4), "23");

    // The nearest values outside the valid range on either side. Both are refused even though the
    // typed text equals the cell, and they have no record field.
    for (int column : {-1, history::IdentityColumns}) {
        EXPECT_EQ(applyIdentityEdit(column, "1", record, "1").outcome, Refused);
        EXPECT_EQ(identityField(column), -1);
    }
}

} // namespace
