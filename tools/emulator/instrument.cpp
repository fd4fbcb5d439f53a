/*
 * Answers host messages as the instrument would, from the settings, records and faults in its
 * Setup. answer() tries each reading of a message in a fixed order: awaited clock digits, a
 * configured wrong reply, a firmware step, then an ordinary command.
 */
#include "instrument.h"

#include "record_encoder.h"
#include "transfer_packets.h"

#include <algorithm>

namespace emulator {

namespace {
bool isClockDigits(const QByteArray& message)
{
    return message.size() == 12 && std::all_of(message.begin(), message.end(), [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

// The later members read setup_, not the moved-from parameter, so setup_ must be declared before
// them. The busy counters are copies that count down on their own.
Instrument::Instrument(Setup setup)
    : setup_(std::move(setup)),
      stored_(encodeRecords(setup_.records)),
      freeBeforeDate_(setup_.instrument.freeBeforeDate),
      freeBeforeInformation_(setup_.instrument.freeBeforeInformation)
{
}

QList<QByteArray> Instrument::answer(const QByteArray& message)
{
    hostLog_.append(message);
    answerDelayMs_ = 0;
    // Whatever follows "#RTC_SET" is taken as the clock, even a command; if it isn't 12 digits it
    // is dropped without a reply.
    if (awaitingClock_) {
        awaitingClock_ = false;
        if (!isClockDigits(message))
            return {};
        setup_.instrument.clock = QDateTime::fromString("20" + QString::fromLatin1(message), "yyyyMMddHHmmss");
        QList<QByteArray> packets = setup_.instrument.beforeAck;
        packets.append("#ACK");
        return packets;
    }
    // A configured reply replaces the command's effect as well: with one for "#DELETE" the records
    // stay.
    if (const auto wrong = setup_.faults.answers.constFind(message); wrong != setup_.faults.answers.constEnd())
        return *wrong;
    if (std::optional<QList<QByteArray>> update = firmware_.answer(message, setup_.firmware, setup_.faults.firmware)) {
        answerDelayMs_ = firmware_.delayMs();
        return *update;
    }
    return answerCommand(message);
}

QList<QByteArray> Instrument::busyOr(int& freeLeft, QByteArray reply)
{
    // A count of 2 gives "#FREE" twice and then the reply from there on; -1 never reaches 0 and
    // stays busy.
    if (freeLeft == 0)
        return {reply};
    if (freeLeft > 0)
        --freeLeft;
    return {"#FREE"};
}

QByteArray Instrument::dateReply() const
{
    const InstrumentSettings& settings = setup_.instrument;
    QByteArray reply = settings.dateReply.isEmpty()
                           ? settings.clock.toString("yyyy/MM/dd HH:mm:ss").toLatin1()
                           : settings.dateReply;
    // Also added to a configured date reply. Family 3 with the default clock gives "2025/06/30
    // 10:11:12,3".
    if (settings.family >= 0)
        reply += ',' + QByteArray::number(settings.family);
    return reply;
}

QList<QByteArray> Instrument::answerCommand(const QByteArray& command)
{
    if (command == "#DATE")
        return busyOr(freeBeforeDate_, dateReply());
    if (command == "#INFORMATION_READ")
        return busyOr(freeBeforeInformation_, setup_.instrument.information);
    if (command == "#E2P_READ")
        return transferPackets(stored_, setup_.transfer);
    if (command == "#RTC_SET") {
        awaitingClock_ = true;
        return {};
    }
    if (command == "#DELETE") {
        if (setup_.faults.keepOnDelete)
            return {};
        stored_.clear();
        return setup_.instrument.deleteReply;
    }
    return {}; // an unknown command goes unanswered, as on the device
}

} // namespace emulator
