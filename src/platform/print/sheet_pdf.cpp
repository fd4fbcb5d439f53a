/*
 * Draws a sheet onto one A4 page through QPdfWriter, to a device or into memory, using the sheet
 * fit to place it within the margins.
 */
#include "platform/print/sheet_pdf.h"

#include "platform/print/sheet_fit.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace platform::print {

bool writeSheetPdf(QIODevice& device, const SheetJob& job, const QMarginsF& marginsMillimetres, int dotsPerInch)
{
    QPdfWriter writer(&device);
    writer.setResolution(dotsPerInch);
    writer.setTitle(job.name);
    // Set before painting begins, so that the first page already has this size.
    if (!writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), job.orientation, marginsMillimetres, QPageLayout::Millimeter)))
        return false;
    // Declared after the writer, so it is gone first even if paint throws.
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The origin is the margins' corner.
    const QRectF printable(QPointF(), writer.pageLayout().paintRect(QPageLayout::Inch).size() * dotsPerInch);
    painter.setTransform(sheetToDevice(printable, dotsPerInch, job.sizeTwips));
    job.paint(painter);
    // Ending finishes the document, so a failure here counts too.
    return painter.end();
}

QByteArray sheetPdf(const SheetJob& job, const QMarginsF& marginsMillimetres, int dotsPerInch)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly) || !writeSheetPdf(buffer, job, marginsMillimetres, dotsPerInch))
        raiseError(PrinterError);
    return pdf;
}

} // namespace platform::print
