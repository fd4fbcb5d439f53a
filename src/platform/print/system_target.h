#pragma once
// The print system's default printer, else PDF files.
#include "platform/print/print_system.h"
#include "platform/print/print_target.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace platform::print {

// Looked up per job, so later printers count; the default is
// used, never changed. The window thread never waits on the
// print system: it pumps events meanwhile, under the wait cursor.
// Within one print (Printer::OnePrint), a print system that did
// not answer or could not be reached is not asked again: the
// other sheets go into PDF files for the same reason.
std::unique_ptr<PrintTarget> systemPrintTarget(std::function<QString()> documentsFolder, std::function<QDateTime()> now,
                                               PrintSystemAddress address = {});

} // namespace platform::print
