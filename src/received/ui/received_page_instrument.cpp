// The received page's instrument buttons.
#include "received/ui/received_page_instrument.h"

#include "instrument/core/usb_link.h"
#include "instrument/link_report.h"
#include "platform/error_box.h"
#include "platform/files/file_fault.h"
#include "platform/ui/input_block.h"
#include "program.h"
#include "received/core/point_names.h"
#include "received/ui/received_page.h"
#include "services/core/program_identity.h"
#include "services/main_frame.h"
#include "services/messages.h"
#include "text/core/text_numbers.h"

namespace received {

using platform::dialogs::Icon;

namespace {

using instrument::ClockSetting;
using instrument::Filing;
using instrument::OpenOutcome;
using instrument::Reception;

// Reads the instrument's stored records over the USB link, files them, and clears its memory on
// request. A transfer receives the whole text first, closes the link, and only then decodes,
// checks for room and writes files. Two flags in program.instrument carry results onward:
// storedRecordsSaved decides how strongly the later clearing question warns, and ForwardOpenFailed
// tells the button handler to add its message about an instrument that was not opened.
const QString TransferProcedure = QStringLiteral("QtaForwordData");

// Faults get their own title; the rest the program's.
void tell(Program& program, int text, Icon icon, bool faultTitle = false)
{
    if (faultTitle)
        platform::dialogs::inform(program.dialogs(), program.langText(text), program.langText(texts::FaultTitle), icon);
    else
        services::showText(program, text, icon);
}

// After receiving; run-time errors go to the caller.
bool fileText(Program& program, const QByteArray& text)
{
    instrument::InstrumentState& state = program.instrument;
    Filing filing = instrument::decodeReceivedText(text, state.now);
    // An empty instrument has nothing to lose, so it counts as saved and a later clearing asks the
    // plain question.
    if (filing.outcome == Filing::Outcome::NothingStored) {
        state.storedRecordsSaved = true;
        tell(program, texts::NothingStored, Icon::Information);
        return true;
    }
    // Leaves storedRecordsSaved alone. After a transfer it is still false, so clearing then warns
    // of unsaved records.
    if (filing.outcome == Filing::Outcome::BadLength) {
        tell(program, texts::BadLength, Icon::Warning, true);
        return false;
    }
    state.RecordSize = filing.recordSize;

    // Tested before point names are dropped or files written, so a refusal changes nothing in the
    // received-data folder.
    if (!instrument::receivedFolderHasRoom(filing, program.shell.SaveFolder)) {
        tell(program, texts::TooManyFiles, Icon::Warning);
        return false;
    }
    for (int warning : filing.warnings)
        tell(program, warning, Icon::Warning);
    // Not a way out: the records that could be read are still written below, and
    // storedRecordsSaved then stays false.
    if (filing.partial)
        tell(program, texts::BadLength, Icon::Warning, true);

    // A name typed for a gone file must not pass to a new one.
    const QString forward = instrument::forwardDataFolder(program.shell.SaveFolder);
    // Raised before writeFiling, so no new file is written while old names could still attach to
    // it. The error ends in the guard of forwardRecords or fileReceivedText.
    if (const platform::files::FileResult dropped = dropVanishedPointNames(forward); !dropped)
        platform::raiseFileError(dropped.number(), pointNamesPath(forward));
    instrument::writeFiling(filing, program.shell.SaveFolder, state.now, program.lang.LangText);
    // Set only after the writing: an error raised by writeFiling skips this line and leaves the
    // earlier value.
    state.storedRecordsSaved = !filing.partial;

    // The files are on disk by now, so the failures below return false although records were
    // stored. That is why the button handler reloads the list whatever the result.
    if (filing.clockRequested) {
        const ClockSetting clock = instrument::setInstrumentClock(state.link(), state.now);
        switch (clock.outcome) {
        case ClockSetting::Outcome::Set:
            break;
        case ClockSetting::Outcome::OpenFailed:
            instrument::reportOpen(program, clock.open);
            state.ForwardOpenFailed = true;
            return false;
        case ClockSetting::Outcome::SendFailed:
            instrument::reportSend(program, clock.send);
            return false;
        case ClockSetting::Outcome::NotAcknowledged:
            instrument::showReadFailure(program);
            return false;
        }
    }

    // Takes the place of the completion message; the transfer still counts as done.
    if (filing.sensorMissing)
        services::showText(program, texts::SensorMissing, Icon::Information,
                           QStringLiteral("\n\n") + program.langText(texts::SensorMissingCheck) + QStringLiteral("\n\n")
                               + program.langText(texts::SensorMissingAdvice));
    else
        tell(program, texts::ReceiveCompleted, Icon::Information);
    return true;
}

bool transfer(Program& program, instrument::TransferProgress& progress)
{
    instrument::InstrumentState& state = program.instrument;
    // Reset before the link is opened, so even an attempt that fails at once makes the next
    // clearing warn, whatever an earlier transfer had saved.
    state.storedRecordsSaved = false;
    instrument::UsbLink& link = state.link();
    if (!instrument::openReporting(program, link, true)) {
        state.ForwardOpenFailed = true;
        return false;
    }
    Reception reception;
    {
        // This block ends the session and the progress display before the result is handled.
        // fileText shows its own messages and may set the clock, which opens the link again.
        const instrument::LinkSession session(link);
        const instrument::ProgressShown shown(progress, program.langText(texts::Receiving));
        reception = instrument::receiveStoredRecords(link, progress);
        if (reception.outcome == Reception::Outcome::SendFailed)
            instrument::reportSend(program, reception.send);
    }
    switch (reception.outcome) {
    case Reception::Outcome::Received:
        return fileText(program, reception.text);
    case Reception::Outcome::SendFailed: // reported above, over the progress
        return false;
    case Reception::Outcome::ReadFailed:
        instrument::showReadFailure(program);
        return false;
    case Reception::Outcome::TooLong:
        tell(program, texts::TooManyFiles, Icon::Warning);
        return false;
    }
    return false;
}

instrument::ClearOutcome askAndClear(Program& program, instrument::UsbLink& link)
{
    using instrument::ClearOutcome;
    // After a full transfer or an empty instrument this is the plain question; after a partial or
    // failed one it is the question about unsaved records.
    const int question = program.instrument.storedRecordsSaved ? texts::ClearQuestion : texts::ClearUnsavedQuestion;
    if (platform::dialogs::ask(program.dialogs(), program.langText(question), services::ProgramTitle,
                               platform::dialogs::Buttons::YesNo, Icon::Warning, 1) != platform::dialogs::Answer::Yes)
        return ClearOutcome::Declined;
    const instrument::Erasure erasure = instrument::eraseStoredRecords(link);
    // Both sends are handed on whatever the outcome, ahead of the closing message. An outcome
    // other than Unconfirmed or Cleared gets no message of its own here.
    instrument::reportSend(program, erasure.send);
    instrument::reportSend(program, erasure.recheck);
    if (erasure.outcome == ClearOutcome::Unconfirmed)
        services::showText(program, texts::ClearUnconfirmed, Icon::Warning);
    else if (erasure.outcome == ClearOutcome::Cleared)
        services::showText(program, texts::DataDeleted, Icon::Information);
    return erasure.outcome;
}

} // namespace

bool forwardRecords(Program& program, instrument::TransferProgress& progress)
{
    // The false argument is the result when a run-time error cuts the transfer short.
    return platform::guarded(program.dialogs(), TransferProcedure, false, [&] { return transfer(program, progress); });
}

bool fileReceivedText(Program& program, const QByteArray& text)
{
    return platform::guarded(program.dialogs(), TransferProcedure, false, [&] { return fileText(program, text); });
}

instrument::ClearOutcome clearInstrumentMemory(Program& program)
{
    instrument::UsbLink& link = program.instrument.link();
    instrument::checkPresence(program, link);
    if (!instrument::openReporting(program, link, false)) {
        services::showText(program, texts::InstrumentNotOpened, Icon::Warning);
        return instrument::ClearOutcome::NotOpened;
    }
    // Made only once the link is open, and held while the question is on screen, so the erasing
    // uses the same session.
    const instrument::LinkSession session(link);
    return askAndClear(program, link);
}

void ReceivedPage::setInstrumentButtons(bool enabled)
{
    CmdDataForward.setEnabled(enabled);
    CmdDataDelete.setEnabled(enabled);
}

void ReceivedPage::CmdDataForward_Click()
{
    instrument::InstrumentState& state = program_.instrument;
    // Buttons return on any way out, the end included.
    const platform::ui::InputBlock inert(main_);
    // Locals go in reverse order: the buttons are enabled first, then inert lifts the input block.
    // Both wait until ForwardDataView at the end has reloaded the list.
    struct ButtonsBack {
        ReceivedPage& page;
        ~ButtonsBack() { page.setInstrumentButtons(true); }
    } buttonsBack{*this};
    setInstrumentButtons(false);
    platform::guarded(program_.dialogs(), QStringLiteral("CmdDataForward_Click"), [&] {
        instrument::checkPresence(program_, state.link());
        // Cleared for each attempt; otherwise an old failure to open would add its message to a
        // later failure of another kind.
        state.ForwardOpenFailed = false;
        const bool transferred = forwardRecords(program_, transferProgress_);
        if (!transferred && state.ForwardOpenFailed)
            services::showText(program_, texts::InstrumentNotOpened, Icon::Warning);
    });
    // Always: files may be written before a failure.
    ForwardDataView();
}

void ReceivedPage::CmdDataDelete_Click()
{
    const platform::ui::InputBlock inert(main_);
    // The outcome is dropped because the messages were shown inside, and the list is not reloaded,
    // since this clears the instrument and not the received files.
    platform::guarded(program_.dialogs(), QStringLiteral("CmdDataDelete_Click"), [&] { clearInstrumentMemory(program_); });
}

} // namespace received
