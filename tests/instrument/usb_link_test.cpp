/*
 * Drives the USB link against a fake transport and checks opening, closing, sending, timed reads
 * and the repeated query, along with the boxes that report failures. Replies and dialog answers
 * are queued before a call; the transport's counters, its written packets and the dialog log are
 * read after it. One link serves a whole test, so it may still be open when a loop opens it again.
 * Waits are recorded instead of slept, which keeps the retry tests fast.
 */
#include "instrument/core/usb_link.h"
#include "instrument/link_report.h"
#include "platform/usb/fake_transport.h"
#include "support/program_fixture.h"

using instrument::BusyQuery;
using instrument::ReplyRule;
using instrument::UsbLink;
using platform::dialogs::Answer;
using platform::dialogs::Icon;
using platform::usb::FakeTransport;
using platform::usb::Pipe;

namespace {

class UsbLinkTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first because the language texts belong to its program. Each
        // text then becomes T and its number, so 565 gives "T565" and a test can tell which
        // message was shown without depending on its wording.
        ProgramFixture::SetUp();
        program().lang.LangText.reset();
        for (int number : {563, 565, 566, 567, 568, 967})
            program().lang.LangText.set(number, QString("T%1").arg(number));
    }

    UsbLink& link()
    {
        // The link is made at its first use and then kept, so a second open in a test meets the
        // state the first one left. Its wait function only notes the milliseconds.
        if (!link_)
            link_ = std::make_unique<UsbLink>(transport, [this](int ms) { waits.append(ms); });
        return *link_;
    }

    FakeTransport transport;
    QList<int> waits;

private:
    // Declared after transport and waits, so it is destroyed before them; the link and its wait
    // function refer to both.
    std::unique_ptr<UsbLink> link_;
};

TEST(ReplyText, ZerosAreSkippedOnlyByTheFirstRule)
{
    // The length of 6 must be given, since a QByteArray made from the bare literal would end at
    // the zero and hold only "#FR".
    const QByteArray packet("#FR\0EE", 6);
    EXPECT_EQ(instrument::replyText(packet, ReplyRule::SkippingZeros), "#FREE");
    EXPECT_EQ(instrument::replyText(packet, ReplyRule::AllBytes), packet);
    EXPECT_EQ(instrument::replyText(QByteArray(3, '\0'), ReplyRule::SkippingZeros), "");
}

TEST_F(UsbLinkTest, MissingInstrumentTriesFiveTimesAndShowsNothing)
{
    transport.present = false;
    // Both rounds share one transport and one list of waits, so the counts are reset before each.
    // An absent instrument gives no box even when messages are wanted.
    for (bool showMessages : {false, true}) {
        transport.openAttempts = 0;
        waits.clear();
        EXPECT_FALSE(instrument::openReporting(program(), link(), showMessages));
        EXPECT_EQ(transport.openAttempts, 5);
        EXPECT_EQ(waits, QList<int>(9, 100)); // one after each attempt, one between attempts
        EXPECT_FALSE(link().UsbConnected());
    }
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(UsbLinkTest, FoundDeviceWaitsOnceThenOpensBothPipes)
{
    EXPECT_TRUE(instrument::openReporting(program(), link(), true));
    // The first attempt succeeds, so there is the one wait after it and none between attempts.
    EXPECT_EQ(waits, QList<int>{100});
    EXPECT_TRUE(link().UsbConnected());
    EXPECT_TRUE(transport.pipeOpen(Pipe::Replies));
    EXPECT_TRUE(transport.pipeOpen(Pipe::Commands));
}

TEST_F(UsbLinkTest, PipeThatCannotOpenReleasesTheDevice)
{
    struct Case {
        Pipe refused;
        QString message;
    };
    for (const Case& c : {Case{Pipe::Replies, "T565"}, Case{Pipe::Commands, "T566"}}) {
        for (bool showMessages : {false, true}) {
            transport.refusedPipes = {c.refused};
            dialogs().clear();
            // An answer is queued only when a box is expected, and it names the message that box
            // must carry. The log was cleared above, so its size counts the boxes of this round
            // alone.
            if (showMessages)
                dialogs().answer(Answer::Ok, c.message);
            EXPECT_FALSE(instrument::openReporting(program(), link(), showMessages));
            EXPECT_FALSE(link().UsbConnected());
            EXPECT_FALSE(transport.deviceOpen());
            // When the commands pipe is the one refused, the replies pipe may already be open and
            // must not stay so.
            EXPECT_FALSE(transport.pipeOpen(Pipe::Replies));
            ASSERT_EQ(dialogs().log().size(), showMessages ? 1u : 0u);
            if (showMessages) {
                EXPECT_EQ(dialogs().log()[0].title, "T563");
                EXPECT_EQ(dialogs().log()[0].icon, Icon::Critical);
            }
        }
    }
}

TEST_F(UsbLinkTest, ClosingTwiceClosesOnce)
{
    ASSERT_TRUE(instrument::openReporting(program(), link(), false));
    link().IV_TRACER_DEVICE_CLOSE();
    link().IV_TRACER_DEVICE_CLOSE();
    EXPECT_EQ(transport.deviceCloses, 1);
    // Two is one close for each pipe, all from the first call; the second call finds nothing open.
    EXPECT_EQ(transport.pipeCloses, 2);
    EXPECT_FALSE(link().UsbConnected());
}

TEST_F(UsbLinkTest, OpeningAnOpenLinkClosesTheOldDeviceFirst)
{
    ASSERT_TRUE(instrument::openReporting(program(), link(), false));
    ASSERT_TRUE(instrument::openReporting(program(), link(), false));
    EXPECT_EQ(transport.deviceCloses, 1);
    EXPECT_TRUE(link().UsbConnected());
}

TEST_F(UsbLinkTest, PresenceCheckIsTrueWithOrWithoutInstrument)
{
    for (bool present : {true, false}) {
        transport.present = present;
        // The result is true in both rounds, so it does not tell a caller whether the instrument
        // is there. The check also leaves the link closed.
        EXPECT_TRUE(instrument::checkPresence(program(), link()));
        EXPECT_FALSE(link().UsbConnected());
        EXPECT_FALSE(transport.deviceOpen());
    }
}

TEST_F(UsbLinkTest, SendWritesTheBareCharacters)
{
    ASSERT_TRUE(instrument::openReporting(program(), link(), false));
    EXPECT_TRUE(instrument::sendReporting(program(), link(), "#DELETE"));
    ASSERT_EQ(transport.writes.size(), 1);
    // Seven characters give seven bytes: no terminating zero, line end or length is added.
    EXPECT_EQ(transport.writes[0].toHex(' '), "23 44 45 4c 45 54 45");
}

TEST_F(UsbLinkTest, FailedWriteIsReportedAndLinkStaysOpen)
{
    ASSERT_TRUE(instrument::openReporting(program(), link(), false));
    transport.writesFail = true;
    dialogs().answer(Answer::Ok, "T567");
    EXPECT_FALSE(instrument::sendReporting(program(), link(), "#DATE"));
    // Unlike a refused pipe, a failed write does not release the device, so closing remains the
    // caller's task.
    EXPECT_TRUE(link().UsbConnected());
    EXPECT_EQ(dialogs().log().at(0).title, "T563");
}

TEST_F(UsbLinkTest, CommandThatCannotBeSentIsAnErrorAndWritesNothing)
{
    ASSERT_TRUE(instrument::openReporting(program(), link(), false));
    // One command is too long and two hold characters outside ASCII. The é would still fit in a
    // single Latin-1 byte, so fitting in a byte is not enough to be sent.
    for (const QString& command : {QString(66, 'A'), QString("#日付"), QString("#D\u00e9")}) {
        dialogs().clear();
        dialogs().answer(Answer::Ok, "ERROR No:");
        EXPECT_FALSE(instrument::sendReporting(program(), link(), command));
        EXPECT_EQ(dialogs().log().at(0).title, "SolarSend");
    }
    EXPECT_TRUE(transport.writes.isEmpty());
}

TEST_F(UsbLinkTest, ReadsUseTheLinkTimeOut)
{
    ASSERT_TRUE(instrument::openReporting(program(), link(), false));
    link().setReadTimeout(std::chrono::milliseconds(250));
    transport.reply("#ACK");
    EXPECT_EQ(link().readPacket(), QByteArray("#ACK"));
    // Silence is nullopt, which differs from an empty packet: the query test below counts an empty
    // packet as an answer.
    EXPECT_EQ(link().readPacket(), std::nullopt); // nothing more: a silent instrument
    EXPECT_EQ(transport.lastTimeout, std::chrono::milliseconds(250));
}

TEST_F(UsbLinkTest, BusyQueryAsksAgainWhileFree)
{
    struct Case {
        QList<std::optional<QByteArray>> replies;
        BusyQuery::Outcome outcome;
        QByteArray reply;
        int sends;
    };
    const QByteArray date = "2025/06/30 10:11:12,3";
    // "#FREE" makes the link send the command again and any other reply ends the query, so sends
    // is the number of "#FREE" replies plus one: three and then the date make 4. A zero inside
    // "#FREE" does not hide it, which gives 2. Unreadable bytes and an empty packet are handed
    // back as they came.
    const QList<Case> cases{
        {{"#FREE", "#FREE", "#FREE", date}, BusyQuery::Outcome::Answered, date, 4},
        {{QByteArray("#FR\0EE", 6), date}, BusyQuery::Outcome::Answered, date, 2},
        {{"#FREE", std::nullopt}, BusyQuery::Outcome::ReadFailed, {}, 2},
        {{QByteArray("\x81\xff\x07", 3)}, BusyQuery::Outcome::Answered, QByteArray("\x81\xff\x07", 3), 1},
        {{QByteArray()}, BusyQuery::Outcome::Answered, {}, 1},
    };
    for (const Case& c : cases) {
        transport.writes.clear();
        for (const auto& reply : c.replies)
            reply ? transport.reply(*reply) : transport.failRead();
        ASSERT_TRUE(instrument::openReporting(program(), link(), false));
        const BusyQuery query = link().askWhileBusy("#DATE");
        EXPECT_EQ(query.outcome, c.outcome);
        EXPECT_EQ(query.reply, c.reply);
        EXPECT_EQ(transport.writes.size(), c.sends);
        // A reply left in the queue would mean the query stopped too early, and it would also
        // spoil the next case.
        EXPECT_FALSE(transport.repliesLeft());
    }
}

TEST_F(UsbLinkTest, EndlesslyBusyInstrumentIsGivenUp)
{
    // The loop queues one reply more than the limit. With a limit of 3, say, there would be 4
    // sends and 4 replies, and the fourth "#FREE" would end the query.
    for (int i = 0; i <= UsbLink::MaxBusyReplies; ++i)
        transport.reply("#FREE");
    ASSERT_TRUE(instrument::openReporting(program(), link(), false));
    EXPECT_EQ(link().askWhileBusy("#DATE").outcome, BusyQuery::Outcome::StillBusy);
    EXPECT_EQ(transport.writes.size(), UsbLink::MaxBusyReplies + 1);
}

TEST_F(UsbLinkTest, SendFailureEndsTheQueryWithoutReading)
{
    ASSERT_TRUE(instrument::openReporting(program(), link(), false));
    transport.writesFail = true;
    dialogs().answer(Answer::Ok, "T567");
    const BusyQuery query = link().askWhileBusy("#DATE");
    instrument::reportSend(program(), query.send); // as every asker tells it
    EXPECT_EQ(query.outcome, BusyQuery::Outcome::SendFailed);
    // No reply can follow a command that was not sent, so reading would only wait out the time
    // limit.
    EXPECT_EQ(transport.reads, 0);
}

TEST_F(UsbLinkTest, ReadFailureBoxCarriesTheReply)
{
    dialogs().answer(Answer::Ok).answer(Answer::Ok);
    instrument::showReadFailure(program());
    instrument::showReadFailure(program(), QString("T914"));
    // A reply, when given, follows the two standard texts after a blank line and in brackets;
    // without one the box ends at the second text.
    EXPECT_EQ(dialogs().texts(), (QStringList{"T568\nT967", "T568\nT967\n\n[T914]"}));
    EXPECT_EQ(dialogs().log()[1].icon, Icon::Critical);
    EXPECT_EQ(dialogs().log()[1].title, "T563");
}

} // namespace
