#pragma once
// Messages about the received folder's point names.
#include <QString>

namespace services {
class ProgramBasics;
}

namespace received {

// Says so once, naming the file and its new name; names start anew but for
// the lines that could be read. One that cannot be renamed is a file error
// under `procedure`; its names stay absent and it is never written over.
void setDamagedNamesAside(services::ProgramBasics& program, const QString& folder, const QString& procedure);

} // namespace received
