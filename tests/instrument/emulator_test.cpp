#include "emulator_server.h"
#include "instrument.h"
#include "record_encoder.h"
#include "transfer_packets.h"

#include "instrument/core/usb_link.h"
#include "instrument/link_report.h"
#include "platform/usb/emulator_socket.h"
#include "platform/usb/instrument_transport.h"
#include "support/program_fixture.h"

#include <QFile>

using emulator::RecordDescription;
using instrument::ReplyRule;
using instrument::UsbLink;
using platform::dialogs::Answer;

namespace {

using namespace std::chrono_literals;

QByteArray at(const QByteArray& record, int position, int width) { return record.mid(position - 1, width); }

emulator::Setup setupOf(const QString& description)
{
    emulator::Setup setup;
    emulator::readDescription(description, setup);
    return setup;
}

TEST(RecordEncoder, EveryLengthAndVersionKeepsItsLayout)
{
    struct Case {
        RecordDescription description;
        int length;
        QList<std::tuple<int, int, QByteArray>> expected; // position, width, stored text
    };
    const QList<Case> cases{
        {{{"length", "1120"}, {"vpm", "330"}, {"trailer", "ABCD"}}, 1120,
         {{1, 10, "0001-01-01"}, {11, 8, "25/06/30"}, {27, 5, "00330"}, {157, 4, "ABCD"}, {161, 4, "0000"}}},
        {{{"version", "7.5"}, {"vpm", "330"}, {"trailer", "T"}}, 1184,
         {{27, 5, "00330"}, {191, 5, " 7.5 "}, {196, 2, "T "}}},
        {{{"version", "8"}, {"vpm", "330.5"}}, 1184, {{27, 5, "03305"}, {191, 5, " 8.0 "}}},
        {{{"version", "8.1"}, {"trailer", "X"}}, 1184, {{191, 5, " 8.1 "}, {196, 1, "X"}}},
        {{{"version", "8.2"}, {"ff", "0.77"}, {"trailer", "X"}}, 1184, {{196, 5, "00077"}, {201, 1, "X"}}},
        {{{"version", "8.3"}, {"ff", "0.5"}, {"trailer", "X"}}, 1184, {{196, 5, "00050"}, {213, 1, "X"}}},
        {{{"version", "8.5"}, {"rating", "12345"}, {"trailer", "X"}}, 1184, {{157, 5, "12345"}, {213, 1, "X"}}},
        {{{"version", "8.6"}, {"rating", "12.345"}, {"rs", "12.3"}, {"trailer", "X"}}, 1184,
         {{157, 5, "12345"}, {213, 5, "00123"}, {218, 1, "X"}}},
        {{{"version", "8.6"}, {"rs", "none"}, {"model", "H"}}, 1184, {{213, 5, "     "}, {189, 1, "H"}}},
        {{{"version", "99"}}, 1184, {{191, 5, "99.0 "}}},
        {{{"version", "8.6"}, {"shift", "2"}, {"pmax", "1234.56"}, {"model", "C"}}, 1184,
         {{64, 7, "0123456"}, {191, 1, "C"}, {193, 5, " 8.6 "}}},
        {{{"temp_state", "2"}, {"cell_temp", "-----"}}, 1184, {{37, 6, "2-----"}}},
        {{{"code", "12\\xB1-03-45"}}, 1184, {{1, 10, "12\xB1-03-45  "}}},
    };
    for (const Case& c : cases) {
        const QByteArray record = emulator::encodeRecord(c.description);
        ASSERT_EQ(record.size(), c.length);
        for (const auto& [position, width, text] : c.expected)
            EXPECT_EQ(at(record, position, width), text.left(width)) << position << " in " << c.description.value("version").toStdString();
    }
}

TEST(RecordEncoder, CurveIsHexadecimalInTheVersionsUnits)
{
    const RecordDescription points{{"voltages", "12.3,400"}, {"currents", "9.1,60"}};
    for (const auto& [version, firstVolt] : {std::pair{"8.6", "007B"}, std::pair{"7.5", "000C"}}) {
        RecordDescription fields = points;
        fields["version"] = version;
        const QByteArray record = emulator::encodeRecord(fields);
        EXPECT_EQ(at(record, 225, 4), firstVolt);
        EXPECT_EQ(at(record, 705, 8), "238CEA60");
        EXPECT_EQ(at(record, 233, 4), "0000"); // points not given are zero
    }
}

TEST(Description, SectionsRecordsAndRepeats)
{
    const emulator::Setup setup = setupOf("; demo\n[instrument]\nfamily = 3\nfree_before_date = 2\n"
                                          "[transfer]\npacket_size = 32\npadding = 2\nend_tail = xy\\0\n"
                                          "[faults]\nanswer.#RTC_SET = #NAK|#NAK\n"
                                          "[record]\ncode = 0007-02-01\nrepeat = 3\n[record]\nlength = 1120\n");
    EXPECT_EQ(setup.instrument.family, 3);
    EXPECT_EQ(setup.transfer.packetSize, 32);
    EXPECT_EQ(setup.transfer.endTail, QByteArray("xy\0", 3));
    EXPECT_EQ(setup.faults.answers.value("#RTC_SET"), (QList<QByteArray>{"#NAK", "#NAK"}));
    ASSERT_EQ(setup.records.size(), 4);
    EXPECT_EQ(setup.records[2]["code"], "0009-02-01");
    EXPECT_EQ(setup.records[3]["length"], "1120");
}

TEST(Description, ShippedDemonstrationIsValid)
{
    QFile file(QStringLiteral(KVT_SOURCE_DIR) + "/tools/emulator/demo.ini");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const emulator::Setup setup = setupOf(QString::fromUtf8(file.readAll()));
    EXPECT_EQ(emulator::encodeRecords(setup.records).size(), setup.records.size() * 1184);
}

TEST(Description, MistakesNameTheLine)
{
    for (const QString& text : {QString("[record]\ncolour = red\n"), QString("[transfer]\n\npacket_size = 65\n"),
                                QString("key = value\n"), QString("[instrument]\nclock = yesterday\n")}) {
        emulator::Setup setup;
        EXPECT_THROW(emulator::readDescription(text, setup), emulator::DescriptionError) << text.toStdString();
    }
    try {
        emulator::Setup setup;
        emulator::readDescription("[record]\n\ncolour = red\n", setup);
    } catch (const emulator::DescriptionError& error) {
        EXPECT_TRUE(QString(error.what()).startsWith("line 3")) << error.what();
    }
}

TEST(TransferPackets, ShapesCarryTheStoredTextUnchanged)
{
    const QByteArray stored = emulator::encodeRecords({{}, {{"length", "1184"}, {"code", "0002-01-01"}}});
    struct Case {
        emulator::TransferShape shape;
        int busy;
        int empty;
    };
    const QList<Case> cases{
        {{}, 0, 0},
        {{64, 2, 5, 4, 3, "tail"}, 2 + 8, 13},
        {{7, 0, 0, 6, 0, {}}, 0, 0},
    };
    for (const Case& c : cases) {
        const QList<QByteArray> packets = emulator::transferPackets(stored, c.shape);
        ASSERT_TRUE(packets.last().startsWith("#END"));
        EXPECT_EQ(packets.last().mid(4), c.shape.endTail);
        QByteArray received;
        int busy = 0, empty = 0;
        for (const QByteArray& packet : packets.mid(0, packets.size() - 1)) {
            EXPECT_LE(packet.size(), c.shape.packetSize);
            const QByteArray text = instrument::replyText(packet, ReplyRule::SkippingZeros);
            if (text == "#BUSY" || text == "#FREE" || text == "#READY")
                ++busy;
            else {
                empty += text.isEmpty();
                received += text;
            }
        }
        EXPECT_EQ(received, stored);
        EXPECT_EQ(busy, c.busy);
        EXPECT_EQ(empty, c.empty);
    }
}

TEST(Instrument, AnswersTheCommandSet)
{
    emulator::Instrument device(setupOf("[instrument]\nfamily = 3\nfree_before_date = 2\nbefore_ack = x\n[record]\n"));
    EXPECT_EQ(device.answer("#DATE"), QList<QByteArray>{"#FREE"});
    EXPECT_EQ(device.answer("#DATE"), QList<QByteArray>{"#FREE"});
    EXPECT_EQ(device.answer("#DATE"), QList<QByteArray>{"2025/06/30 10:11:12,3"});
    EXPECT_EQ(device.answer("#INFORMATION_READ"), QList<QByteArray>{"T914_V2.0,1.00,0"});
    EXPECT_TRUE(device.answer("#RTC_SET").isEmpty());
    EXPECT_EQ(device.answer("260102030405"), (QList<QByteArray>{"x", "#ACK"}));
    EXPECT_EQ(device.clock(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(device.stored().size(), 1184);
    EXPECT_TRUE(device.answer("#DELETE").isEmpty());
    EXPECT_TRUE(device.stored().isEmpty());
    EXPECT_EQ(device.answer("#E2P_READ"), QList<QByteArray>{"#END"});
    EXPECT_EQ(device.hostLog().size(), 8);
}

// The emulator's socket in a temporary runtime folder.
class EmulatorLinkTest : public ProgramFixture {
protected:
    void serve(const QString& description)
    {
        server_ = std::make_unique<emulator::EmulatorServer>(emulator::Instrument(setupOf(description)),
                                                             platform::usb::emulatorSocketPath(system().runtimeFolder));
        QString error;
        ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    }
    emulator::EmulatorServer& server() { return *server_; }

    UsbLink& link()
    {
        if (!link_) {
            transport_ = std::make_unique<platform::usb::InstrumentTransport>(system().runtimeFolder);
            link_ = std::make_unique<UsbLink>(*transport_, [](int) {});
        }
        return *link_;
    }

    // As the host: skip busy packets, stop at the end.
    std::optional<QByteArray> receiveRecords()
    {
        QByteArray text;
        for (;;) {
            const std::optional<QByteArray> packet = link().readPacket();
            if (!packet)
                return std::nullopt;
            const QByteArray reply = instrument::replyText(*packet, ReplyRule::SkippingZeros);
            if (reply.startsWith("#END"))
                return text;
            if (!reply.startsWith("#BUSY") && !reply.startsWith("#FREE") && !reply.startsWith("#READY"))
                text += reply;
        }
    }

    void TearDown() override
    {
        link_.reset();
        server_.reset();
        ProgramFixture::TearDown();
    }

private:
    std::unique_ptr<emulator::EmulatorServer> server_;
    std::unique_ptr<platform::usb::InstrumentTransport> transport_;
    std::unique_ptr<UsbLink> link_;
};

TEST_F(EmulatorLinkTest, NoInstrumentAndNoEmulatorMeansNoLink)
{
    EXPECT_FALSE(instrument::openReporting(program(), link(), true));
}

TEST_F(EmulatorLinkTest, DateQueryWaitsOutTheBusyAnswers)
{
    serve("[instrument]\nfree_before_date = 3\nfamily = 1\n");
    ASSERT_TRUE(instrument::openReporting(program(), link(), false));
    const instrument::BusyQuery query = link().askWhileBusy("#DATE");
    EXPECT_EQ(query.outcome, instrument::BusyQuery::Outcome::Answered);
    EXPECT_EQ(query.reply, "2025/06/30 10:11:12,1");
    EXPECT_EQ(server().hostLog(), QList<QByteArray>(4, "#DATE"));
}

TEST_F(EmulatorLinkTest, StoredRecordsArriveWhateverThePacketShape)
{
    serve("[transfer]\nbusy_first = 1\nbusy_every = 4\npadding = 5\nempty_every = 7\nend_tail = junk\n"
          "[record]\nversion = 8.6\n[record]\nversion = 8.5\n[record]\nversion = 8.1\n");
    ASSERT_TRUE(instrument::openReporting(program(), link(), true));
    ASSERT_TRUE(instrument::sendReporting(program(), link(), "#E2P_READ"));
    EXPECT_EQ(receiveRecords(), server().stored());
    EXPECT_EQ(server().stored().size(), 3 * 1184);
    link().IV_TRACER_DEVICE_CLOSE();
}

TEST_F(EmulatorLinkTest, ClockIsSetAndAcknowledged)
{
    serve("[instrument]\nbefore_ack = #BUSY|\n");
    ASSERT_TRUE(instrument::openReporting(program(), link(), true));
    ASSERT_TRUE(instrument::sendReporting(program(), link(), "#RTC_SET"));
    ASSERT_TRUE(instrument::sendReporting(program(), link(), "260701120000"));
    QList<QByteArray> replies;
    while (const std::optional<QByteArray> packet = link().readPacket()) {
        replies.append(*packet);
        if (packet->startsWith("#ACK"))
            break;
    }
    EXPECT_EQ(replies, (QList<QByteArray>{"#BUSY", "", "#ACK"}));
    EXPECT_EQ(server().clock(), QDateTime(QDate(2026, 7, 1), QTime(12, 0)));
}

TEST_F(EmulatorLinkTest, SilentInstrumentIsAFailedRead)
{
    serve("[faults]\nsilent = 1\n[record]\n");
    ASSERT_TRUE(instrument::openReporting(program(), link(), true));
    link().setReadTimeout(200ms);
    ASSERT_TRUE(instrument::sendReporting(program(), link(), "#E2P_READ"));
    EXPECT_EQ(receiveRecords(), std::nullopt);
    EXPECT_EQ(server().hostLog(), QList<QByteArray>{"#E2P_READ"});
}

TEST_F(EmulatorLinkTest, UnpluggedInstrumentIsAFailedReadAndStaysAway)
{
    serve("[faults]\ndisconnect_after = 5\n[record]\nrepeat = 3\n");
    ASSERT_TRUE(instrument::openReporting(program(), link(), true));
    ASSERT_TRUE(instrument::sendReporting(program(), link(), "#E2P_READ"));
    int packets = 0;
    while (link().readPacket())
        ++packets;
    EXPECT_EQ(packets, 5);
    link().IV_TRACER_DEVICE_CLOSE();
    EXPECT_FALSE(instrument::openReporting(program(), link(), true));
}

TEST_F(EmulatorLinkTest, UnplugByHandEndsTheConnection)
{
    serve("[faults]\nsilent = 1\n");
    ASSERT_TRUE(instrument::openReporting(program(), link(), true));
    server().unplug();
    EXPECT_EQ(link().readPacket(), std::nullopt);
    link().IV_TRACER_DEVICE_CLOSE();
    EXPECT_FALSE(instrument::openReporting(program(), link(), false));
}

TEST_F(EmulatorLinkTest, GarbageAndWrongRepliesReachTheHostAsSent)
{
    serve("[faults]\nanswer.#DATE = NOPE\n");
    ASSERT_TRUE(instrument::openReporting(program(), link(), true));
    EXPECT_EQ(link().askWhileBusy("#DATE").reply, "NOPE");
    emulator::Faults garbage;
    garbage.garbage = true;
    server().setFaults(garbage);
    const instrument::BusyQuery query = link().askWhileBusy("#DATE");
    EXPECT_EQ(query.outcome, instrument::BusyQuery::Outcome::Answered);
    EXPECT_FALSE(query.reply.startsWith("2025"));
    EXPECT_FALSE(query.reply.isEmpty());
}

} // namespace
