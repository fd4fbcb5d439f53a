#pragma once
// The one message a listing gives about the names it left out because they are not UTF-8.
#include "platform/files/listing.h"

#include <QString>
#include <vector>

namespace services {

class ProgramBasics;

// Names each skipped name with its folder and gives the command that converts the names under
// `folderToConvert`; nothing when none was skipped. Nothing is renamed here.
void tellSkippedNames(ProgramBasics& program, const std::vector<platform::files::SkippedName>& skipped,
                      const QString& folderToConvert);

} // namespace services
