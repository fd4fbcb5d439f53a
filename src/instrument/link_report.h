#pragma once
// What the user is told of the link's outcomes: instrument faults in critical boxes under the
// instrument-fault title, a command the link cannot carry in the error box of the send.
#include "instrument/core/usb_link.h"

#include <QString>
#include <optional>

namespace services {
class ProgramBasics;
}

namespace instrument {

// An instrument fault box: the text, and `note` after an empty line when one is given.
void showFault(services::ProgramBasics& program, int text, const QString& note = {});
// The failed-read box with what to check; `reply`, when given, follows after an empty line in
// brackets.
void showReadFailure(services::ProgramBasics& program, const std::optional<QString>& reply = std::nullopt);
// A pipe that would not open; an absent instrument shows nothing.
void reportOpen(services::ProgramBasics& program, OpenOutcome outcome);
// A send that failed, with `faultNote` after a failed write when one is given.
void reportSend(services::ProgramBasics& program, SendOutcome outcome, const QString& faultNote = {});

// The link's steps with their failures reported (an open only when `showMessages`).
bool openReporting(services::ProgramBasics& program, UsbLink& link, bool showMessages);
bool sendReporting(services::ProgramBasics& program, UsbLink& link, const QString& command,
                   const QString& faultNote = {});
// Opens with messages and closes again; always true (a missing instrument shows nothing).
bool checkPresence(services::ProgramBasics& program, UsbLink& link);

} // namespace instrument
