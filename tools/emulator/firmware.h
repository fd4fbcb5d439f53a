#pragma once
// The emulator's side of a firmware update.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace emulator {

struct FirmwareSettings {
    // What each step is answered with, packet by packet.
    QList<QByteArray> flashReply{"#READY"};
    QList<QByteArray> eraseReply{"INIT.SUCCESS"};
    QList<QByteArray> eraseStepReply{"ERASE SUCCESS"};
    QList<QByteArray> writeReply{"INIT.SUCCESS"};
    QList<QByteArray> recordReply{"WRITE SUCCESS"};
    QString image; // the file the received image should match
};

enum class FirmwareStep { None, Flash, Erase, EraseStep, Write, Record };

// `index`: erase step 1-14, or record (1 = first sent).
struct StepFault {
    FirmwareStep step = FirmwareStep::None;
    int index = 0;
    bool matches(FirmwareStep at, int number) const { return step == at && (index == 0 || index == number); }
};

// "flash", "erase", "erase_step N", "write", "record N"
// (without N: every erase step or record).
StepFault parseStepFault(const QString& text);

struct FirmwareFaults {
    StepFault refuseAt;
    StepFault silentAt;
    StepFault slowAt;  // answered only after slowMs, as a slow device would
    int slowMs = 0;
    QList<QByteArray> refusal{"NG"};
};

// Flash, 14 erase steps, then a record per message. Keeps
// the records sent, to check against the image; refuses or
// falls silent at a chosen step.
class FirmwareReceiver {
public:
    // nullopt when the message belongs to no update.
    std::optional<QList<QByteArray>> answer(const QByteArray& message, const FirmwareSettings& settings,
                                            const FirmwareFaults& faults);
    // How long to hold the last answer back, in ms.
    int delayMs() const { return delayMs_; }

    // Records since the last "#WRITE", as sent.
    const QList<QByteArray>& records() const { return records_; }
    // Whether a termination record followed them.
    bool complete() const { return state_ == State::Written; }

private:
    enum class State { Idle, Erasing, Erased, Writing, Written };
    std::optional<QList<QByteArray>> step(FirmwareStep at, int number, const QList<QByteArray>& reply,
                                          const FirmwareFaults& faults);

    State state_ = State::Idle;
    int delayMs_ = 0;
    int erased_ = 0; // erase steps done
    QList<QByteArray> records_;
};

// Every line after the S0 header up to and including the
// first S7, S8 or S9 record.
QList<QByteArray> expectedRecords(const QByteArray& imageFile);

} // namespace emulator
