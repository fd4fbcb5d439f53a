#pragma once
// Telling the user about the received folder's point names (received/core/point_names.h).
#include <QString>

namespace services {
class ProgramBasics;
}

namespace received {

// Sets a damaged point-names file of `folder` aside and says so once, naming it and its new
// name: the names start anew, but for those of the lines that could be read. One that cannot be
// renamed is told as a file error under `procedure`; its names stay absent and it is never
// written over.
void setDamagedNamesAside(services::ProgramBasics& program, const QString& folder, const QString& procedure);

} // namespace received
