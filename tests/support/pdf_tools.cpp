#include "support/pdf_tools.h"

#include <QProcess>

namespace {

QString run(const QString& program, const QStringList& arguments, bool* ok = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok)
        *ok = finished;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString pdfText(const QString& file, const QStringList& options)
{
    return run(QStringLiteral("pdftotext"), options + QStringList{file, QStringLiteral("-")});
}

int pdfImageCount(const QString& file)
{
    bool ok = false;
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}, &ok).split(u'\n', Qt::SkipEmptyParts);
    // Two heading lines, then one line per picture.
    return ok ? int(lines.size()) - 2 : -1;
}
