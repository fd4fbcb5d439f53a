#pragma once
// What the program prints on: the desktop's default printer, or PDF files in the user's
// documents folder when there is none.
#include "platform/print/print_target.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace platform::print {

// The printer is looked up per job, so one added or removed while the program runs counts.
// The desktop's default printer is only used, never changed.
std::unique_ptr<PrintTarget> systemPrintTarget(std::function<QString()> documentsFolder, std::function<QDateTime()> now);

} // namespace platform::print
