#pragma once
// The one message a listing gives about what it left out: names that are not UTF-8, and files
// that cannot be read.
#include "platform/files/skipped_name.h"

#include <QString>
#include <vector>

namespace services {

class ProgramBasics;

// Names each skipped name with its folder: names that are not UTF-8 with the command that
// converts the names under `folderToConvert`, then files that cannot be read, each with why.
// Nothing when none was skipped. Nothing is renamed here.
void tellSkippedNames(ProgramBasics& program, const std::vector<platform::files::SkippedName>& skipped,
                      const QString& folderToConvert);

} // namespace services
