#pragma once
// Reading printed PDFs back with the poppler tools.
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

// `options` go before the file (such as "-bbox").
QString pdfText(const QString& file, const QStringList& options = {});
// Pictures listed by pdfimages; -1 on failure.
int pdfImageCount(const QString& file);
// First page in points (pdfinfo); empty on failure.
QSizeF pdfPageSize(const QString& file);
// First page in grey (pdftoppm); null on failure.
QImage pdfPageImage(const QString& file, int dotsPerInch);

// Deflated streams inflated: drawing operators and fonts.
QByteArray pdfDrawing(const QString& file);

struct PdfWord {
    QString text;
    QRectF points; // from the first page's top left corner
};
// In reading order.
std::vector<PdfWord> pdfWords(const QString& file);
