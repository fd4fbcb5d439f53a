/*
 * Checks the paper settings and hands each sheet to the current target as one job, gathering the
 * PDF files it reports until they are taken. A OnePrint tells the target where a run of sheets
 * begins and ends.
 */
#include "platform/print/printer.h"

#include "platform/errors.h"

namespace platform::print {

Printer::Printer(std::unique_ptr<PrintTarget> target) : target_(std::move(target)) {}

Printer::OnePrint::OnePrint(Printer& printer) : printer_(printer)
{
    if (printer_.target_)
        printer_.target_->beginPrint();
}

// Through the printer: the target it began with may have been
// replaced since.
Printer::OnePrint::~OnePrint()
{
    if (printer_.target_)
        printer_.target_->endPrint();
}

void Printer::setOrientation(int code)
{
    // A code turned down leaves the old setting in place.
    if (code != Portrait && code != Landscape)
        raiseError(error::InvalidPropertyValue);
    orientation_ = code;
}

void Printer::setPaperSize(int code)
{
    if (code != PaperA4)
        raiseError(error::InvalidPropertyValue);
    paperSize_ = code;
}

void Printer::printSheet(const QString& name, QSizeF sizeTwips, const SheetPainter& paint)
{
    // setTarget may have left none.
    if (!target_)
        raiseError(PrinterError);
    const auto orientation = orientation_ == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // Holds a value only when the sheet went into a file; a throw adds nothing to the list.
    if (std::optional<SavedPdf> saved = target_->print(SheetJob{name, orientation, sizeTwips, paint}))
        savedPdfs_ << *saved;
}

} // namespace platform::print
