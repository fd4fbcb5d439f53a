#include "instrument/core/memory_clear.h"

#include "instrument/core/record_transfer.h"

namespace instrument {

namespace {

// Drain any "#DELETE" answer: it is not the records.
constexpr std::chrono::milliseconds DeleteAnswerWait{200};

// Reads to the end so nothing is left on the link.
Reception recheck(UsbLink& link)
{
    for (int taken = 0; taken < MaxIdlePackets && link.readPacket(DeleteAnswerWait); ++taken) {
    }
    NoProgress progress;
    return receiveStoredRecords(link, progress);
}

} // namespace

Erasure eraseStoredRecords(UsbLink& link)
{
    if (const SendOutcome sent = link.send(QStringLiteral("#DELETE")); sent != SendOutcome::Sent)
        return {ClearOutcome::SendFailed, sent};
    const Reception reception = recheck(link);
    const bool empty = reception.outcome == Reception::Outcome::Received && reception.text.isEmpty();
    return {empty ? ClearOutcome::Cleared : ClearOutcome::Unconfirmed, SendOutcome::Sent, reception.send};
}

} // namespace instrument
