// From the instrument to a history, as a user goes.
#include "received_support.h"

#include "text/core/text_numbers.h"

namespace {

using platform::dialogs::Answer;
using platform::ui::CheckBox;

// The road ends at the data view, so a record counts as moved only once it has been read back from
// the history.
class ReceivedRoadTest : public ReceivedTest {};

TEST_F(ReceivedRoadTest, ReadTickMoveAndSeeTheMeasurementsInTheHistory)
{
    serve("[record]\nversion = 8.6\nrepeat = 30\n");
    storeCustomer("0007", "Sato", {"Commissioning"});
    enterReceived("0007");

    // The answer is queued before the click, because the box opens while the handler is still
    // running.
    dialogs().answer(Answer::Ok, text(texts::ReceiveCompleted));
    asHandler([&] { receivedPage().CmdDataForward_Click(); });
    ASSERT_EQ(received().ForwardCount, 30);

    // All, then the first ten off again: records 10 to 29.
    asHandler([&] { receivedPage().CmdFwdAll_Click(); });
    for (int box = 0; box < 10; ++box)
        tickReceived(box, CheckBox::Unchecked);
    // Copied before the move, which leaves only the ten unticked records in the received set.
    // Record 10 becomes the first expected one.
    std::vector<MeasRecord> expected(received().ForwardData.begin() + 10, received().ForwardData.end());
    dialogs().answer(Answer::Yes, text(texts::MoveQuestion));
    asHandler([&] { receivedPage().CmdDataControl_Click(received::ReceivedPage::MoveToHistory); });
    EXPECT_EQ(received().ForwardCount, 10);
    EXPECT_EQ(mainWindow().SSTab.Tab(), shell::PageCustomers);

    enterDataView("0007");
    ASSERT_EQ(set().MeasCount, 20);
    // Measurement k is element k - 1 here but row k + 1 in the list, since row 1 holds the
    // combined record: k = 1 compares expected[0] with row 2.
    for (int k = 1; k <= 20; ++k) {
        const MeasRecord& filed = set().measurements[std::size_t(k - 1)].record;
        const MeasRecord& sent = expected[std::size_t(k - 1)];
        for (const int field : {MeasRecord::Code, MeasRecord::Date, MeasRecord::Time, MeasRecord::Pmax, MeasRecord::Voc,
                                MeasRecord::Isc, MeasRecord::Irradiance, MeasRecord::CellTemp})
            EXPECT_EQ(filed[field], sent[field]) << k << ' ' << field;
        EXPECT_EQ(filed.point(MeasRecord::RowVoltage, 60), sent.point(MeasRecord::RowVoltage, 60)) << k;
        // The list shows Pmax without decimals, so the sent value is formatted the same way before
        // comparing.
        EXPECT_EQ(row(k + 1)[6], platform::numbers::fixed(sent.value(MeasRecord::Pmax), 0)) << k;
    }
    EXPECT_FALSE(dialogs().pending());
}

} // namespace
