#pragma once
// The file chooser's filter for pictures.
#include "platform/dialogs/dialogs.h"

namespace services {

class ProgramBasics;

// The language's filter; without one, every file.
platform::dialogs::FileRequest pictureRequest(const ProgramBasics& program);

} // namespace services
