#pragma once
// A broken printer: fails every job, counts the calls.
#include "platform/errors.h"
#include "platform/print/print_target.h"

struct FailingPrintTarget : platform::print::PrintTarget {
    std::optional<platform::print::SavedPdf> print(const platform::print::SheetJob&) override
    {
        ++calls;
        platform::raiseError(platform::print::PrinterError);
    }
    int calls = 0;
};
