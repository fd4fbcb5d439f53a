#pragma once
// Messages about received point names.
#include <QString>

namespace services {
class ProgramBasics;
}

namespace received {

// Tells once, naming old and new name; names of readable
// lines stay. Unrenamable: a file error under `procedure`,
// names absent, the file never written over.
void setDamagedNamesAside(services::ProgramBasics& program, const QString& folder, const QString& procedure);

} // namespace received
