#pragma once
// What the file chooser offers wherever the user picks a picture.
#include "platform/dialogs/dialogs.h"

namespace services {

class ProgramBasics;

// "Pictures (*.jpg *.bmp)" as the language gives it; a language without one offers every file.
platform::dialogs::FileRequest pictureRequest(const ProgramBasics& program);

} // namespace services
