// The instrument line of a report.
#include "report/core/instrument_line.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using report::InstrumentTally;

// Feeds model codes to an InstrumentTally and compares the line it builds. Codes are added one by
// one, and line puts the names behind the given head; nothing but the first character of a code
// matters. A tally keeps what was added, so each case starts with a new one.
TEST(InstrumentLine, NamesOfTheModelCodes)
{
    struct Case {
        QString key, name;
    };
    // Case matters: z has a name while Z does not, and A has one while a does not.
    const Case cases[] = {{"0", "QTA-600"}, {"1", "QTA-600"}, {"2", "QTA-1000"}, {"3", "QTA-1000"},
        {"4", "QTA-600Z"}, {"5", "QTA-600Z"}, {"6", "QTB-400V"}, {"7", "QTB-500V"}, {"8", "QTA-1000Z"},
        {"9", "QTA-1000Z"}, {"A", "QTC-400"}, {"B", "QTC-400Z"}, {"C", "QTC-400S"}, {"D", "QTC-500N"},
        {"E", "QTC-500Z"}, {"F", "QTC-500W"}, {"G", "QTC-1000N"}, {"H", "QTC-1000Z"}, {"I", "QTC-2000N"},
        {"J", "QTC-2000Z"}, {"z", "PV-LUMOSCAN"}, {"a", "--"}, {"Z", "--"}, {"K", "--"},
        {"#", "--"}, {QString(QChar(0)), "--"}, {u8"ｱ", "--"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        InstrumentTally tally;
        tally.add(c.key);
        // With an empty head the line is the bare name, without a leading space.
        EXPECT_EQ(tally.line(QString()), c.name);
    }
}

TEST(InstrumentLine, OneNamePerFirstCharacterInCodeOrder)
{
    struct Case {
        std::vector<QString> codes;
        QString expected;
    };
    // In the first case # sorts before the digits and B comes last, named once although added
    // twice. Empty codes add nothing, and without names the head loses its trailing space.
    const Case cases[] = {
        {{"B", "0", "1", "#", "B"}, "Models: -- QTA-600 QTA-600 QTC-400Z"},
        {{"J", "0"}, "Models: QTA-600 QTC-2000Z"},
        {{"z", "a", "K"}, "Models: -- -- PV-LUMOSCAN"},
        {{"A1", "AB", "", "A"}, "Models: QTC-400"},
        {{}, "Models:"},
        {{"", ""}, "Models:"},
        // Half-width katakana are single bytes above ASCII;
        // any other character shares the last counter.
        {{u8"ｱ", "z"}, "Models: PV-LUMOSCAN --"},
        {{u8"ｱ", u8"ｲ", u8"ｱ"}, "Models: -- --"},
        {{u8"あ", u8"漢", u8"😀", "é"}, "Models: --"},
        {{u8"あ", "0", u8"ｱ"}, "Models: QTA-600 -- --"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        InstrumentTally tally;
        for (const QString& code : c.codes)
            tally.add(code);
        EXPECT_EQ(tally.line("Models: "), c.expected);
    }
}

} // namespace
