/*
 * Carries out the firmware rewriting as a lockstep exchange, where each reply is judged before the
 * next step goes out. FirmwareWrite fixes the order and holds the checked image in memory
 * throughout. A refused image is returned to the caller, but once sending has begun a fault ends
 * the program, so the steps have no error results to pass on.
 */
#include "instrument/firmware_transfer.h"

#include "instrument/srecord_image.h"
#include "platform/dialogs/dialogs.h"
#include "platform/numbers/number_text.h"
#include "program.h"

#include <QFileInfo>

namespace instrument {

namespace texts {
constexpr int FaultTitle = 563;
constexpr int RecordRefused = 570;
constexpr int ImageRefused = 571;
constexpr int FlashRefused = 572;
constexpr int EraseRefused = 573;
constexpr int EraseStepRefused = 574;
} // namespace texts

namespace {

const QByteArray InitSuccess = QByteArrayLiteral("INIT.SUCCESS");

// Restores the link's reply time-out when the erase is over, however it ends.
class LongerReplies {
public:
    // The time-out is only ever lengthened: a link already set above `timeout` keeps its own
    // value.
    LongerReplies(UsbLink& link, std::chrono::milliseconds timeout) : link_(link), saved_(link.readTimeout())
    {
        link_.setReadTimeout(std::max(timeout, saved_));
    }
    ~LongerReplies() { link_.setReadTimeout(saved_); }
    LongerReplies(const LongerReplies&) = delete;
    LongerReplies& operator=(const LongerReplies&) = delete;

private:
    UsbLink& link_;
    std::chrono::milliseconds saved_;
};

QString imageFaultDetail(const QString& imagePath, const SRecordFault& fault)
{
    QString where = QFileInfo(imagePath).fileName();
    if (fault.line > 0)
        where += ": " + platform::numbers::general(fault.line);
    return "\n\n[" + where + "]";
}

} // namespace

// `progress` and `pump` are called without a test, so both must be callable. The program and the
// link are held by reference and must outlive the transfer.
FirmwareTransfer::FirmwareTransfer(Program& program, UsbLink& link, ProgressFunction progress, PumpFunction pump)
    : program_(program), link_(link), progress_(std::move(progress)), pump_(std::move(pump))
{
}

void FirmwareTransfer::fail(int text)
{
    platform::dialogs::inform(program_.dialogs(), program_.langText(text), program_.langText(texts::FaultTitle),
                              platform::dialogs::Icon::Critical);
    program_.end();
}

// Must not return: readReply uses the packet straight after this call, and there is none when the
// read has failed.
void FirmwareTransfer::failRead()
{
    link_.showReadFailure();
    program_.end();
}

void FirmwareTransfer::send(const QByteArray& bytes)
{
    // SolarSend reports a failed write itself.
    if (!link_.SolarSend(QString::fromLatin1(bytes)))
        program_.end();
}

QByteArray FirmwareTransfer::readReply(ReplyRule rule)
{
    const std::optional<QByteArray> packet = link_.readPacket();
    if (!packet)
        failRead();
    return replyText(*packet, rule);
}

void FirmwareTransfer::FirmwareFlash()
{
    send("#FLASH");
    // All bytes count in this comparison, so "#READY" followed by zero bytes would be a refusal.
    if (readReply(ReplyRule::AllBytes) != "#READY")
        fail(texts::FlashRefused);
}

void FirmwareTransfer::FirmwareErase()
{
    pump_();
    const LongerReplies erasing(link_, eraseTimeout_);
    send("#ERASE");
    QByteArray reply;
    // Empty packets mean the instrument is still at work. The 1001st in a row gives up as a failed
    // read.
    for (int waited = 0; reply.isEmpty(); ++waited) {
        if (waited > MaxWaitingReplies)
            failRead();
        reply = readReply(ReplyRule::AllBytes);
    }
    if (reply != InitSuccess)
        fail(texts::EraseRefused);
    for (int step = 1; step <= EraseSteps; ++step) {
        // The step goes out as one upper-case hex digit: 1 to 9, then A for 10 up to E for 14.
        send(QByteArray::number(step, 16).toUpper());
        reply = readReply(ReplyRule::AllBytes);
        // A repeated INIT.SUCCESS is passed over as not yet the answer to this step. Anything else
        // but "ERASE SUCCESS", an empty packet included, is a refusal.
        for (int waited = 0; reply == InitSuccess; ++waited) {
            if (waited > MaxWaitingReplies)
                failRead();
            reply = readReply(ReplyRule::AllBytes);
        }
        if (reply != "ERASE SUCCESS")
            fail(texts::EraseStepRefused);
    }
    // No reply to this is read here; in FirmwareWrite the next read is the one in awaitWriteReady.
    send("0");
}

FirmwareTransfer::Outcome FirmwareTransfer::FirmwareWrite(const QString& imagePath)
{
    const SRecordReading reading = readSRecordImageFile(imagePath);
    if (const auto* fault = std::get_if<SRecordFault>(&reading)) {
        platform::dialogs::inform(program_.dialogs(), program_.langText(texts::ImageRefused) + imageFaultDetail(imagePath, *fault),
                                  program_.langText(texts::FaultTitle), platform::dialogs::Icon::Critical);
        return Outcome::ImageRefused;
    }
    FirmwareFlash();
    FirmwareErase();
    send("#WRITE");
    awaitWriteReady();
    // The records may follow only after this acknowledgement. They come from the reading made
    // above, so the file is not needed again once the erase has begun.
    writeImage(std::get<SRecordImage>(reading));
    return Outcome::Written;
}

void FirmwareTransfer::awaitWriteReady()
{
    // The first twelve characters count; a second packet is allowed for a late acknowledgement.
    for (int packet = 0; packet < 2; ++packet)
        if (readReply(ReplyRule::SkippingZeros).startsWith(InitSuccess))
            return;
    // The memory is erased by now: going on as if written would leave the instrument without a program.
    fail(texts::RecordRefused);
}

void FirmwareTransfer::writeImage(const SRecordImage& image)
{
    const qint64 length = image.fileLength();
    qint64 remaining = length;
    for (const QByteArray& record : image.records()) {
        // Header records are counted but not sent. Line ends are in `length` but not in the
        // records: ten records of 44 characters with CR LF make 460 bytes, leaving 20 at the end
        // and showing 96, hence the final 100. `length` cannot be 0, since an image without data
        // records is refused.
        remaining -= record.size();
        if (!record.startsWith("S0")) {
            send(record);
            awaitRecordConfirmed();
        }
        progress_(100 - platform::numbers::roundToInt32(double(remaining) * 100 / double(length)));
        pump_();
    }
    progress_(100);
}

void FirmwareTransfer::awaitRecordConfirmed()
{
    // Empty packets and late INIT.SUCCESS replies share one allowance of 1001 packets for each
    // record; only an empty one runs the pump. "READY" and "WRITE SUCCESS" both confirm the
    // record, and any other text is a refusal.
    for (int waited = 0; waited <= MaxWaitingReplies; ++waited) {
        const QByteArray reply = readReply(ReplyRule::AllBytes);
        if (reply.isEmpty()) {
            pump_();
            continue;
        }
        if (reply == InitSuccess)
            continue;
        if (reply != "READY" && reply != "WRITE SUCCESS")
            fail(texts::RecordRefused);
        return;
    }
    failRead();
}

} // namespace instrument
