// The instrument's replies during a firmware rewrite, as any packets: the exchange always ends,
// either with every record written after a confirmed erase, or with the program ended after a
// message; nothing is sent out of turn, and the progress only climbs to 100.
#include "fuzz_support.h"

#include "instrument/firmware_transfer.h"
#include "platform/usb/fake_transport.h"

using namespace instrument;

namespace {

const QByteArrayList ImageRecords{"S00600004844521B", "S113100000070E151C232A31383F464D545B626994",
                                  "S113101010171E252C333A41484F565D646B727984",
                                  "S113102020272E353C434A51585F666D747B828974", "S9030000FC"};

// Everything the program sends for the image when every reply is the right one.
QByteArrayList fullExchange()
{
    QByteArrayList sent{"#FLASH", "#ERASE"};
    for (int step = 1; step <= FirmwareTransfer::EraseSteps; ++step)
        sent << QByteArray::number(step, 16).toUpper();
    sent << "0" << "#WRITE";
    for (const QByteArray& record : ImageRecords)
        if (!record.startsWith("S0"))
            sent << record;
    return sent;
}

QString imageFile()
{
    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/firmware.mot");
    fuzz::writeBytes(path, ImageRecords.join("\r\n") + "\r\n");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString image = imageFile();
    static const QByteArrayList everything = fullExchange();
    fuzz::FuzzProgram& fuzzing = fuzz::fuzzProgram();
    fuzzing.dialogs().clear();

    const QByteArrayList packets = fuzz::inputPackets(fuzz::inputBytes(data, size));
    platform::usb::FakeTransport instrument;
    for (const QByteArray& packet : packets)
        instrument.reply(packet);
    UsbLink link(fuzzing.program(), instrument, [](int) {});
    if (!link.IV_TRACER_DEVICE_OPEN(false))
        std::abort();
    QList<int> progress;
    FirmwareTransfer transfer(fuzzing.program(), link, [&](int percent) { progress << percent; }, [] {});
    bool ended = false;
    try {
        if (transfer.FirmwareWrite(image) != FirmwareTransfer::Outcome::Written)
            std::abort(); // the image is sound
    } catch (const platform::sys::ProgramEnded&) {
        ended = true;
    }
    link.IV_TRACER_DEVICE_CLOSE();

    if (instrument.reads > packets.size() + 1)
        std::abort();
    if (ended ? fuzzing.dialogs().log().empty() : instrument.writes != everything)
        std::abort();
    if (instrument.writes != everything.first(std::min(instrument.writes.size(), everything.size())))
        std::abort();
    for (qsizetype k = 0; k < progress.size(); ++k)
        if (progress[k] < 0 || progress[k] > 100 || (k > 0 && progress[k] < progress[k - 1]))
            std::abort();
    if (!ended && progress.value(progress.size() - 1) != 100)
        std::abort();
    return 0;
}
