#pragma once
// What the data-view page shows that a report follows. The page keeps it current on every change
// of its controls, so the preview and the printed sheets never reach into the page. The marked
// records are the measurement set's own.

namespace history {

struct DataViewState {
    int history = -1;           // the chosen history's index in the page's list; -1 none
    int view = 0;               // the view tab shown: Measured, Normalised or Standard
    bool pvCurves = false;      // the P-V box ticked (greyed is not)
    bool judgementShown = true; // the judgement-off box clear

    bool operator==(const DataViewState&) const = default;
};

} // namespace history
