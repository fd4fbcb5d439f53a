#include "platform/print/system_target.h"

#include "platform/errors.h"
#include "platform/print/pdf_folder_target.h"
#include "platform/print/sheet_fit.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform::print {

namespace {

constexpr int PrinterResolution = 300;

void printOn(const QPrinterInfo& device, const SheetJob& job)
{
    QPrinter printer(device, QPrinter::HighResolution);
    printer.setResolution(PrinterResolution);
    printer.setFullPage(false);
    printer.setDocName(job.name);
    if (!printer.setPageSize(QPageSize(QPageSize::A4)) || !printer.setPageOrientation(job.orientation))
        raiseError(PrinterError);
    QPainter painter;
    if (!painter.begin(&printer))
        raiseError(PrinterError);
    // fullPage off: origin at the printable corner.
    const QRectF printable(QPointF(), printer.pageRect(QPrinter::DevicePixel).size());
    painter.setTransform(sheetToDevice(printable, printer.resolution(), job.sizeTwips));
    try {
        job.paint(painter);
    } catch (...) {
        // Ending the painter would send it half done.
        printer.abort();
        throw;
    }
    // Sent on end(); Qt misses the system refusing.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        raiseError(PrinterError);
}

class SystemPrintTarget : public PrintTarget {
public:
    SystemPrintTarget(std::function<QString()> documentsFolder, std::function<QDateTime()> now)
        : documentsFolder_(std::move(documentsFolder)), now_(std::move(now))
    {
    }

    QString print(const SheetJob& job) override
    {
        const QPrinterInfo device = QPrinterInfo::defaultPrinter();
        if (device.isNull())
            return PdfFolderTarget(documentsFolder_(), DefaultPdfMarginsMillimetres, now_).write(job);
        printOn(device, job);
        return {};
    }

private:
    std::function<QString()> documentsFolder_;
    std::function<QDateTime()> now_;
};

} // namespace

std::unique_ptr<PrintTarget> systemPrintTarget(std::function<QString()> documentsFolder, std::function<QDateTime()> now)
{
    return std::make_unique<SystemPrintTarget>(std::move(documentsFolder), std::move(now));
}

} // namespace platform::print
