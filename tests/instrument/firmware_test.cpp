#include "emulator_server.h"
#include "firmware.h"
#include "instrument.h"

#include "instrument/core/firmware_transfer.h"
#include "instrument/core/srecord_image.h"
#include "instrument/core/usb_link.h"
#include "instrument/firmware_check.h"
#include "instrument/ui/firmware_wizard.h"
#include "instrument/link_report.h"
#include "instrument/ui/startup_update_window.h"
#include "platform/usb/emulator_socket.h"
#include "platform/usb/fake_transport.h"
#include "platform/usb/instrument_transport.h"
#include "services/core/program_identity.h"
#include "support/program_fixture.h"
#include "support/time_zone.h"

#include <QFile>
#include <QTimeZone>

using instrument::FirmwareTransfer;
using instrument::SRecordFault;
using instrument::UsbLink;
using platform::dialogs::Answer;

namespace {

using namespace std::chrono_literals;

// With its count and checksum worked out.
QByteArray srec(char type, const QByteArray& addressAndData)
{
    QByteArray bytes(1, char(addressAndData.size() + 1));
    bytes += addressAndData;
    unsigned sum = 0;
    for (char byte : bytes)
        sum += static_cast<unsigned char>(byte);
    bytes.append(char(~sum & 0xFF));
    return "S" + QByteArray(1, type) + bytes.toHex().toUpper();
}

QByteArray data(int address, int length)
{
    QByteArray bytes;
    bytes.append(char(address >> 8)).append(char(address));
    for (int i = 0; i < length; ++i)
        bytes.append(char(address + i * 7));
    return bytes;
}

const QByteArray header = srec('0', QByteArray("\0\0HDR", 5));
const QByteArray ending = srec('9', QByteArray(2, '\0'));

// `count` 16-byte data records; the line after the end
// record must never be read.
QByteArray goodImage(int count = 5)
{
    QByteArrayList lines{header};
    for (int i = 0; i < count; ++i)
        lines.append(srec('1', data(0x1000 + 16 * i, 16)));
    lines << ending << "not a record";
    return lines.join("\r\n") + "\r\n";
}

QByteArray withLine(int line, const QByteArray& replacement)
{
    QByteArrayList lines = goodImage().split('\n');
    lines[line - 1] = replacement + '\r';
    return lines.join('\n');
}

TEST(SRecordImage, SoundImagesEndAtTheFirstTermination)
{
    const QByteArray longest = srec('1', data(0, 27)); // 64 characters
    ASSERT_EQ(longest.size(), 64);
    struct Case {
        QByteArray file;
        QList<QByteArray> records;
    };
    const QList<Case> cases{
        {header + "\r\n" + longest + "\r\n" + ending + "\r\n" + srec('1', data(0, 1)) + "\r\n", {header, longest, ending}},
        {longest + "\n" + srec('8', QByteArray(3, '\1')), {longest, srec('8', QByteArray(3, '\1'))}},
        {srec('3', data(0, 4).prepend(QByteArray(2, '\0'))) + "\r" + srec('5', data(1, 0)) + "\r" +
             srec('7', QByteArray(4, '\0')) + "\r\njunk",
         {srec('3', data(0, 4).prepend(QByteArray(2, '\0'))), srec('5', data(1, 0)), srec('7', QByteArray(4, '\0'))}},
        // No termination: the image ends with the file.
        {header + "\r\n" + longest + "\r\n" + srec('5', data(1, 0)) + "\r\n", {header, longest, srec('5', data(1, 0))}},
    };
    for (const Case& c : cases) {
        const instrument::SRecordReading reading = instrument::readSRecordImage(c.file);
        ASSERT_TRUE(std::holds_alternative<instrument::SRecordImage>(reading)) << c.file.toStdString();
        const auto& image = std::get<instrument::SRecordImage>(reading);
        EXPECT_EQ(image.records(), c.records);
        EXPECT_EQ(image.fileLength(), c.file.size());
    }
}

TEST(SRecordImage, FaultsNameTheirLine)
{
    using Kind = SRecordFault::Kind;
    QByteArray badChecksum = srec('1', data(0x20, 4));
    badChecksum.back() = badChecksum.back() == '0' ? '1' : '0';
    QByteArray tooLong = srec('1', data(0, 28));
    ASSERT_EQ(tooLong.size(), 66);
    struct Case {
        QByteArray file;
        Kind kind;
        int line;
    };
    const QList<Case> cases{
        {withLine(3, badChecksum), Kind::Checksum, 3},
        {withLine(2, "S1130000G0"), Kind::HexDigits, 2},
        {withLine(2, srec('1', data(0, 2)).toLower().replace("s1", "S1")), Kind::HexDigits, 2},
        {withLine(2, "S10"), Kind::HexDigits, 2},
        {withLine(2, "S1050000FA"), Kind::ByteCount, 2},
        {withLine(2, srec('9', data(0, 1))), Kind::ByteCount, 2},
        {withLine(2, srec('4', data(0, 1))), Kind::RecordType, 2},
        {withLine(2, " " + srec('1', data(0, 1))), Kind::RecordType, 2},
        {withLine(4, ""), Kind::RecordType, 4},
        {withLine(2, tooLong), Kind::LineLength, 2},
        // Sending it would leave the instrument erased.
        {header + "\r\n" + srec('5', data(0, 0)) + "\r\n" + ending + "\r\n" + srec('1', data(0, 4)), Kind::NoData, 0},
        {header + "\r\n", Kind::NoData, 0},
        {QByteArray(), Kind::NoData, 0},
    };
    for (const Case& c : cases) {
        const instrument::SRecordReading reading = instrument::readSRecordImage(c.file);
        ASSERT_TRUE(std::holds_alternative<SRecordFault>(reading)) << c.file.toStdString();
        EXPECT_EQ(std::get<SRecordFault>(reading).kind, c.kind) << c.file.toStdString();
        EXPECT_EQ(std::get<SRecordFault>(reading).line, c.line) << c.file.toStdString();
    }
}

TEST(FirmwareDate, FamilyBoardAndImage)
{
    struct Case {
        QString reply;
        QString information;
        QString file;
    };
    const QList<Case> cases{
        {"2026/12/10 03:15:02", "t926x", "C:\\QTA.MOT"},
        {"2026/12/10 03:15:02,5", "T926", "C:\\QTA.MOT"},
        {"2026/12/10,3", "t926x", "C:\\QTC2000.MOT"},
        {"2026/12/10,4.9,7", "T914_V1.0a", "C:\\QTC400.MOT"},
        {"2026/12/10,", "t914_v2.0 and more", "C:\\QTC500.MOT"},
        {"x,1", "T919", "C:\\QTC1000.MOT"},
        {"x,1", "T914_V3.0", ""},
    };
    for (const Case& c : cases) {
        const instrument::DateReply reply = instrument::parseDateReply(c.reply);
        EXPECT_EQ(reply.dateText, c.reply.section(',', 0, 0));
        EXPECT_EQ(instrument::firmwareFileFor(reply.family, c.information), c.file) << c.reply.toStdString();
    }
}

TEST(FirmwareDate, ImageMustBeNewerThanTheDatePlusOneMinute)
{
    struct Case {
        QString fileTime;
        QString instrumentDate;
        bool newer;
    };
    const QList<Case> cases{
        {"2026/12/10 03:16:02", "2026/12/10 03:15:02", false},
        {"2026/12/10 03:16:03", "2026/12/10 03:15:02", true},
        {"2026/12/10 10:00:00", "2026/12/10 9:30", true},     // compared as times, not as text
        {"2027/01/01 00:00:30", "26/12/31 23:59:29", true},   // the minute crosses the year
        {"2027/01/01 00:00:29", "26-12-31 23:59:29", false},
        {"2026/12/10 00:01:01", " 2026/12/10 ", true},
        {"2026/12/10 00:01:00", "2026/12/10", false},
        {"2026/12/10 03:16:03", "2026/13/10 03:15:02", false}, // not a date: no update
        {"2026/12/10 03:16:03", "10.12.2026 03:15", false},
        {"2026/12/10 03:16:03", "2026/12/10 03:15:02 PM", false},
        {"", "2026/12/10", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(instrument::imageIsNewer(c.fileTime, c.instrumentDate), c.newer)
            << c.fileTime.toStdString() << " / " << c.instrumentDate.toStdString();
}

TEST(EmulatorFirmware, DescriptionOfStepsAndReplies)
{
    emulator::Setup setup;
    emulator::readDescription("[faults]\nrefuse_at = erase_step 3\nsilent_at = record\nrefusal = A|B\n"
                              "[firmware]\nrecord_reply = |READY\n",
                              setup);
    EXPECT_TRUE(setup.faults.firmware.refuseAt.matches(emulator::FirmwareStep::EraseStep, 3));
    EXPECT_FALSE(setup.faults.firmware.refuseAt.matches(emulator::FirmwareStep::EraseStep, 4));
    EXPECT_TRUE(setup.faults.firmware.silentAt.matches(emulator::FirmwareStep::Record, 9));
    EXPECT_EQ(setup.faults.firmware.refusal, (QList<QByteArray>{"A", "B"}));
    EXPECT_EQ(setup.firmware.recordReply, (QList<QByteArray>{"", "READY"}));
    for (const QString& text : {QString("[faults]\nrefuse_at = record x\n"), QString("[faults]\nsilent_at = flash 2\n"),
                                QString("[faults]\nrefuse_at = reboot\n"), QString("[firmware]\ncolour = 1\n")}) {
        emulator::Setup bad;
        EXPECT_THROW(emulator::readDescription(text, bad), emulator::DescriptionError) << text.toStdString();
    }
}

class FirmwareFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        program().lang.LangText.reset();
        for (int number : {563, 567, 568, 570, 571, 572, 573, 574, 818, 822, 823, 824, 828, 829, 950, 966, 967})
            program().lang.LangText.set(number, QString("T%1").arg(number));
        for (int label : {819, 820, 821})
            program().lang.LangText.set(label, QString("T%1 %2").arg(label).arg("%1"));
    }

    // In the home folder; dated `written` if given.
    QString placeImage(const QString& name, const QByteArray& bytes, const QDateTime& written = {})
    {
        const QString path = home() + '/' + name;
        writeFile(path, bytes);
        if (written.isValid()) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadWrite));
            EXPECT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
        }
        return path;
    }

    // As the progress screen runs it, counting percentages
    // shown and pumps that kept the screen alive.
    std::optional<FirmwareTransfer::Outcome> transfer(UsbLink& link, const QString& imagePath,
                                                      instrument::FirmwareTimeouts timeouts = ShortTimeouts)
    {
        std::optional<FirmwareTransfer::Outcome> outcome;
        FirmwareTransfer firmware(link, [this](int percent) { progress.append(percent); }, [this] { ++pumps; },
                                  timeouts);
        asHandler([&] { outcome = instrument::writeFirmwareTelling(program(), firmware, imagePath); });
        return outcome;
    }

    static constexpr instrument::FirmwareTimeouts ShortTimeouts{300ms, 300ms, 300ms, 300ms};
    QList<int> progress;
    int pumps = 0;
};

// A time in Japan, the zone of the instrument's date.
QDateTime japan(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone(9 * 3600));
}

// Scripted instrument, for the reply rules byte by byte.
class FakeFirmwareTest : public FirmwareFixture {
protected:
    UsbLink& openLink()
    {
        link_ = std::make_unique<UsbLink>(fake, [](int) {});
        EXPECT_EQ(link_->open(), instrument::OpenOutcome::Opened);
        return *link_;
    }
    platform::usb::FakeTransport fake;

private:
    std::unique_ptr<UsbLink> link_;
};

struct DecisionCase {
    QList<QByteArray> replies;
    QString image; // placed in the home folder, newer than the date
    bool update;
    QString firmwareFile;
    QString message; // the one message shown, ending the program
};

void PrintTo(const DecisionCase& c, std::ostream* out) { *out << c.replies.join(" | ").toStdString(); }

class StartUpDecision : public FakeFirmwareTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(StartUpDecision, ImageForTheInstrument)
{
    const DecisionCase& c = GetParam();
    for (const QByteArray& reply : c.replies)
        fake.reply(reply);
    placeImage(c.image, goodImage(), japan(2026, 12, 10, 3, 16, 3));
    if (!c.message.isEmpty())
        dialogs().answer(Answer::Ok, c.message);
    UsbLink link(fake, [](int) {});
    instrument::FirmwareDecision decision;
    asHandler([&] { decision = instrument::checkFirmwareTelling(program(), link); });
    EXPECT_EQ(decision.update, c.update);
    EXPECT_EQ(decision.FirmwareFile, c.firmwareFile);
    EXPECT_EQ(ended(), !c.message.isEmpty());
    if (!ended()) {
        EXPECT_EQ(link.UsbConnected(), c.update);
    }
    EXPECT_FALSE(fake.repliesLeft());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, StartUpDecision,
    ::testing::Values(
        DecisionCase{{"#FREE", "2026/12/10 03:15:02"}, "QTA.MOT", true, "C:\\QTA.MOT", {}},
        DecisionCase{{QByteArray("2026/12/10 03:15:02,\0" "3", 21), "#FREE", "t926x,1"}, "QTC2000.MOT", true,
                     "C:\\QTC2000.MOT", {}},
        DecisionCase{{"2026/12/10 03:15:02,3", "T919,1"}, "QTC2000.MOT", false, {}, {}}, // its own image is missing
        DecisionCase{{"2026/12/10 03:15:02,3", "T999,1"}, "QTC2000.MOT", false, {}, {}}, // no image for the board
        DecisionCase{{"not a date"}, "QTA.MOT", false, {}, {}},
        DecisionCase{{"2026/12/10 03:15:02,3", "T926"}, "QTC2000.MOT", false, {}, "T568\nT967\n\n[T926]"},
        DecisionCase{{"2026/12/10 03:15:02,3"}, "QTC2000.MOT", false, {}, "T568\nT967"})); // silence

// An instrument that accepts all `records` records.
void acceptAll(platform::usb::FakeTransport& fake, int records)
{
    fake.reply("#READY").reply("INIT.SUCCESS");
    for (int step = 0; step < FirmwareTransfer::EraseSteps; ++step)
        fake.reply("ERASE SUCCESS");
    fake.reply("INIT.SUCCESS");
    for (int record = 0; record <= records; ++record)
        fake.reply("WRITE SUCCESS");
}

QList<QByteArray> erasedAfterALateAcknowledgement()
{
    QList<QByteArray> replies{"INIT.SUCCESS", "INIT.SUCCESS", "ERASE SUCCESS"};
    for (int step = 1; step < FirmwareTransfer::EraseSteps; ++step)
        replies.append("ERASE SUCCESS");
    return replies;
}

struct ReplyCase {
    const char* name;
    QList<QByteArray> replies; // after "#READY"
    QString message;           // the message that ends the program, if any
};

class ReplyRules : public FakeFirmwareTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ReplyRules, OneRecordImage)
{
    const ReplyCase& c = GetParam();
    const QString image = placeImage("image.mot", goodImage(1));
    fake.reply("#READY");
    for (const QByteArray& reply : c.replies)
        fake.reply(reply);
    if (!c.message.isEmpty())
        dialogs().answer(Answer::Ok, c.message);
    const auto outcome = transfer(openLink(), image);
    EXPECT_EQ(outcome.has_value(), c.message.isEmpty());
    EXPECT_EQ(ended(), !c.message.isEmpty());
    EXPECT_FALSE(fake.repliesLeft());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyRules,
    ::testing::Values(
        ReplyCase{"LateAcknowledgements",
                  QList<QByteArray>{""} + erasedAfterALateAcknowledgement() +
                      QList<QByteArray>{"INIT.SUCCESS", "", "INIT.SUCCESS", "READY", "WRITE SUCCESS"},
                  {}},
        ReplyCase{"WriteAcknowledgedWithZerosAndMore",
                  erasedAfterALateAcknowledgement() + QList<QByteArray>{QByteArray("INIT.SUC\0CESS!", 14), "READY", "READY"}, {}},
        ReplyCase{"WriteAcknowledgedInTheSecondPacket",
                  erasedAfterALateAcknowledgement() + QList<QByteArray>{"BUSY", "INIT.SUCCESS", "READY", "READY"}, {}},
        ReplyCase{"WriteNeverAcknowledged", erasedAfterALateAcknowledgement() + QList<QByteArray>{"BUSY", "BUSY"}, "T570"},
        ReplyCase{"ZeroAfterARecordsReady",
                  erasedAfterALateAcknowledgement() + QList<QByteArray>{"INIT.SUCCESS", QByteArray("READY\0", 6)}, "T570"},
        ReplyCase{"EmptyReplyToAnEraseStep", QList<QByteArray>{"INIT.SUCCESS", ""}, "T574"},
        ReplyCase{"EraseAnsweredWithAZero", QList<QByteArray>{QByteArray("INIT.SUCCESS\0", 13)}, "T573"}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST_F(FakeFirmwareTest, ProgressFollowsTheCharactersRead)
{
    const QString image = placeImage("image.mot", goodImage(2));
    acceptAll(fake, 2);
    const auto outcome = transfer(openLink(), image);
    EXPECT_EQ(outcome, FirmwareTransfer::Outcome::Written);
    // 132 bytes: 16 + 2 x 42 + 10 + unread 12 + CR LF 10.
    EXPECT_EQ(progress, (QList<int>{12, 44, 76, 83, 100}));
    EXPECT_EQ(fake.writes.mid(16), (QList<QByteArray>{"0", "#WRITE", srec('1', data(0x1000, 16)),
                                                      srec('1', data(0x1010, 16)), ending}));
}

// The emulator on its socket.
class EmulatorFirmwareTest : public FirmwareFixture {
protected:
    void serve(const QString& description)
    {
        emulator::Setup setup;
        emulator::readDescription(description, setup);
        server_ = std::make_unique<emulator::EmulatorServer>(emulator::Instrument(std::move(setup)),
                                                             platform::usb::emulatorSocketPath(system().runtimeFolder));
        QString error;
        ASSERT_TRUE(server_->start(&error)) << error.toStdString();
        transport_ = std::make_unique<platform::usb::InstrumentTransport>(system().runtimeFolder);
        link_ = std::make_unique<UsbLink>(*transport_, [](int) {});
        link_->setReadTimeout(300ms);
    }
    emulator::EmulatorServer& server() { return *server_; }
    UsbLink& link() { return *link_; }

    void TearDown() override
    {
        link_.reset();
        transport_.reset();
        server_.reset();
        FirmwareFixture::TearDown();
    }

    static QList<QByteArray> exchangeUpTo(const QByteArray& firstRecordsOf)
    {
        QList<QByteArray> log{"#FLASH", "#ERASE"};
        for (const char* step : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E"})
            log.append(step);
        log << "0" << "#WRITE";
        return log + emulator::expectedRecords(firstRecordsOf);
    }

private:
    std::unique_ptr<emulator::EmulatorServer> server_;
    std::unique_ptr<platform::usb::InstrumentTransport> transport_;
    std::unique_ptr<UsbLink> link_;
};

TEST_F(EmulatorFirmwareTest, NewerImageForTheBoardStartsTheUpdate)
{
    serve("[instrument]\ndate = 2026/12/10 03:15:02\nfamily = 3\ninformation = t926x,1\n");
    const QString image = placeImage("QTC2000.MOT", goodImage(), japan(2026, 12, 10, 3, 16, 3));
    placeImage("QTA.MOT", goodImage(), japan(2030, 1, 1, 0, 0, 0));
    const instrument::FirmwareDecision decision = instrument::checkFirmwareTelling(program(), link());
    EXPECT_TRUE(decision.update);
    EXPECT_EQ(decision.FamilyFlag, 1);
    EXPECT_EQ(decision.FirmwareFile, "C:\\QTC2000.MOT");
    EXPECT_EQ(decision.imagePath, image);
    EXPECT_TRUE(link().UsbConnected());

    placeImage("QTC2000.MOT", goodImage(), japan(2026, 12, 10, 3, 16, 2));
    EXPECT_FALSE(instrument::checkFirmwareTelling(program(), link()).update);
    EXPECT_FALSE(link().UsbConnected());
    EXPECT_EQ(server().hostLog(), (QList<QByteArray>{"#DATE", "#INFORMATION_READ", "#DATE", "#INFORMATION_READ"}));
}

TEST_F(EmulatorFirmwareTest, EndlessBusyAnswersAreAReadFailure)
{
    serve("[instrument]\nfree_before_date = -1\n");
    placeImage("QTA.MOT", goodImage(), japan(2030, 1, 1, 0, 0, 0));
    dialogs().answer(Answer::Ok, "T568\nT967");
    asHandler([&] { instrument::checkFirmwareTelling(program(), link()); });
    EXPECT_TRUE(ended());
    EXPECT_EQ(server().hostLog(), QList<QByteArray>(UsbLink::MaxBusyReplies + 1, "#DATE"));
}

TEST_F(EmulatorFirmwareTest, InstrumentHoldsExactlyTheImage)
{
    const QList<QString> shapes{
        "",
        "[firmware]\nerase_reply = |INIT.SUCCESS\nerase_step_reply = INIT.SUCCESS|INIT.SUCCESS|ERASE SUCCESS\n"
        "write_reply = INIT.SUCCESS\\0\\0\nrecord_reply = |INIT.SUCCESS|READY\n",
    };
    const QByteArray file = goodImage(12);
    const QString image = placeImage("QTA.MOT", file);
    for (const QString& shape : shapes) {
        SCOPED_TRACE(shape.toStdString());
        progress.clear();
        serve(shape);
        ASSERT_TRUE(instrument::openReporting(program(), link(), false));
        EXPECT_EQ(transfer(link(), image), FirmwareTransfer::Outcome::Written);
        EXPECT_EQ(server().hostLog(), exchangeUpTo(file));
        EXPECT_EQ(server().firmwareRecords(), emulator::expectedRecords(file));
        EXPECT_EQ(server().firmwareRecords().size(), 13);
        EXPECT_TRUE(server().firmwareComplete());
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_EQ(progress.last(), 100);
    }
}

struct StepCase {
    QString fault;
    QString message;
    int messagesSent; // by the host before it gave up
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.fault.toStdString(); }

class RefusedStep : public EmulatorFirmwareTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(RefusedStep, EndsTheProgramThere)
{
    const StepCase& c = GetParam();
    const QByteArray file = goodImage(12);
    const QString image = placeImage("QTA.MOT", file);
    serve("[faults]\n" + c.fault + "\n");
    ASSERT_TRUE(instrument::openReporting(program(), link(), false));
    dialogs().answer(Answer::Ok, c.message);
    EXPECT_EQ(transfer(link(), image), std::nullopt);
    EXPECT_TRUE(ended());
    EXPECT_EQ(server().hostLog(), exchangeUpTo(file).mid(0, c.messagesSent));
}

// From the erase on, T950: the old firmware may be gone.
INSTANTIATE_TEST_SUITE_P(Steps, RefusedStep,
                         ::testing::Values(StepCase{"refuse_at = flash", "T572", 1},
                                           StepCase{"refuse_at = erase", "T573", 2},
                                           StepCase{"refuse_at = erase_step 7", "T574\n\nT950", 9},
                                           StepCase{"refuse_at = write\nrefusal = NG|NG", "T570\n\nT950", 18},
                                           StepCase{"refuse_at = record 3", "T570\n\nT950", 21},
                                           StepCase{"silent_at = flash", "T568\nT967", 1},
                                           StepCase{"silent_at = erase_step 14", "T568\n\nT950", 16},
                                           StepCase{"silent_at = write", "T568\n\nT950", 18},
                                           StepCase{"slow_at = write\nslow_ms = 1500", "T568\n\nT950", 18},
                                           StepCase{"disconnect_after = 16", "T568\n\nT950", 18},
                                           StepCase{"silent_at = record 12", "T568\n\nT950", 30}));

TEST_F(EmulatorFirmwareTest, SlowRepliesAfterTheEraseAreWaitedForWithTheScreenAlive)
{
    const QByteArray file = goodImage(12);
    const QString image = placeImage("QTA.MOT", file);
    const instrument::FirmwareTimeouts timeouts{300ms, 3000ms, 3000ms, 3000ms};
    for (const QString step : {"erase_step 5", "write", "record 3", "record 13"}) {
        SCOPED_TRACE(step.toStdString());
        serve("[faults]\nslow_at = " + step + "\nslow_ms = 800\n");
        ASSERT_TRUE(instrument::openReporting(program(), link(), false));
        pumps = 0;
        EXPECT_EQ(transfer(link(), image, timeouts), FirmwareTransfer::Outcome::Written);
        EXPECT_EQ(server().firmwareRecords(), emulator::expectedRecords(file));
        EXPECT_TRUE(server().firmwareComplete());
        // A pump before the erase, one a record, more.
        EXPECT_GE(pumps, 1 + 14 + 4);
        EXPECT_FALSE(ended());
    }
}

struct WriteFailureCase {
    int writesBeforeFailure;
    QString message;
};

void PrintTo(const WriteFailureCase& c, std::ostream* out) { *out << c.writesBeforeFailure; }

class FailedWrite : public FakeFirmwareTest, public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(FailedWrite, AfterTheEraseSaysTheFirmwareIsIncomplete)
{
    const WriteFailureCase& c = GetParam();
    const QString image = placeImage("image.mot", goodImage(1));
    fake.writesBeforeFailure = c.writesBeforeFailure;
    acceptAll(fake, 1);
    dialogs().answer(Answer::Ok, c.message);
    EXPECT_EQ(transfer(openLink(), image), std::nullopt);
    EXPECT_TRUE(ended());
    EXPECT_EQ(fake.writes.size(), c.writesBeforeFailure);
}

// #FLASH, #ERASE, 14 steps, "0", #WRITE, the record.
INSTANTIATE_TEST_SUITE_P(Writes, FailedWrite,
                         ::testing::Values(WriteFailureCase{1, "T567"}, WriteFailureCase{2, "T567\n\nT950"},
                                           WriteFailureCase{17, "T567\n\nT950"},
                                           WriteFailureCase{18, "T567\n\nT950"}));

TEST_F(EmulatorFirmwareTest, AnInterruptedUpdateIsOfferedAgainAndThenCompletes)
{
    serve("[instrument]\ndate = 2026/12/10 03:15:02\n[faults]\nsilent_at = record 5\n");
    const QByteArray file = goodImage(12);
    const QString image = placeImage("QTA.MOT", file, japan(2026, 12, 10, 3, 16, 3));
    ASSERT_TRUE(instrument::checkFirmwareTelling(program(), link()).update);
    dialogs().answer(Answer::Ok, "T568\n\nT950");
    EXPECT_EQ(transfer(link(), image), std::nullopt);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(server().firmwareComplete());

    // Next start: the old firmware date still shows.
    link().IV_TRACER_DEVICE_CLOSE();
    server().setFaults({});
    const instrument::FirmwareDecision decision = instrument::checkFirmwareTelling(program(), link());
    ASSERT_TRUE(decision.update);
    FirmwareTransfer again(link(), [](int) {}, [] {}, ShortTimeouts);
    EXPECT_EQ(instrument::writeFirmwareTelling(program(), again, decision.imagePath), FirmwareTransfer::Outcome::Written);
    EXPECT_EQ(server().firmwareRecords(), emulator::expectedRecords(file));
    EXPECT_TRUE(server().firmwareComplete());
}

TEST_F(EmulatorFirmwareTest, ImageWithoutAnEndRecordIsSentToItsLastLine)
{
    QByteArrayList lines{header};
    for (int i = 0; i < 6; ++i)
        lines.append(srec('1', data(0x2000 + 16 * i, 16)));
    const QByteArray file = lines.join("\r\n") + "\r\n";
    serve("[instrument]\ndate = 2026/12/10 03:15:02\n");
    placeImage("QTA.MOT", file, japan(2026, 12, 10, 3, 16, 3));
    const instrument::FirmwareDecision decision = instrument::checkFirmwareTelling(program(), link());
    ASSERT_TRUE(decision.update);
    EXPECT_EQ(transfer(link(), decision.imagePath), FirmwareTransfer::Outcome::Written);
    EXPECT_EQ(server().firmwareRecords(), lines.mid(1));
    EXPECT_EQ(progress.last(), 100);
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(EmulatorFirmwareTest, TheSameImageIsOfferedOrNotInEveryZone)
{
    // Japan time: 03:15:02 is 18:15:02 UTC the day before.
    serve("[instrument]\ndate = 2026/12/10 03:15:02\n");
    const QDateTime older(QDate(2026, 12, 9), QTime(18, 10, 0), QTimeZone::utc());
    const QDateTime newer(QDate(2026, 12, 9), QTime(18, 17, 0), QTimeZone::utc());
    for (const char* zone : {"JST-9", "EST5EDT,M3.2.0,M11.1.0", "UTC0", "NZST-12NZDT,M9.5.0,M4.1.0/3"}) {
        SCOPED_TRACE(zone);
        const ScopedTimeZone inZone(zone);
        placeImage("QTA.MOT", goodImage(), older);
        EXPECT_FALSE(instrument::checkFirmwareTelling(program(), link()).update); // five minutes older
        placeImage("QTA.MOT", goodImage(), newer);
        EXPECT_TRUE(instrument::checkFirmwareTelling(program(), link()).update);
        link().IV_TRACER_DEVICE_CLOSE();
    }
}

TEST_F(EmulatorFirmwareTest, BadImageIsRefusedBeforeAnythingIsSent)
{
    QByteArray badChecksum = srec('1', data(0x20, 4));
    badChecksum.back() = badChecksum.back() == '0' ? '1' : '0';
    struct Case {
        QByteArray file;
        QString message;
    };
    const QString file = "T819 " + home() + "/QTA.MOT";
    const QList<Case> cases{
        {withLine(3, badChecksum), "T818\n\n" + file + "\nT820 3\nT821 T822"},
        {withLine(2, "S1130000G0"), "T818\n\n" + file + "\nT820 2\nT821 T823"},
        {withLine(2, srec('1', data(0, 28))), "T966\n\n" + file + "\nT820 2"},  // records too long for the instrument
        {header + "\r\n" + ending + "\r\n", "T818\n\n" + file + "\nT821 T829"},
    };
    serve("");
    ASSERT_TRUE(instrument::openReporting(program(), link(), false));
    for (const Case& c : cases) {
        const QString image = placeImage("QTA.MOT", c.file);
        dialogs().answer(Answer::Ok, c.message);
        EXPECT_EQ(transfer(link(), image), FirmwareTransfer::Outcome::ImageRefused);
    }
    dialogs().answer(Answer::Ok, "T571\n\nT819 " + home() + "/QTC400.MOT");
    EXPECT_EQ(transfer(link(), home() + "/QTC400.MOT"), FirmwareTransfer::Outcome::ImageRefused);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(server().hostLog().isEmpty());
    ASSERT_EQ(dialogs().log().size(), 5u);
    for (const platform::dialogs::LoggedDialog& shown : dialogs().log()) {
        EXPECT_EQ(shown.title, services::ProgramTitle) << shown.text.toStdString(); // not the instrument's fault
        EXPECT_EQ(shown.icon, platform::dialogs::Icon::Warning);
    }
}

} // namespace
