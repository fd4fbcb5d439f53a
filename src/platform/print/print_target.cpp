/*
 * Builds the messages and codes of the two errors a print can end in.
 */
#include "platform/print/print_target.h"

#include <cerrno>

namespace platform::print {

// The base is initialised first, so its text reads printer and message before the members take
// them over by move.
JobRefused::JobRefused(QString printer, bool notAccepting, QString message)
    : RuntimeError(PrinterError, QStringLiteral("%1: %2: %3")
                                     .arg(errorDescription(PrinterError), printer,
                                          notAccepting ? QStringLiteral("not accepting jobs") : message))
    , printer_(std::move(printer))
    , notAccepting_(notAccepting)
    , message_(std::move(message))
{
}

namespace {

// ENOTDIR means a file stands where a parent folder should be, EEXIST that the name itself is
// already taken.
bool standsInTheWay(const files::FileResult& cause) { return cause.cause() == ENOTDIR || cause.cause() == EEXIST; }

} // namespace

// Not "path not found": the path is taken by a file.
PdfNotSaved::PdfNotSaved(const QString& path, const files::FileResult& cause)
    : RuntimeError(fileError(standsInTheWay(cause) ? error::PathFileAccess : cause.number(), path))
    , notAFolder_(standsInTheWay(cause))
{
}

} // namespace platform::print
