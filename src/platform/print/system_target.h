#pragma once
// The default printer, else PDF files.
#include "platform/print/print_target.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace platform::print {

// Looked up per job, so later printers count;
// the default is used, never changed.
std::unique_ptr<PrintTarget> systemPrintTarget(std::function<QString()> documentsFolder, std::function<QDateTime()> now);

} // namespace platform::print
