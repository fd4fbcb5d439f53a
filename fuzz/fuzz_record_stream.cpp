// Gathering always ends; the text is the data before
// "#END" minus zero bytes, split into records each
// named inside the folder.
#include "fuzz_support.h"

#include "instrument/core/meas_file_name.h"
#include "instrument/core/record_layouts.h"
#include "instrument/core/record_transfer.h"
#include "instrument/core/usb_link.h"
#include "platform/usb/fake_transport.h"

#include <QSet>

using namespace instrument;

namespace {

// Feeds the input's packets to a fake instrument and lets receiveStoredRecords() gather them,
// while dataBeforeEnd() works out from the same packets what should arrive. The outcome picks the
// checks: text and step count for a finished reception, size for one stopped as too long, no text
// for a failed one. Finished text goes on to checkRecords(), which decodes it and checks sizes and
// file names. The progress class only counts steps, one being due for each data packet.
class CountedProgress : public TransferProgress {
public:
    void show(double, const QString&) override {}
    void step(double) override { ++steps; }
    void close() override {}
    int steps = 0;
};

// These replies add neither text nor a step to the expected result.
bool isBusy(const QByteArray& reply)
{
    return reply.startsWith("#FREE") || reply.startsWith("#BUSY") || reply.startsWith("#READY");
}

// Data before the first "#END", and how many packets.
struct DataBeforeEnd {
    bool ended = false;
    QByteArray text;
    int packets = 0;
};

DataBeforeEnd dataBeforeEnd(const QByteArrayList& packets)
{
    DataBeforeEnd data;
    for (QByteArray packet : packets) {
        // Zero bytes go first, so "#END" is recognised even behind a leading zero, and a packet of
        // nothing but zeros still counts, with empty text.
        packet.replace('\0', QByteArray());
        if (packet.startsWith("#END")) {
            data.ended = true;
            break;
        }
        if (!isBusy(packet)) {
            data.text += packet;
            ++data.packets;
        }
    }
    return data;
}

void checkRecords(const QByteArray& text)
{
    const Clock clock = [] { return QDateTime(QDate(2025, 7, 1), QTime(9, 0, 0)); };
    DecodeState state;
    DecodedText decoded = decodeRecords(text, state, clock);
    if (decoded.recordSize == 0)
        return;
    // Whole records and the rest must cover the text exactly: at a record size of 100, 250 bytes
    // make 2 records with 50 left over. A rest of 100 or more would be a record missed.
    if (qsizetype(decoded.records.size()) * decoded.recordSize + decoded.partialBytes != text.size()
        || decoded.partialBytes >= decoded.recordSize)
        std::abort();
    QSet<QString> names;
    for (const MeasRecord& record : decoded.records) {
        // Names are compared in upper case, since two that differ only in case are one file on a
        // Windows disk and the second record would replace the first.
        const QString name = RowFileName(record);
        if (name.isEmpty() || name.contains(u'/') || name.contains(QChar(0)) || name == QStringLiteral("..")
            || names.contains(name.toUpper()))
            std::abort();
        names.insert(name.toUpper());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::makeApplication();
    const QByteArrayList packets = fuzz::inputPackets(fuzz::inputBytes(data, size));
    platform::usb::FakeTransport instrument;
    for (const QByteArray& packet : packets)
        instrument.reply(packet);
    UsbLink link(instrument, [](int) {});
    if (link.open() != OpenOutcome::Opened)
        std::abort();
    CountedProgress progress;
    const Reception reception = receiveStoredRecords(link, progress);
    link.IV_TRACER_DEVICE_CLOSE();

    // At most one read past the packets: the empty one.
    if (instrument.reads > packets.size() + 1 || instrument.writes != QByteArrayList{"#E2P_READ"})
        std::abort();
    const DataBeforeEnd expected = dataBeforeEnd(packets);
    switch (reception.outcome) {
    case Reception::Outcome::Received:
        // Without "#END" the data may be cut off, so it must not be reported as received.
        if (!expected.ended || reception.text != expected.text || progress.steps != expected.packets)
            std::abort();
        checkRecords(reception.text);
        break;
    case Reception::Outcome::TooLong:
        // Giving up for length is right only when the data exceeds MaxReceivedFiles records of the
        // long size; exactly that much must still be accepted.
        if (expected.text.size() <= qsizetype(MaxReceivedFiles) * LongRecordSize)
            std::abort();
        break;
    case Reception::Outcome::ReadFailed:
    case Reception::Outcome::SendFailed:
        // A failed reception must not hand over the part gathered so far, which a caller could
        // take for complete records.
        if (!reception.text.isEmpty())
            std::abort();
        break;
    }
    return 0;
}
