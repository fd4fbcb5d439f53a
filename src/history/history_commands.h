#pragma once
// Loading a measurement set and its totals run, with their messages.
#include <QString>

namespace customers {
struct ArrayLayout;
}
namespace services {
class ProgramBasics;
}

namespace history {

struct MeasSet;

// `historyFolder` empty: not found. Says once what could not be taken as it
// is. The caller runs the totals once its list shows the restored selection.
void LoadHistory(services::ProgramBasics& program, MeasSet& set, const customers::ArrayLayout& layout,
                 const QString& historyFolder);

// An unwritable file or a sum out of range shows the error box, once when
// both files fail for one cause.
void TotalCalc(services::ProgramBasics& program, MeasSet& set);

} // namespace history
