#pragma once
// A printer that fails every job as a broken one would, counting the jobs it was given.
#include "platform/errors.h"
#include "platform/print/print_target.h"

struct FailingPrintTarget : platform::print::PrintTarget {
    QString print(const platform::print::SheetJob&) override
    {
        ++calls;
        platform::raiseError(platform::print::PrinterError);
    }
    int calls = 0;
};
