#pragma once
// A sheet as one PDF page.
#include "platform/print/print_target.h"

#include <QMarginsF>

class QIODevice;

namespace platform::print {

// A4 in the job's orientation, the sheet centred within the
// margins; false when the PDF could not be made.
bool writeSheetPdf(QIODevice& device, const SheetJob& job, const QMarginsF& marginsMillimetres, int dotsPerInch);
// The same in memory; 482 when it could not be made.
QByteArray sheetPdf(const SheetJob& job, const QMarginsF& marginsMillimetres, int dotsPerInch);

} // namespace platform::print
