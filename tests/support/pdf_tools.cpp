/*
 * Runs a poppler tool for each question about a PDF and parses what it prints on standard output.
 * run() starts the tool and waits; the functions above it in the call chain turn the output into
 * text, counts, sizes, words or an image. pdfDrawing() alone needs no tool: it scans the file's
 * bytes for streams and inflates them itself.
 */
#include "support/pdf_tools.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <QRegularExpression>

namespace {

// Returns the output even when the tool failed or never started; a caller that must tell failure
// from an empty answer passes `ok`.
QByteArray run(const QString& program, const QStringList& arguments, bool* ok = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok)
        *ok = finished;
    return process.readAllStandardOutput();
}

} // namespace

QString pdfText(const QString& file, const QStringList& options)
{
    // The "-" sends the text to standard output instead of a file beside the PDF.
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), options + QStringList{file, QStringLiteral("-")}));
}

int pdfImageCount(const QString& file)
{
    bool ok = false;
    // Three pictures print five lines, giving 3; none print the headings alone, giving 0.
    const QStringList lines = QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}, &ok)).split(u'\n', Qt::SkipEmptyParts);
    // Two heading lines, then one line per picture.
    return ok ? int(lines.size()) - 2 : -1;
}

QSizeF pdfPageSize(const QString& file)
{
    static const QRegularExpression pageSize(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"));
    const QRegularExpressionMatch match = pageSize.match(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {file})));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QImage pdfPageImage(const QString& file, int dotsPerInch)
{
    bool ok = false;
    // Without an output name pdftoppm writes the picture to standard output.
    const QByteArray image = run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-singlefile"), file}, &ok);
    return ok ? QImage::fromData(image, "PGM") : QImage();
}

std::vector<PdfWord> pdfWords(const QString& file)
{
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(pdfText(file, {QStringLiteral("-bbox")})))
        words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    return words;
}

QByteArray pdfDrawing(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = in.readAll();
    QByteArray drawing;
    for (qsizetype at = pdf.indexOf("stream"); at >= 0; at = pdf.indexOf("stream", at + 1)) {
        // "endstream" contains the keyword too, three bytes in; only an opening "stream" counts.
        if (at >= 3 && pdf.mid(at - 3, 3) == "end")
            continue;
        // The stream's dictionary lies between its object's " obj" and the keyword, and names the
        // filter.
        const qsizetype object = pdf.lastIndexOf(" obj", at);
        if (!pdf.mid(object, at - object).contains("/FlateDecode"))
            continue; // a JPEG picture
        qsizetype start = at + 6;
        // The line end after the keyword, CRLF or LF, is not part of the data.
        start += pdf.mid(start, 2) == "\r\n" ? 2 : pdf.mid(start, 1) == "\n" ? 1 : 0;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        // qUncompress wants a size hint first; it grows past it.
        QByteArray packed(4, '\0');
        qToBigEndian<quint32>(1u << 16, packed.data());
        packed += pdf.mid(start, end - start);
        drawing += qUncompress(packed);
        // The search goes on behind the data, so packed bytes that happen to spell "stream" are
        // not taken for one.
        at = end;
    }
    return drawing;
}
