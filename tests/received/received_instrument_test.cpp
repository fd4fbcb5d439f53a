// Whatever a transfer meets, the buttons come back.
#include "received_support.h"

#include "platform/usb/fake_transport.h"
#include "record_encoder.h"
#include "text/core/text_numbers.h"

#include <QTest>

namespace {

using namespace std::chrono_literals;
using platform::dialogs::Answer;

// The page is entered while there are no received files, so a row that shows up later comes from
// the transfer or from files a test put in. A test connects its instrument and queues the answers
// before read, which runs the whole transfer and then checks that both buttons work again.
class ReceivedInstrumentTest : public ReceivedTest {
protected:
    void SetUp() override
    {
        ReceivedTest::SetUp();
        storeCustomer("0001", "Tanaka", {"Roof"});
        enterReceived("0001");
    }
    void read()
    {
        asHandler([&] { receivedPage().CmdDataForward_Click(); });
        EXPECT_FALSE(dialogs().pending());
        EXPECT_TRUE(receivedPage().CmdDataForward.Enabled());
        EXPECT_TRUE(receivedPage().CmdDataDelete.Enabled());
    }
};

TEST_F(ReceivedInstrumentTest, ReadRecordsAreListed)
{
    serve("[record]\ncode = 0001-01-01\nversion = 8.6\n\n[record]\ncode = 0001-02-01\nversion = 8.5\n");
    dialogs().answer(Answer::Ok, text(texts::ReceiveCompleted));
    read();
    EXPECT_EQ(server_->hostLog().first(), "#E2P_READ");
    // The header and one row for each of the two records.
    ASSERT_EQ(receivedList().Rows(), 3);
    EXPECT_EQ(receivedRow(1).mid(2, 3), (QStringList{"0001", "01", "01"}));
    EXPECT_EQ(receivedRow(2).mid(2, 3), (QStringList{"0001", "02", "01"}));
    EXPECT_EQ(visibleBoxes(), 2);
}

// Files put in meanwhile show up too.
TEST_F(ReceivedInstrumentTest, EveryWayATransferEndsRebuildsTheList)
{
    // A case connects its instrument and names the message the transfer has to end with; read
    // checks the rest.
    struct Case {
        const char* name;
        std::function<void()> instrument;
        int message;
    };
    const Case cases[] = {
        {"absent", [&] { useEmulatorSocket(); }, texts::InstrumentNotOpened},
        {"holding nothing", [&] { serve("[instrument]\nfamily = 1\n"); }, texts::NothingStored},
        {"folder full",
         [&] {
             // These files and the one measurement make one less than the maximum. The instrument
             // offers two records, which would go one beyond it.
             for (int i = 0; i < instrument::MaxReceivedFiles - 2; ++i)
                 writeFile(forwardFolder() + QStringLiteral("old%1.txt").arg(i), "x");
             serve("[record]\nrepeat = 2\n");
         },
         texts::TooManyFiles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(forwardFolder()).removeRecursively();
        reloadReceived();
        // Written after the reload, so the list does not know it yet. It can get its row just by
        // the folder being read again when the transfer ends.
        writeReceived(measurement(1, 1, "100"));
        c.instrument();
        dialogs().answer(Answer::Ok, text(c.message));
        read();
        // Takes the emulator away before the next case connects its own.
        server_.reset();
        // The header and the one measurement: the text files that fill the folder get no row.
        EXPECT_EQ(receivedList().Rows(), 2);
        EXPECT_EQ(receivedList().TextMatrix(1, 6), "100");
    }
}

// It opens for the transfer, not again for the clock.
TEST_F(ReceivedInstrumentTest, AClockStepThatCannotOpenStillListsTheNewFiles)
{
    // Lets the device open while fewer than two opens have been counted, and refuses from then on.
    struct OpensTwice : platform::usb::FakeTransport {
        bool openDevice(platform::usb::DeviceId id) override { return deviceOpens < 2 && FakeTransport::openDevice(id); }
    };
    auto transport = std::make_unique<OpensTwice>();
    transport->reply(emulator::encodeRecord({{"model", "H"}, {"code", "0001-01-01"}})).reply("#END");
    program().instrument.useTransport(std::move(transport), [](int) {});
    dialogs().answer(Answer::Ok, text(texts::InstrumentNotOpened));
    read();
    EXPECT_TRUE(program().instrument.ForwardOpenFailed);
    // The header and the record received before the refusal: a failure at the clock must not cost
    // the user the new file in the list.
    EXPECT_EQ(receivedList().Rows(), 2);
    EXPECT_EQ(forwardNames().size(), 1);
}

// A click on the button that ticks the whole list is sent from inside the transfer and must be
// lost. The same click afterwards has to work, which shows that the first one was ignored and did
// not merely miss the button.
TEST_F(ReceivedInstrumentTest, TheWindowIgnoresTheUserDuringATransfer)
{
    writeReceived(measurement(1, 1, "100"));
    reloadReceived();
    mainWindow().Show();
    struct ClickingInstrument : platform::usb::FakeTransport {
        std::function<void()> click;
        std::optional<QByteArray> read(std::chrono::milliseconds timeout) override
        {
            if (click)
                std::exchange(click, nullptr)();
            return FakeTransport::read(timeout);
        }
    };
    auto transport = std::make_unique<ClickingInstrument>();
    QWidget* all = receivedPage().CmdFwdAll.widget();
    bool buttonsOff = false;
    transport->click = [&] {
        // Noted here, as the buttons are back on by the time read returns.
        buttonsOff = !receivedPage().CmdDataForward.Enabled() && !receivedPage().CmdDataDelete.Enabled();
        QTest::mouseClick(all, Qt::LeftButton);
    };
    // The end mark alone, without a record before it, is an instrument that holds nothing.
    transport->reply("#END");
    program().instrument.useTransport(std::move(transport), [](int) {});
    dialogs().answer(Answer::Ok, text(texts::NothingStored));
    read();
    EXPECT_TRUE(buttonsOff);
    EXPECT_FALSE(received().ticked(0));
    QTest::mouseClick(all, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(received().ticked(0));
}

// The ordinary question; "deleted" once it holds nothing.
TEST_F(ReceivedInstrumentTest, ClearingAfterAReadEmptiesTheInstrumentAndKeepsTheFiles)
{
    serve("[record]\ncode = 0001-01-01\n");
    dialogs().answer(Answer::Ok, text(texts::ReceiveCompleted));
    read();
    dialogs().answer(Answer::Yes, text(texts::ClearQuestion)).answer(Answer::Ok, text(texts::DataDeleted));
    asHandler([&] { receivedPage().CmdDataDelete_Click(); });
    EXPECT_FALSE(dialogs().pending());
    // The emulator's log can lag behind the page, so the test waits for the third message before
    // comparing.
    ASSERT_TRUE(server_->waitForHostMessages(3, 5s));
    // The second read follows the deletion and finds out whether the instrument is empty, which is
    // what the message of success depends on.
    EXPECT_EQ(server_->hostLog(), (QList<QByteArray>{"#E2P_READ", "#DELETE", "#E2P_READ"}));
    EXPECT_TRUE(server_->stored().isEmpty());
    EXPECT_FALSE(program().instrument.link().UsbConnected());
    EXPECT_EQ(forwardNames().size(), 1); // the received data stay as they were
}

} // namespace
