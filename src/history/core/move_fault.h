#pragma once
// What stops a move of received measurements into a history, or its finish: the file that
// refused a step, and why. Domain code: no widget header.
#include "history/core/history_totals_file.h"
#include "platform/files/file_fault.h"

#include <QString>
#include <optional>
#include <vector>

namespace history {

struct MoveFault {
    QString path;
    int fault = 0;             // the classic number, as platform/files/file_fault.h tells it
    bool notRegularFile = false; // a link, a folder or a device stands there

    static MoveFault of(const QString& path, const platform::files::FileResult& cause);
    // The date line of the history's "MeasData.csv" at `path`, as it could not be written.
    static MoveFault ofDateLine(const QString& path, const TotalsWritten& written);
};

// What the finish of a move left undone.
struct UnfinishedMove {
    // Kept in the journal or the pointer: each load of the history or the received list tries it
    // again.
    std::vector<MoveFault> retried;
    // The history's date line, which keeps the date it had: not tried again.
    std::optional<MoveFault> dateLine;

    bool empty() const { return retried.empty() && !dateLine; }
    // Adds what `other` left; a file told already is told once.
    void add(const UnfinishedMove& other);
};

} // namespace history
