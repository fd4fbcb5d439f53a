#include "instrument/memory_clear.h"

#include "instrument/record_transfer.h"
#include "instrument/usb_link.h"
#include "platform/dialogs/dialogs.h"
#include "program.h"
#include "services/messages.h"
#include "services/program_identity.h"
#include "text/text_numbers.h"

namespace instrument {

using platform::dialogs::Icon;

namespace {

// Whatever the instrument may answer "#DELETE" with is taken off the link before the records are
// asked for, so that it is not read as their answer.
constexpr std::chrono::milliseconds DeleteAnswerWait{200};

// Asks for the stored records and reads them to the end, so that none is left on the link.
bool instrumentIsEmpty(UsbLink& link)
{
    for (int taken = 0; taken < MaxIdlePackets && link.readPacket(DeleteAnswerWait); ++taken) {
    }
    NoProgress progress;
    const Reception reception = receiveStoredRecords(link, progress);
    return reception.outcome == Reception::Outcome::Received && reception.text.isEmpty();
}

ClearOutcome askAndClear(Program& program, UsbLink& link)
{
    const int question = program.instrument.storedRecordsSaved ? texts::ClearQuestion : texts::ClearUnsavedQuestion;
    if (platform::dialogs::ask(program.dialogs(), program.langText(question), services::ProgramTitle,
                               platform::dialogs::Buttons::YesNo, Icon::Warning, 1) != platform::dialogs::Answer::Yes)
        return ClearOutcome::Declined;
    if (!link.SolarSend(QStringLiteral("#DELETE")))
        return ClearOutcome::SendFailed;
    if (!instrumentIsEmpty(link)) {
        services::showText(program, texts::ClearUnconfirmed, Icon::Warning);
        return ClearOutcome::Unconfirmed;
    }
    services::showText(program, texts::DataDeleted, Icon::Information);
    return ClearOutcome::Cleared;
}

} // namespace

ClearOutcome clearInstrumentMemory(Program& program, UsbLink& link)
{
    link.IV_TRACER_DEVICE_CHECK();
    if (!link.IV_TRACER_DEVICE_OPEN(false)) {
        services::showText(program, texts::InstrumentNotOpened, Icon::Warning);
        return ClearOutcome::NotOpened;
    }
    const LinkSession session(link);
    return askAndClear(program, link);
}

} // namespace instrument
