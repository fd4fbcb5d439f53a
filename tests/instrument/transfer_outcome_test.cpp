// Link and transfer outcomes with no program or dialog:
// memory is erased only after every record is saved.
#include "record_builder.h"

#include "instrument/core/memory_clear.h"
#include "instrument/core/record_transfer.h"
#include "instrument/core/usb_link.h"
#include "platform/errors.h"
#include "platform/usb/fake_transport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

using instrument::ClearOutcome;
using instrument::Filing;
using instrument::OpenOutcome;
using instrument::Reception;
using platform::usb::FakeTransport;

// Both decoding and saving take this fixed time, so a run gives the same result on whatever day it
// is made. The file names expected below start with 250630, so they come from the records and not
// from this clock.
const QDateTime OutcomePcClock(QDate(2026, 1, 2), QTime(3, 4, 5));

// A step that was not reached leaves its field at the default, so comparing a whole Road shows how
// far the run went. An expected Road can stop early for the same reason: {Opened, ReadFailed}
// means no filing, no files and no erase.
struct Road {
    OpenOutcome open = OpenOutcome::Absent;
    std::optional<Reception::Outcome> reception;
    std::optional<Filing::Outcome> filing;
    QStringList written; // the files named by the writing step
    bool saveFailed = false;
    std::optional<ClearOutcome> erased; // taken only once every record is saved
};

// Runs open, receive, decode, save and erase in that order and returns at the first step that does
// not succeed. Nothing after a failed step touches the instrument.
Road travel(FakeTransport& transport, const QString& dataRoot)
{
    Road road;
    instrument::UsbLink link(transport, [](int) {});
    road.open = link.open();
    if (road.open != OpenOutcome::Opened)
        return road;
    Reception reception;
    {
        // The block ends this session before decoding and saving, which need no link. The erase
        // opens the link again further down and holds its own session.
        const instrument::LinkSession session(link);
        instrument::NoProgress progress;
        reception = instrument::receiveStoredRecords(link, progress);
    }
    road.reception = reception.outcome;
    if (reception.outcome != Reception::Outcome::Received)
        return road;
    const instrument::Clock now = [] { return OutcomePcClock; };
    Filing filing = instrument::decodeReceivedText(reception.text, now);
    road.filing = filing.outcome;
    if (filing.outcome != Filing::Outcome::Decoded)
        return road;
    try {
        // With no room the road ends here with saveFailed still false, written empty and erased
        // unset, which differs from a save that throws.
        if (!instrument::receivedFolderHasRoom(filing, dataRoot))
            return road;
        text::TextTable texts;
        texts.reset();
        // The names are assigned only when writeFiling returns, so a save that throws midway
        // leaves the list empty.
        road.written = instrument::writeFiling(filing, dataRoot, now, texts).names;
    } catch (const platform::RuntimeError&) {
        road.saveFailed = true;
        return road;
    }
    // A partial filing ends the road even though its files were written, since erasing would lose
    // what was not decoded. It is tested first, so the device is not opened again in vain.
    if (filing.partial || link.open() != OpenOutcome::Opened)
        return road;
    const instrument::LinkSession session(link);
    road.erased = instrument::eraseStoredRecords(link).outcome;
    return road;
}

TEST(TransferOutcome, EachRoadSaysWhatHappenedAndErasesOnlySavedRecords)
{
    // One second after the default record, so the two file names differ only in 101112 and 101113.
    test_records::InstrumentRecord second;
    second.time = "10:11:13";
    const QByteArray records = test_records::bytesOf({{}, second});
    const QStringList names{"250630_101112_0012-03-45.csv", "250630_101113_0012-03-45.csv"};
    struct Case {
        const char* name;
        std::function<void(FakeTransport&)> script;
        bool folderBlocked; // a file stands where the received-data folder belongs
        Road expected;
        QList<QByteArray> writes;
    };
    // The first #E2P_READ takes both packets and #END, #DELETE takes the failed read, and the
    // second #E2P_READ takes the last #END. Splitting at 600 makes the receiver join packets, and
    // needs at least 600 bytes of records.
    const auto saved = [&](FakeTransport& t) {
        // The erase's answer drains to the first silence;
        // asked again, no records remain.
        t.reply(records.first(600)).reply(records.sliced(600)).reply("#END").failRead().reply("#END");
    };
    const QList<Case> cases{
        {"device absent", [](FakeTransport& t) { t.present = false; }, false, {}, {}},
        {"pipe refused",
         [](FakeTransport& t) { t.refusedPipes = {platform::usb::Pipe::Commands}; },
         false,
         {OpenOutcome::CommandPipeFailed},
         {}},
        {"read fails midway",
         [&](FakeTransport& t) { t.reply(records.first(600)).failRead(); },
         false,
         {OpenOutcome::Opened, Reception::Outcome::ReadFailed},
         {"#E2P_READ"}},
        {"request not sent",
         [](FakeTransport& t) { t.writesFail = true; },
         false,
         {OpenOutcome::Opened, Reception::Outcome::SendFailed},
         {}},
        {"nothing stored",
         [](FakeTransport& t) { t.reply("#END"); },
         false,
         {OpenOutcome::Opened, Reception::Outcome::Received, Filing::Outcome::NothingStored},
         {"#E2P_READ"}},
        {"bad length",
         [](FakeTransport& t) { t.reply("12345").reply("#END"); },
         false,
         {OpenOutcome::Opened, Reception::Outcome::Received, Filing::Outcome::BadLength},
         {"#E2P_READ"}},
        {"records read and saved, then erased",
         saved,
         false,
         {OpenOutcome::Opened, Reception::Outcome::Received, Filing::Outcome::Decoded, names, false, ClearOutcome::Cleared},
         {"#E2P_READ", "#DELETE", "#E2P_READ"}},
        {"save fails, memory kept",
         saved,
         true,
         {OpenOutcome::Opened, Reception::Outcome::Received, Filing::Outcome::Decoded, {}, true, std::nullopt},
         {"#E2P_READ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        if (c.folderBlocked) {
            // A folder cannot be made where a file of that name stands, so saving fails whatever
            // rights the test runs with.
            QFile blocker(root.path() + "/FORWARD_DATA");
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        FakeTransport transport;
        c.script(transport);
        const Road road = travel(transport, root.path());
        EXPECT_EQ(road.open, c.expected.open);
        EXPECT_EQ(road.reception, c.expected.reception);
        EXPECT_EQ(road.filing, c.expected.filing);
        EXPECT_EQ(road.written, c.expected.written);
        EXPECT_EQ(road.saveFailed, c.expected.saveFailed);
        EXPECT_EQ(road.erased, c.expected.erased);
        // The exact command list proves that memory was kept: after a failed save it holds no
        // #DELETE.
        EXPECT_EQ(transport.writes, c.writes);
        EXPECT_FALSE(transport.deviceOpen());
        const QDir forward(instrument::forwardDataFolder(root.path()));
        // The names reported must be the files on disk. The listing is sorted by name, so the
        // expected names must stand in that order too.
        EXPECT_EQ(forward.entryList(QDir::Files, QDir::Name), c.folderBlocked ? QStringList{} : c.expected.written);
    }
}

} // namespace
