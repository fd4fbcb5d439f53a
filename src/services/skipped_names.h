#pragma once
// The one message about what a listing left out.
#include "platform/files/skipped_name.h"

#include <QString>
#include <vector>

namespace services {

class ProgramBasics;

// Non-UTF-8 names with a command converting those under
// `folderToConvert`, then unreadable files and why.
void tellSkippedNames(ProgramBasics& program, const std::vector<platform::files::SkippedName>& skipped,
                      const QString& folderToConvert);

} // namespace services
