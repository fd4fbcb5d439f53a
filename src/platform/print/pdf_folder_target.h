#pragma once
// Printing to PDF files in a folder, one per job.
#include "platform/print/print_target.h"

#include <QDateTime>
#include <QMarginsF>
#include <functional>

namespace platform::print {

// A printer's unprintable border, for reprinting.
inline constexpr QMarginsF DefaultPdfMarginsMillimetres{6.35, 6.35, 6.35, 6.35};

class PdfFolderTarget : public PrintTarget {
public:
    PdfFolderTarget(QString folder, QMarginsF marginsMillimetres, std::function<QDateTime()> now);

    // Never replaces a file; none left on failure.
    QString write(const SheetJob& job);
    // The user chose the folder: nothing to tell.
    std::optional<SavedPdf> print(const SheetJob& job) override
    {
        write(job);
        return std::nullopt;
    }

private:
    QString folder_;
    QMarginsF margins_;
    std::function<QDateTime()> now_;
};

} // namespace platform::print
