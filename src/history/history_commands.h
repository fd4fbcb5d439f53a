#pragma once
// The measurement data core as the pages use it: a load or a totals run on a measurement set,
// with their messages.
#include <QString>

namespace customers {
struct ArrayLayout;
}
namespace services {
class ProgramBasics;
}

namespace history {

struct MeasSet;

// Loads the history in `historyFolder` (empty: not found) into `set` with the open site's array
// `layout` and
// says once what could not be taken as it is. The totals run is the caller's, once its list shows
// the restored selection.
void LoadHistory(services::ProgramBasics& program, MeasSet& set, const customers::ArrayLayout& layout,
                 const QString& historyFolder);

// The totals run; a file it could not write, or a sum out of range, shows the error box, once
// when both files fail for one cause.
void TotalCalc(services::ProgramBasics& program, MeasSet& set);

} // namespace history
