#pragma once
// Printing into PDF files in a folder, one file per job, named by sheet and time; what the
// program prints on when the desktop has no printer, and what tests print on.
#include "platform/print/print_target.h"

#include <QDateTime>
#include <QMarginsF>
#include <functional>

namespace platform::print {

// A real printer's unprintable border, so that such a PDF printed later loses nothing.
inline constexpr QMarginsF DefaultPdfMarginsMillimetres{6.35, 6.35, 6.35, 6.35};

class PdfFolderTarget : public PrintTarget {
public:
    PdfFolderTarget(QString folder, QMarginsF marginsMillimetres, std::function<QDateTime()> now);

    // Makes the folder when missing; never replaces a file; on failure leaves no file behind.
    // Gives the file written.
    QString write(const SheetJob& job);
    // As the program's printer itself the folder is where the user sent the sheets: nothing to
    // tell them.
    QString print(const SheetJob& job) override
    {
        write(job);
        return {};
    }

private:
    QString folder_;
    QMarginsF margins_;
    std::function<QDateTime()> now_;
};

} // namespace platform::print
