/*
 * Opens the link or sends a command for a caller and turns a failure into a message box. The
 * combined functions make the link call first, hand its outcome to the matching report function
 * and then reduce it to a bool. Link faults share one critical box under the fault title, while a
 * command that cannot be sent goes to the run-time error box.
 */
#include "instrument/link_report.h"

#include "platform/error_box.h"
#include "services/program_basics.h"
#include "text/core/text_numbers.h"

namespace instrument {

using platform::dialogs::Icon;

namespace {

void showFaultText(services::ProgramBasics& program, const QString& text)
{
    platform::dialogs::inform(program.dialogs(), text, program.langText(texts::FaultTitle), Icon::Critical);
}

} // namespace

void showFault(services::ProgramBasics& program, int number, const QString& note)
{
    const QString text = program.langText(number);
    showFaultText(program, note.isEmpty() ? text : text + "\n\n" + note);
}

void showReadFailure(services::ProgramBasics& program, const std::optional<QString>& reply)
{
    // A reply that came but was empty still shows as "[]", which tells it apart from no reply at
    // all.
    showFaultText(program, program.langText(texts::ReadFailed) + '\n' + program.langText(texts::CheckConnection)
                               + (reply ? "\n\n[" + *reply + "]" : QString()));
}

void reportOpen(services::ProgramBasics& program, OpenOutcome outcome)
{
    // Outcomes other than the two pipe failures pass silently, so a caller that must know has to
    // look at the outcome itself.
    if (outcome == OpenOutcome::ReplyPipeFailed)
        showFault(program, texts::ReplyPipeFailed);
    else if (outcome == OpenOutcome::CommandPipeFailed)
        showFault(program, texts::CommandPipeFailed);
}

void reportSend(services::ProgramBasics& program, SendOutcome outcome, const QString& faultNote)
{
    // An unsendable command is a program fault.
    const QString procedure = QStringLiteral("SolarSend");
    switch (outcome) {
    case SendOutcome::Sent:
        return;
    case SendOutcome::WriteFailed:
        showFault(program, texts::WriteFailed, faultNote);
        return;
    case SendOutcome::TooLong:
        platform::showErrorBox(program.dialogs(), procedure, platform::RuntimeError(platform::error::Subscript));
        return;
    case SendOutcome::NotSingleByte:
        platform::showErrorBox(program.dialogs(), procedure, platform::RuntimeError(platform::error::Overflow));
        return;
    }
}

bool openReporting(services::ProgramBasics& program, UsbLink& link, bool showMessages)
{
    const OpenOutcome outcome = link.open();
    // The flag only mutes the box; the returned value is the same with or without it.
    if (showMessages)
        reportOpen(program, outcome);
    return outcome == OpenOutcome::Opened;
}

bool sendReporting(services::ProgramBasics& program, UsbLink& link, const QString& command, const QString& faultNote)
{
    const SendOutcome outcome = link.send(command);
    reportSend(program, outcome, faultNote);
    return outcome == SendOutcome::Sent;
}

bool checkPresence(services::ProgramBasics& program, UsbLink& link)
{
    // The open is only a probe: a link that opened is closed again at once, so a caller must open
    // it anew before sending.
    if (openReporting(program, link, true))
        link.IV_TRACER_DEVICE_CLOSE();
    return true;
}

} // namespace instrument
