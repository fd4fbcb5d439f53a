#pragma once
// Where a print job goes: one A4 sheet per job.
#include "platform/errors.h"
#include "platform/files/file_fault.h"

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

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

// Why a sheet went into a PDF file, not to a printer.
enum class PdfReason { NoPrinter, PrintSystemUnreachable, PrintSystemSilent };

struct SavedPdf {
    QString file;
    PdfReason reason = PdfReason::NoPrinter;
    friend bool operator==(const SavedPdf&, const SavedPdf&) = default;
};

// The print system turned the job away.
class JobRefused : public RuntimeError {
public:
    JobRefused(QString printer, bool notAccepting, QString message);
    const QString& printer() const { return printer_; }
    bool notAccepting() const { return notAccepting_; }
    const QString& message() const { return message_; } // the print system's words; may be empty

private:
    QString printer_;
    bool notAccepting_;
    QString message_;
};

// The PDF could not be written: a file error naming the folder,
// or the file that stands where it or a parent should be.
class PdfNotSaved : public RuntimeError {
public:
    PdfNotSaved(const QString& path, const files::FileResult& cause);
    bool notAFolder() const { return notAFolder_; } // a file stands in the way

private:
    bool notAFolder_;
};

// Failures raise 482 or PdfNotSaved, leaving nothing half done;
// the sheet's own errors pass through.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // Nothing when the sheet went to a printer.
    virtual std::optional<SavedPdf> print(const SheetJob& job) = 0;
    // Around the sheets of one print; a sheet outside them is a
    // print of its own.
    virtual void beginPrint() {}
    virtual void endPrint() {}
};

} // namespace platform::print
