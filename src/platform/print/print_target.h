#pragma once
// Where a print job goes: one A4 sheet per job.
#include "platform/errors.h"

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;

namespace platform::print {

inline constexpr int PrinterError = error::Printer;

// In sheet twips, (0, 0) top left.
using SheetPainter = std::function<void(QPainter& painter)>;

struct SheetJob {
    QString name; // a PDF target names its file by it
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF sizeTwips;
    SheetPainter paint;
};

// Failures raise 482, leaving nothing half done;
// the sheet's own errors pass through.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // The PDF written for want of a printer, or "".
    virtual QString print(const SheetJob& job) = 0;
};

} // namespace platform::print
