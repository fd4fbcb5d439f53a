#pragma once
// Telling why a firmware image was refused before anything was sent.
#include "instrument/core/srecord_image.h"

#include <QString>

namespace services {
class ProgramBasics;
}

namespace instrument {

// What to do, then the file, the line and the damage.
void tellImageRefused(services::ProgramBasics& program, const QString& imagePath, const SRecordFault& fault);

} // namespace instrument
