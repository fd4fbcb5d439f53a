#pragma once
// Measurement set load and totals run, with messages.
#include <QString>
#include <vector>

namespace customers {
struct ArrayLayout;
}
namespace services {
class ProgramBasics;
}

namespace history {

struct MeasSet;

// `historyFolder` "": not found. Tells once what could not
// be taken as is. The caller runs the totals once its list
// shows the restored selection.
void LoadHistory(services::ProgramBasics& program, MeasSet& set, const customers::ArrayLayout& layout,
                 const QString& historyFolder);

// An unwritable file or a sum out of range: the error box,
// once if both files fail alike. The elements whose ticks
// another program's write changed.
std::vector<int> TotalCalc(services::ProgramBasics& program, MeasSet& set);

// "CheckMemory.csv" fit no files here: some ticks are lost.
void tellTicksUnfit(services::ProgramBasics& program, const QString& historyFolder);

} // namespace history
