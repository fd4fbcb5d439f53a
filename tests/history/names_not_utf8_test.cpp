// cp932 names from Windows cannot be opened: left out,
// told once with how to convert, never renamed.
#include "data_view_support.h"

#include "support/names_by_bytes.h"
#include "text/core/text_numbers.h"

using platform::dialogs::Answer;

namespace {

class HistoryNamesNotUtf8Test : public DataViewTest {};

TEST_F(HistoryNamesNotUtf8Test, TheLoadLeavesThemOutAndTellsThemOnce)
{
    storeCustomer("0001", "Alpha", {"roof"});
    const QString folder = historyFolder("0001", "Alpha", 1, "roof");
    writeMeasurements(folder, 2);
    // 屋根 (cp932) in the date: six characters, as the pattern asks.
    const QByteArray copied("\x89\xAE\x8D\xAA" "0630_100300_0001-01-03.csv");
    writeFileBytes(pathBytes(folder, copied), readFile(folder + "/250630_100100_0001-01-01.csv"));

    const QString message = skippedNamesMessage(
        text(texts::NamesNotUtf8), {folder + QString::fromUtf8("/屋根0630_100300_0001-01-03.csv")},
        text(texts::HowToConvertNames), folder);
    dialogs().answer(Answer::Ok, message);
    enterDataView("0001");

    EXPECT_EQ(set().MeasCount, 2);
    EXPECT_EQ(row(2).mid(0, 3), (QStringList{"25/06/30", "10:01:00", "0001"}));
    EXPECT_EQ(dialogs().texts(), QStringList{message});
    EXPECT_TRUE(existsBytes(pathBytes(folder, copied)));
    removeTreeBytes(pathBytes(folder, copied));
}

} // namespace
