/*
 * Sends a new firmware image to the instrument as a strict exchange of commands and replies.
 * FirmwareWrite reads the image before anything is sent, then runs flash, erase and write in that
 * order. Each step returns only on success; otherwise fail or send throws Stopped, which carries
 * the finished Result straight back to FirmwareWrite. memoryTouched_ goes into that Result and
 * tells whether an erase step had gone out.
 */
#include "instrument/core/firmware_transfer.h"

#include "instrument/core/srecord_image.h"
#include "platform/numbers/number_text.h"
#include "platform/sys/clock.h"
#include "text/core/text_numbers.h"

#include <algorithm>

namespace instrument {

namespace {

const QByteArray InitSuccess = QByteArrayLiteral("INIT.SUCCESS");

} // namespace

struct FirmwareTransfer::Stopped {
    Result result;
};

FirmwareTransfer::FirmwareTransfer(UsbLink& link, ProgressFunction progress, PumpFunction pump, FirmwareTimeouts timeouts)
    : link_(link), progress_(std::move(progress)), pump_(std::move(pump)), timeouts_(timeouts)
{
}

void FirmwareTransfer::fail(int text)
{
    Result result;
    result.outcome = Outcome::Failed;
    result.fault = text;
    result.memoryTouched = memoryTouched_;
    throw Stopped{result};
}

void FirmwareTransfer::send(const QByteArray& bytes)
{
    const SendOutcome sent = link_.send(QString::fromLatin1(bytes));
    if (sent == SendOutcome::Sent)
        return;
    Result result;
    result.outcome = Outcome::Failed;
    // The send outcome says why, so `fault` stays 0 here, unlike in fail.
    result.send = sent;
    result.memoryTouched = memoryTouched_;
    throw Stopped{result};
}

std::optional<QByteArray> FirmwareTransfer::readPacketPumping(std::chrono::milliseconds timeout)
{
    // Slices keep the screen alive: a frozen window
    // invites killing the program mid-update.
    using platform::sys::monotonicMilliseconds;
    const std::int64_t deadline = monotonicMilliseconds() + timeout.count();
    for (;;) {
        const std::int64_t started = monotonicMilliseconds();
        // At most 100 ms each, so a 250 ms wait runs as 100, 100 and 50. The lower bound of 1
        // gives even a spent timeout one try.
        const std::int64_t slice = std::clamp<std::int64_t>(deadline - started, 1, PumpIntervalMs);
        if (std::optional<QByteArray> packet = link_.readPacket(std::chrono::milliseconds(slice)))
            return packet;
        const std::int64_t now = monotonicMilliseconds();
        // Failed early in its slice: link gone.
        if (now >= deadline || now - started < slice / 2)
            return std::nullopt;
        pump_();
    }
}

QByteArray FirmwareTransfer::readReply(ReplyRule rule, std::chrono::milliseconds timeout)
{
    const std::optional<QByteArray> packet = readPacketPumping(timeout);
    if (!packet)
        fail(texts::ReadFailed);
    // A packet may still yield an empty text. That is no failure here; the callers decide whether
    // to wait on.
    return replyText(*packet, rule);
}

void FirmwareTransfer::FirmwareFlash()
{
    send("#FLASH");
    if (readReply(ReplyRule::AllBytes, timeouts_.flash) != "#READY")
        fail(texts::FlashRefused);
}

void FirmwareTransfer::FirmwareErase()
{
    pump_();
    send("#ERASE");
    QByteArray reply;
    // Empty replies mean wait on. Counting from 0, up to 1001 packets are read before giving up.
    for (int waited = 0; reply.isEmpty(); ++waited) {
        if (waited > MaxWaitingReplies)
            fail(texts::ReadFailed);
        reply = readReply(ReplyRule::AllBytes, timeouts_.erase);
    }
    if (reply != InitSuccess)
        fail(texts::EraseRefused);
    for (int step = 1; step <= EraseSteps; ++step) {
        // Set before the send, so that even a send that fails is reported as having touched the
        // memory.
        memoryTouched_ = true;
        // Step numbers go out as hexadecimal digits: 10 is "A" and the last, 14, is "E". The "0"
        // after the loop ends the sequence.
        send(QByteArray::number(step, 16).toUpper());
        reply = readReply(ReplyRule::AllBytes, timeouts_.erase);
        // A late INIT.SUCCESS is not the answer to this step, so it is read past.
        for (int waited = 0; reply == InitSuccess; ++waited) {
            if (waited > MaxWaitingReplies)
                fail(texts::ReadFailed);
            reply = readReply(ReplyRule::AllBytes, timeouts_.erase);
        }
        if (reply != "ERASE SUCCESS")
            fail(texts::EraseStepRefused);
    }
    send("0");
}

FirmwareTransfer::Result FirmwareTransfer::FirmwareWrite(const QString& imagePath)
{
    const SRecordReading reading = readSRecordImageFile(imagePath);
    if (const auto* fault = std::get_if<SRecordFault>(&reading)) {
        Result refused;
        refused.outcome = Outcome::ImageRefused;
        refused.imageFault = *fault;
        return refused;
    }
    try {
        FirmwareFlash();
        FirmwareErase();
        send("#WRITE");
        awaitWriteReady();
        writeImage(std::get<SRecordImage>(reading));
    } catch (const Stopped& stopped) {
        return stopped.result;
    }
    // A default Result means Written.
    return {};
}

void FirmwareTransfer::awaitWriteReady()
{
    // INIT.SUCCESS may lead a reply, or come late.
    for (int packet = 0; packet < 2; ++packet)
        if (readReply(ReplyRule::SkippingZeros, timeouts_.writeAcknowledgement).startsWith(InitSuccess))
            return;
    // Erased now: going on would leave no program.
    fail(texts::RecordRefused);
}

void FirmwareTransfer::writeImage(const SRecordImage& image)
{
    const qint64 length = image.fileLength();
    qint64 remaining = length;
    for (const QByteArray& record : image.records()) {
        remaining -= record.size();
        // S0 records are not sent, but their size still counts towards the progress.
        if (!record.startsWith("S0")) {
            send(record);
            awaitRecordConfirmed();
        }
        // With 500 of 2000 bytes remaining this gives 100 - 25 = 75.
        progress_(100 - platform::numbers::roundToInt32(double(remaining) * 100 / double(length)));
        pump_();
    }
    progress_(100);
}

void FirmwareTransfer::awaitRecordConfirmed()
{
    // Empty and INIT.SUCCESS packets use up the count too, so a device that never confirms cannot
    // hold the loop for ever.
    for (int waited = 0; waited <= MaxWaitingReplies; ++waited) {
        const QByteArray reply = readReply(ReplyRule::AllBytes, timeouts_.record);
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
    fail(texts::ReadFailed);
}

} // namespace instrument
