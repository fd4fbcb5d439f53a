#pragma once
// The data-view state a report follows. The page keeps it
// current, so previews and prints never reach into the page;
// marked records are the measurement set's own.

namespace history {

struct DataViewState {
    int history = -1;           // the chosen history's index in the page's list; -1 none
    int view = 0;               // the view tab shown: Measured, Normalised or Standard
    bool pvCurves = false;      // the P-V box ticked (greyed is not)
    bool judgementShown = true; // the judgement-off box clear

    bool operator==(const DataViewState&) const = default;
};

} // namespace history
