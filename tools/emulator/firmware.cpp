/*
 * Plays the receiving end of a firmware update and reads the image it is checked against. answer()
 * moves a state machine from erasing through writing to written, and step() then decides whether
 * the normal reply, a refusal or silence goes out. An empty list means the message was taken but
 * gets no reply, while nullopt leaves it to the caller. expectedRecords() reduces an image file to
 * the records a complete update should have sent.
 */
#include "firmware.h"

#include "description.h"

#include <QRegularExpression>

namespace emulator {

namespace {

constexpr int EraseSteps = 14;

bool isTermination(const QByteArray& record)
{
    return record.startsWith("S7") || record.startsWith("S8") || record.startsWith("S9");
}

} // namespace

StepFault parseStepFault(const QString& text)
{
    // "erase_step 3" gives index 3, while "erase_step" alone leaves 0, which matches each step.
    // That is why a written 0 is refused, and why "flash 1" is an error: flash has no numbers.
    const QStringList parts = text.simplified().split(' ', Qt::SkipEmptyParts);
    const QString name = parts.value(0);
    int index = 0;
    if (parts.size() == 2) {
        bool ok = false;
        index = parts[1].toInt(&ok);
        if (!ok || index < 1)
            throw DescriptionError(("not a step number: " + parts[1]).toStdString());
    }
    const bool numbered = name == "erase_step" || name == "record";
    if (parts.isEmpty() || parts.size() > 2 || (parts.size() == 2 && !numbered))
        throw DescriptionError(("not a firmware step: " + text).toStdString());
    if (name == "flash")
        return {FirmwareStep::Flash, 0};
    if (name == "erase")
        return {FirmwareStep::Erase, 0};
    if (name == "erase_step")
        return {FirmwareStep::EraseStep, index};
    if (name == "write")
        return {FirmwareStep::Write, 0};
    if (name == "record")
        return {FirmwareStep::Record, index};
    throw DescriptionError(("not a firmware step: " + text).toStdString());
}

std::optional<QList<QByteArray>> FirmwareReceiver::step(FirmwareStep at, int number, const QList<QByteArray>& reply,
                                                        const FirmwareFaults& faults)
{
    // Set before the other faults are looked at, so a refusal can be slow too. The state has
    // already moved on by now, and a refusal here doesn't take it back.
    delayMs_ = faults.slowAt.matches(at, number) ? faults.slowMs : 0;
    if (faults.silentAt.matches(at, number))
        return QList<QByteArray>();
    if (faults.refuseAt.matches(at, number))
        return faults.refusal;
    return reply;
}

std::optional<QList<QByteArray>> FirmwareReceiver::answer(const QByteArray& message, const FirmwareSettings& settings,
                                                          const FirmwareFaults& faults)
{
    // Cleared first, so a message that reaches no step doesn't inherit the last delay.
    delayMs_ = 0;
    if (message == "#FLASH") {
        state_ = State::Idle;
        return step(FirmwareStep::Flash, 0, settings.flashReply, faults);
    }
    if (message == "#ERASE") {
        state_ = State::Erasing;
        erased_ = 0;
        return step(FirmwareStep::Erase, 0, settings.eraseReply, faults);
    }
    if (message == "#WRITE") {
        if (state_ != State::Erased)
            return faults.refusal; // writing into memory that was not erased
        state_ = State::Writing;
        records_.clear();
        return step(FirmwareStep::Write, 0, settings.writeReply, faults);
    }
    if (state_ == State::Erasing) {
        // The closing "0" counts only after all 14 steps, gets no reply and opens the way for
        // "#WRITE".
        if (erased_ == EraseSteps && message == "0") {
            state_ = State::Erased;
            return QList<QByteArray>();
        }
        // Steps arrive in order as uppercase hex digits: after 9 steps "A" is due, after 13 "E".
        // Anything else, even an ordinary command, is refused and ends the erase.
        if (erased_ == EraseSteps || message != QByteArray::number(erased_ + 1, 16).toUpper()) {
            state_ = State::Idle;
            return faults.refusal;
        }
        ++erased_;
        return step(FirmwareStep::EraseStep, erased_, settings.eraseStepReply, faults);
    }
    // A command instead of a record: the host gave up.
    if (state_ == State::Writing && !message.startsWith('S'))
        state_ = State::Idle;
    if (state_ == State::Writing) {
        // Appended before the size is taken, so the first record has number 1.
        records_.append(message);
        if (isTermination(message))
            state_ = State::Written;
        return step(FirmwareStep::Record, int(records_.size()), settings.recordReply, faults);
    }
    return std::nullopt;
}

QList<QByteArray> expectedRecords(const QByteArray& imageFile)
{
    // "\r\n" must come first, or such a line end would split twice and leave an empty record.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = QString::fromLatin1(imageFile).split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final line end
    QList<QByteArray> records;
    for (const QString& line : lines) {
        const QByteArray record = line.toLatin1();
        if (record.startsWith("S0"))
            continue;
        records.append(record);
        if (isTermination(record))
            break;
    }
    return records;
}

} // namespace emulator
