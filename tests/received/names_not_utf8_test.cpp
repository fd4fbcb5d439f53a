// Code page 932 names from a Windows PC: left out, told
// once with how to convert, never renamed.
#include "received_support.h"

#include "support/names_by_bytes.h"
#include "text/core/text_numbers.h"

namespace {

using platform::dialogs::Answer;

class ReceivedNamesNotUtf8Test : public ReceivedTest {};

TEST_F(ReceivedNamesNotUtf8Test, TheListLeavesThemOutAndTellsThemOnce)
{
    storeCustomer("0001", "Tanaka", {"Roof"});
    const QString kept = writeReceived(measurement(1, 1, "100"));
    // Code page 932 屋根 + "0630": six characters.
    const QByteArray copied("\x89\xAE\x8D\xAA" "0630_100300_0001-01-03.csv");
    writeFileBytes(pathBytes(forwardFolder(), copied), readFile(kept));
    QString folder = forwardFolder();
    folder.chop(1); // the name below follows one "/"
    const QString message = skippedNamesMessage(
        text(texts::NamesNotUtf8), {folder + QString::fromUtf8("/屋根0630_100300_0001-01-03.csv")},
        text(texts::HowToConvertNames), forwardFolder());
    dialogs().answer(Answer::Ok, message);
    enterReceived("0001");

    EXPECT_EQ(received().ForwardCount, 1);
    EXPECT_EQ(receivedList().TextMatrix(1, 6), "100");
    EXPECT_EQ(dialogs().texts(), QStringList{message});
    EXPECT_TRUE(existsBytes(pathBytes(forwardFolder(), copied)));
    removeTreeBytes(pathBytes(forwardFolder(), copied));
}

} // namespace
