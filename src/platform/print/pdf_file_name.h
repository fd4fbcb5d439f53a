#pragma once
// The name a printed sheet's PDF file gets: the sheet's name and the time of the print.
#include <QDateTime>
#include <QString>

namespace platform::print {

// "<sheet>_<yyyyMMdd-HHmmss>.pdf", with "-<number>" before ".pdf" from the second copy on.
// Characters a file name cannot hold on any common disk, and leading dots, become '_'.
QString pdfFileName(const QString& sheetName, const QDateTime& time, int number = 1);

} // namespace platform::print
