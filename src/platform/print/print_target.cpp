#include "platform/print/print_target.h"

namespace platform::print {

JobRefused::JobRefused(QString printer, bool notAccepting, QString message)
    : RuntimeError(PrinterError, QStringLiteral("%1: %2: %3")
                                     .arg(errorDescription(PrinterError), printer,
                                          notAccepting ? QStringLiteral("not accepting jobs") : message))
    , printer_(std::move(printer))
    , notAccepting_(notAccepting)
    , message_(std::move(message))
{
}

} // namespace platform::print
