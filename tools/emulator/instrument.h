/*
 * Models the instrument as messages in, replies out: answer() takes one host message and returns
 * the list of replies to it. The delay belongs to the last answer, so it has to be read before the
 * next message is passed in.
 */
#pragma once
// The emulated curve tracer: records, clock, host log.
#include "description.h"

namespace emulator {

class Instrument {
public:
    explicit Instrument(Setup setup);

    QList<QByteArray> answer(const QByteArray& message);
    // How long the last answer is held back, in ms.
    int answerDelayMs() const { return answerDelayMs_; }

    const QByteArray& stored() const { return stored_; }
    void setStored(QByteArray stored) { stored_ = std::move(stored); }
    const QDateTime& clock() const { return setup_.instrument.clock; }
    const QList<QByteArray>& hostLog() const { return hostLog_; }
    const FirmwareReceiver& firmware() const { return firmware_; }
    // Refers to the faults inside the setup itself, so a change made here needs no setter; the
    // reference lasts only as long as the instrument.
    Faults& faults() { return setup_.faults; }
    const Faults& faults() const { return setup_.faults; }

private:
    QList<QByteArray> answerCommand(const QByteArray& command);
    QList<QByteArray> busyOr(int& freeLeft, QByteArray reply);
    QByteArray dateReply() const;

    Setup setup_;
    QByteArray stored_;
    QList<QByteArray> hostLog_;
    FirmwareReceiver firmware_;
    int freeBeforeDate_;
    int freeBeforeInformation_;
    bool awaitingClock_ = false;
    int answerDelayMs_ = 0;
};

} // namespace emulator
