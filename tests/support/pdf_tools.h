#pragma once
// Reading a PDF back as a person checking printed output would, with the poppler tools.
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

// The text pdftotext extracts, with `options` before the file (such as "-bbox").
QString pdfText(const QString& file, const QStringList& options = {});
// How many pictures the PDF holds (pdfimages -list); -1 when the tool fails.
int pdfImageCount(const QString& file);
// The first page's size in points as pdfinfo reports it; empty when the tool fails.
QSizeF pdfPageSize(const QString& file);
// The first page rendered in grey at `dotsPerInch` (pdftoppm); null when the tool fails.
QImage pdfPageImage(const QString& file, int dotsPerInch);

// The PDF's deflated streams inflated and joined: the pages' drawing operators, readable, with
// the embedded fonts among them.
QByteArray pdfDrawing(const QString& file);

struct PdfWord {
    QString text;
    QRectF points; // from the first page's top left corner
};
// The words pdftotext finds on the pages, in reading order.
std::vector<PdfWord> pdfWords(const QString& file);
