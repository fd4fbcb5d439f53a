/*
 * Table-driven tests of the text helpers: three yes/no checks, clean-up functions, rounding, and
 * an in-place sort of part of a list. The checks and clean-ups are plain functions held in
 * std::function, so one loop can run several of them. Many inputs are built from code page 932
 * bytes, because two of the checks depend on how a character is encoded there.
 */
#include "platform/errors.h"
#include "platform/files/cp932.h"
#include "services/core/text_helpers.h"

#include <gtest/gtest.h>
#include <functional>

using namespace services;

namespace {

// The bytes end at the first NUL, so this cannot build texts with a NUL inside; withNul() is for
// those.
QString cp932(const char* bytes) { return platform::files::decodeCp932(QByteArray(bytes)); }
// The size is given because a NUL would otherwise end the text. It counts the blanks and NULs too:
// eight letters and three NULs make 11.
QString withNul(const char16_t* text, qsizetype size) { return QString(reinterpret_cast<const QChar*>(text), size); }

} // namespace

TEST(TextHelpers, TextTests)
{
    // True has a different meaning for each check: the name is acceptable, the text has only
    // single-byte characters, or it holds at least one dependent character. For the empty text
    // this gives true, true and false.
    const struct {
        const char* test;
        std::function<bool(QStringView)> check;
        QString text;
        bool expected;
    } cases[] = {
        {"name", FileNameErrorCheck, "", true},
        {"name", FileNameErrorCheck, "a.b", true},
        {"name", FileNameErrorCheck, QString(QChar(0xFF0F)) + "x", true}, // full-width slash
        {"name", FileNameErrorCheck, "Tanaka Solar 2", true},
        {"name", FileNameErrorCheck, "a|b", false},
        {"name", FileNameErrorCheck, "a/b", false},
        {"name", FileNameErrorCheck, "a>b", false},
        {"name", FileNameErrorCheck, "a<b", false},
        {"name", FileNameErrorCheck, "a?b", false},
        {"name", FileNameErrorCheck, "a:b", false},
        {"name", FileNameErrorCheck, "a;b", false},
        {"name", FileNameErrorCheck, "a\"b", false},
        {"name", FileNameErrorCheck, "a\\b", false},
        {"name", FileNameErrorCheck, "a*b", false},
        // Windows drops the trailing periods and blanks.
        {"name", FileNameErrorCheck, ".hidden", true},
        {"name", FileNameErrorCheck, "Tanaka Co., Ltd.", true},
        {"name", FileNameErrorCheck, "site ", true},
        {"single", IsAllSingleByte, "", true},
        {"single", IsAllSingleByte, "plain ASCII 123", true},
        {"single", IsAllSingleByte, cp932("\xB1\xB2\xB3"), true}, // half-width katakana
        {"single", IsAllSingleByte, "caf" + QString(QChar(0xE9)), true}, // not in the code page: "?"
        {"single", IsAllSingleByte, "A" + cp932("\x83\x41"), false}, // full-width katakana
        {"single", IsAllSingleByte, cp932("\x88\x9F"), false},
        {"dependent", HasDependentChar, "", false},
        {"dependent", HasDependentChar, "plain ASCII ~\\", false},
        {"dependent", HasDependentChar, cp932("\x88\x9F\x88\xA0"), false}, // the first kanji
        {"dependent", HasDependentChar, cp932("\x88\x9E"), false}, // not in the code page: "?"
        {"dependent", HasDependentChar, cp932("\xB1\xB2\xB3"), true}, // half-width katakana
        {"dependent", HasDependentChar, "No." + cp932("\x87\x40"), true}, // circled one
        {"dependent", HasDependentChar, cp932("\xED\x40"), true}, // vendor kanji rows
        {"dependent", HasDependentChar, QString(QChar(0xE000)), true}, // user-defined area
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.check(c.text), c.expected) << c.test << " \"" << c.text.toStdString() << '"';
}

TEST(TextHelpers, CleanUps)
{
    // TrimNull cuts at the first NUL and then trims blanks only: of a blank, a tab, B, a NUL, a
    // blank and C, the tab and B remain.
    const struct {
        std::function<QString(QStringView)> clean;
        QString text;
        QString expected;
    } cases[] = {
        {SlCoCut, "23/05/01", "230501"},
        {SlCoCut, "12:34:56", "123456"},
        {SlCoCut, "::", ""},
        {SlCoCut, "", ""},
        {RemoveNull, "no nul", "no nul"},
        {RemoveNull, withNul(u"Japanese\0\0\0", 11), "Japanese"},
        {TrimNull, withNul(u"  A  \0\0", 7), "A"},
        {TrimNull, withNul(u" \tB\0 C", 6), "\tB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.clean(c.text), c.expected) << c.text.toStdString();
    // Keeps the lower 16 bits as an unsigned value, so -1, with all bits set, gives 65535 and not
    // -1.
    EXPECT_EQ(LoWord(0x12345678), 0x5678);
    EXPECT_EQ(LoWord(-1), 0xFFFF);
}

TEST(TextHelpers, RoundUpGoesAwayFromZero)
{
    // Whole numbers stay as they are, while the smallest fraction moves on to the next one: 1e-9
    // gives 1 and -0.0001 gives -1. No tolerance is applied.
    const struct {
        double value;
        double expected;
    } cases[] = {{2.1, 3}, {-2.1, -3}, {3, 3}, {0, 0}, {-0.0001, -1}, {1e-9, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundUp(c.value), c.expected) << c.value;
}

TEST(TextHelpers, QuickSortStrSortsTheRangeByCharacterCode)
{
    // Both bounds are inclusive: 1 to 3 in z c b a z sorts the middle three and leaves the outer
    // ones. Order is by character code, so capitals come before small letters and /d/10 before
    // /d/2, as 1 is less than 2. A range with first above last does nothing, which also covers the
    // empty list with 0 and -1.
    const struct {
        QStringList list;
        int first, last;
        QStringList expected;
    } cases[] = {
        {{"b", "B", "a", "A"}, 0, 3, {"A", "B", "a", "b"}},
        {{"z", "c", "b", "a", "z"}, 1, 3, {"z", "a", "b", "c", "z"}}, // only the range
        {{"c", "a", "b", "a", "c", "a"}, 0, 5, {"a", "a", "a", "b", "c", "c"}},
        {{"/d/2", "/d/10", "/d/1"}, 0, 2, {"/d/1", "/d/10", "/d/2"}},
        {{"b", "a"}, 1, 1, {"b", "a"}}, // one element
        {{"b", "a"}, 1, 0, {"b", "a"}}, // first > last
        {{}, 0, -1, {}},
    };
    for (const auto& c : cases) {
        // The sort works in place, so it gets a copy and the table entry stays unchanged for the
        // failure message.
        QStringList list = c.list;
        QuickSortStr(list, c.first, c.last);
        EXPECT_EQ(list, c.expected) << c.list.join(' ').toStdString();
    }

    QStringList many;
    // 7919 shares no factor with 2000, so the remainders run through each number from 0 to 1999
    // once, in a scattered order: 0, 1919, 1838 and so on. Padding to four digits makes text order
    // equal to number order.
    for (int i = 0; i < 2000; ++i)
        many << QString::number((i * 7919) % 2000).rightJustified(4, '0');
    QStringList sorted = many;
    std::sort(sorted.begin(), sorted.end());
    // The upper bound is the last index, not the size; passing the size would be outside the list.
    QuickSortStr(many, 0, int(many.size()) - 1);
    EXPECT_EQ(many, sorted);
}

TEST(TextHelpers, QuickSortStrOutsideTheListIsASubscriptError)
{
    QStringList list{"b", "a"};
    try {
        // Two elements have the indexes 0 and 1, so 2 is the first one outside.
        QuickSortStr(list, 0, 2);
        FAIL() << "no error";
    } catch (const platform::RuntimeError& error) {
        EXPECT_EQ(error.number(), platform::error::Subscript);
    }
    // The error comes before any swap: the two elements are out of order and must still be so.
    EXPECT_EQ(list, QStringList({"b", "a"}));
}
