#pragma once
// Where a print job goes. A target prints one sheet per job on A4 and raises error 482 when the
// printer or the file fails, leaving nothing half printed behind it; an error of the sheet's own
// painting passes through as it is.
#include "platform/errors.h"

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;

namespace platform::print {

inline constexpr int PrinterError = error::Printer;

// Draws a sheet: the painter's units are twips of the sheet, (0, 0) its top left corner.
using SheetPainter = std::function<void(QPainter& painter)>;

struct SheetJob {
    QString name; // says what the sheet is; a PDF target names its file by it
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF sizeTwips;
    SheetPainter paint;
};

class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // The PDF file written in place of a missing printer, so that the user can be told where the
    // sheet is; empty when the sheet went where the user sent it.
    virtual QString print(const SheetJob& job) = 0;
};

} // namespace platform::print
