#pragma once
// What stopped a move into a history, or its finish: the
// file that refused a step, and why.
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
    // The unwritable date line of "MeasData.csv" at `path`.
    static MoveFault ofDateLine(const QString& path, const TotalsWritten& written);
};

// What the finish of a move left undone.
struct UnfinishedMove {
    // In the journal or pointer: every history or received
    // list load retries it.
    std::vector<MoveFault> retried;
    // The date line, keeping its old date: not retried.
    std::optional<MoveFault> dateLine;

    bool empty() const { return retried.empty() && !dateLine; }
    // Adds what `other` left; each file is told once.
    void add(const UnfinishedMove& other);
};

} // namespace history
