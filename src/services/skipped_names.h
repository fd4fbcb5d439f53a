#pragma once
// The one message about what a listing left out.
#include "platform/files/skipped_name.h"

#include <QString>
#include <vector>

namespace services {

class ProgramBasics;

// Non-UTF-8 names with the command that converts those under
// `folderToConvert`, then unreadable files with why. Renames nothing.
void tellSkippedNames(ProgramBasics& program, const std::vector<platform::files::SkippedName>& skipped,
                      const QString& folderToConvert);

} // namespace services
