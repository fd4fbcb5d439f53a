#include "platform/print/pdf_folder_target.h"

#include "platform/errors.h"
#include "platform/print/move_without_replacing.h"
#include "platform/print/pdf_file_name.h"
#include "platform/print/sheet_fit.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

namespace platform::print {

namespace {

constexpr int Resolution = 1200;
// Far more copies of one sheet in one second than anyone prints: past it, something is wrong.
constexpr int MostCopies = 1000;

// The PDF, whole, into `file`; false when any step fails. QPainter::end reports no write
// errors, so the file is asked for them.
bool writePdf(QFileDevice& file, const SheetJob& job, const QMarginsF& margins)
{
    QPdfWriter writer(&file);
    writer.setResolution(Resolution);
    writer.setTitle(job.name);
    if (!writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), job.orientation, margins, QPageLayout::Millimeter)))
        return false;
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The painter's origin is the corner of the margins.
    const QRectF printable(QPointF(), writer.pageLayout().paintRect(QPageLayout::Inch).size() * Resolution);
    painter.setTransform(sheetToDevice(printable, Resolution, job.sizeTwips));
    job.paint(painter);
    return painter.end() && file.flush() && file.error() == QFileDevice::NoError;
}

// What a new document of the user gets: reading and writing as the user's umask allows.
QFileDevice::Permissions documentPermissions()
{
    unsigned mask = 022;
    QFile status(QStringLiteral("/proc/self/status")); // read, where umask() would have to change it
    if (status.open(QIODevice::ReadOnly))
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
            if (line.startsWith("Umask:"))
                mask = line.mid(6).trimmed().toUInt(nullptr, 8);
    const unsigned mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    const std::pair<unsigned, QFileDevice::Permissions> bits[] = {
        {0400, QFileDevice::ReadOwner | QFileDevice::ReadUser}, {0200, QFileDevice::WriteOwner | QFileDevice::WriteUser},
        {040, QFileDevice::ReadGroup},  {020, QFileDevice::WriteGroup},
        {04, QFileDevice::ReadOther},   {02, QFileDevice::WriteOther}};
    for (const auto& [bit, permission] : bits)
        if (mode & bit)
            permissions |= permission;
    return permissions;
}

// The first free name of "<sheet>_<time>.pdf", "-2", "-3", ...; the move itself decides what is
// free. Empty when the move fails.
QString moveToFreeName(const QString& from, const QString& folder, const QString& sheetName, const QDateTime& time)
{
    for (int number = 1; number <= MostCopies; ++number) {
        const QString to = folder + u'/' + pdfFileName(sheetName, time, number);
        switch (moveWithoutReplacing(from, to)) {
        case MoveResult::Moved: return to;
        case MoveResult::NameTaken: continue;
        case MoveResult::Failed: return {};
        }
    }
    return {};
}

} // namespace

PdfFolderTarget::PdfFolderTarget(QString folder, QMarginsF marginsMillimetres, std::function<QDateTime()> now)
    : folder_(std::move(folder)), margins_(marginsMillimetres), now_(std::move(now))
{
}

QString PdfFolderTarget::write(const SheetJob& job)
{
    const QDateTime time = now_();
    if (!QDir().mkpath(folder_))
        raiseError(PrinterError);
    // Hidden while it is written; removed on every way out but the move.
    QTemporaryFile file(folder_ + QStringLiteral("/.printing-XXXXXX.pdf"));
    if (!file.open())
        raiseError(PrinterError);
    // Qt keeps a temporary file nameless until its name is asked for, and a nameless one
    // vanishes on closing: name it now, while it is open.
    const QString written = file.fileName();
    // A temporary file is private to its owner; the printed sheet is a document like any other.
    file.setPermissions(documentPermissions());
    if (!writePdf(file, job, margins_))
        raiseError(PrinterError);
    file.close();
    const QString named = file.error() == QFileDevice::NoError ? moveToFreeName(written, folder_, job.name, time) : QString();
    if (named.isEmpty())
        raiseError(PrinterError);
    file.setAutoRemove(false);
    return QFileInfo(named).absoluteFilePath();
}

} // namespace platform::print
