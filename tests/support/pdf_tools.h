#pragma once
// Reading a PDF back as a person checking printed output would, with the poppler tools.
#include <QString>
#include <QStringList>

// The text pdftotext extracts, with `options` before the file (such as "-bbox").
QString pdfText(const QString& file, const QStringList& options = {});
// How many pictures the PDF holds (pdfimages -list); -1 when the tool fails.
int pdfImageCount(const QString& file);
