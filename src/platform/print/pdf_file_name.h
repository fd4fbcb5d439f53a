#pragma once
// A printed sheet's PDF file name.
#include <QDateTime>
#include <QString>

namespace platform::print {

// "<sheet>_<yyyyMMdd-HHmmss>[-<n>].pdf", n from 2.
// Unsafe characters and leading dots become '_'.
QString pdfFileName(const QString& sheetName, const QDateTime& time, int number = 1);

} // namespace platform::print
