/*
 * Turns a refused file step into a path with its error number, and merges such faults so that a
 * list spanning several moves names a file once.
 */
#include "history/core/move_fault.h"

#include "platform/errors.h"

#include <algorithm>

namespace history {

MoveFault MoveFault::of(const QString& path, const platform::files::FileResult& cause)
{
    // Refused without a system cause still failed.
    return {path, cause.ok() ? platform::error::PathFileAccess : cause.number(), cause.notRegularFile()};
}

MoveFault MoveFault::ofDateLine(const QString& path, const TotalsWritten& written)
{
    switch (written.kind) {
    case TotalsWrite::Missing: return {path, platform::error::FileNotFound};
    case TotalsWrite::TooLong: return {path, platform::error::PathFileAccess};
    default: return of(path, written.cause);
    }
}

void UnfinishedMove::add(const UnfinishedMove& other)
{
    // Matched by path alone, so the first fault told for a file keeps its number.
    for (const MoveFault& fault : other.retried)
        if (std::none_of(retried.begin(), retried.end(),
                         [&](const MoveFault& told) { return told.path == fault.path; }))
            retried.push_back(fault);
    // The first date line fault stays too.
    if (!dateLine)
        dateLine = other.dateLine;
}

} // namespace history
