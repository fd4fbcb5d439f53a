// The check asks for the board only where one exists
// and keeps the link only for an update. The rewrite
// ends written after a confirmed erase, or with a
// message; nothing out of turn; progress only climbs.
#include "fuzz_support.h"

#include "instrument/core/firmware_transfer.h"
#include "instrument/firmware_check.h"
#include "instrument/ui/firmware_wizard.h"
#include "instrument/ui/startup_update_window.h"
#include "platform/files/path_map.h"
#include "platform/usb/fake_transport.h"

using namespace instrument;

namespace {

// Plays two scripts of instrument replies through a fake transport: the first to the start-up
// firmware check, the second to the rewrite of a small image made from these records. Either may
// end in ProgramEnded, which counts as a normal ending. The transport logs what the program
// writes, and for the rewrite that log is held against the exchange built by fullExchange(). Image
// and expected exchange are made once and kept between inputs, while dialogs and transport start
// afresh for each half.
const QByteArrayList ImageRecords{"S00600004844521B", "S113100000070E151C232A31383F464D545B626994",
                                  "S113101010171E252C333A41484F565D646B727984",
                                  "S113102020272E353C434A51585F666D747B828974", "S9030000FC"};

// What the program sends when every reply is right.
QByteArrayList fullExchange()
{
    QByteArrayList sent{"#FLASH", "#ERASE"};
    // Step numbers go out as bare upper-case hex, so a step 10 is sent as "A", not "10".
    for (int step = 1; step <= FirmwareTransfer::EraseSteps; ++step)
        sent << QByteArray::number(step, 16).toUpper();
    sent << "0" << "#WRITE";
    // The S0 header record stays behind; the data records and the closing S9 are sent in file
    // order.
    for (const QByteArray& record : ImageRecords)
        if (!record.startsWith("S0"))
            sent << record;
    return sent;
}

// Dated 2025-01-01 12:00 on the instrument's clock.
QString imageFile(Program& program)
{
    // The path goes through PathMap because the program names files in Windows style, whatever
    // system the fuzzer runs on.
    const QString path = platform::files::PathMap(program.system()).toNative(QStringLiteral("C:\\QTA.MOT"));
    fuzz::writeBytes(path, ImageRecords.join("\r\n") + "\r\n");
    QFile file(path);
    // 03:00 UTC is 12:00 at UTC+9; giving the time in UTC keeps it independent of the machine's
    // time zone. setFileTime needs the file open.
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(QDateTime(QDate(2025, 1, 1), QTime(3, 0), Qt::UTC), QFileDevice::FileModificationTime))
        std::abort();
    return path;
}

// Busy repeats only: "#DATE", then for family 1
// "#INFORMATION_READ".
void checkStartUp(Program& program, UsbLink& link, const platform::usb::FakeTransport& instrument)
{
    std::optional<FirmwareDecision> decision;
    try {
        decision = checkFirmwareTelling(program, link);
    } catch (const platform::sys::ProgramEnded&) {
    }
    const qsizetype dates = instrument.writes.count("#DATE");
    const qsizetype boards = instrument.writes.count("#INFORMATION_READ");
    const qsizetype firstBoard = instrument.writes.indexOf("#INFORMATION_READ");
    // The sum rules out other commands. With 3 dates, the first board question must sit at index 3
    // or later; a lower index would mean a "#DATE" came after it.
    if (dates + boards != instrument.writes.size() || (firstBoard >= 0 && firstBoard < dates))
        std::abort();
    // Without a decision the check ended the program, and there is nothing more to compare.
    if (decision
        && (decision->FamilyFlag < 0 || decision->FamilyFlag > 1 || (boards > 0 && decision->FamilyFlag != 1)
            || decision->update != instrument.deviceOpen()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzProgram& fuzzing = fuzz::fuzzProgram();
    static const QString image = imageFile(fuzzing.program());
    static const QByteArrayList everything = fullExchange();
    fuzzing.dialogs().clear();

    // File 1: the check's replies; 2: the rewrite's.
    const QByteArrayList files = fuzz::inputFiles(fuzz::inputBytes(data, size), 2);
    platform::usb::FakeTransport instrument;
    UsbLink link(instrument, [](int) {});
    for (const QByteArray& packet : fuzz::inputPackets(files[0]))
        instrument.reply(packet);
    checkStartUp(fuzzing.program(), link, instrument);
    link.IV_TRACER_DEVICE_CLOSE();

    fuzzing.dialogs().clear();
    // Assigned in place, so the link built on this object goes on using it, now with empty logs
    // and no replies left from the check.
    instrument = platform::usb::FakeTransport();
    const QByteArrayList packets = fuzz::inputPackets(files.value(1));
    for (const QByteArray& packet : packets)
        instrument.reply(packet);
    if (link.open() != OpenOutcome::Opened)
        std::abort();
    QList<int> progress;
    FirmwareTransfer transfer(link, [&](int percent) { progress << percent; }, [] {});
    bool ended = false;
    try {
        if (writeFirmwareTelling(fuzzing.program(), transfer, image) != FirmwareTransfer::Outcome::Written)
            std::abort(); // the image is sound
    } catch (const platform::sys::ProgramEnded&) {
        ended = true;
    }
    link.IV_TRACER_DEVICE_CLOSE();

    // One read past the script is allowed: the one that finds no reply left.
    if (instrument.reads > packets.size() + 1)
        std::abort();
    if (ended ? fuzzing.dialogs().log().empty() : instrument.writes != everything)
        std::abort();
    // However early the rewrite stopped, what was sent must be the start of the full exchange: 5
    // writes must equal its first 5. The min keeps first() in range when too many were sent, and
    // the differing sizes then fail the comparison.
    if (instrument.writes != everything.first(std::min(instrument.writes.size(), everything.size())))
        std::abort();
    for (qsizetype k = 0; k < progress.size(); ++k)
        if (progress[k] < 0 || progress[k] > 100 || (k > 0 && progress[k] < progress[k - 1]))
            std::abort();
    // value() gives 0 for an empty list, so a finished rewrite that never reported progress fails
    // too.
    if (!ended && progress.value(progress.size() - 1) != 100)
        std::abort();
    return 0;
}
