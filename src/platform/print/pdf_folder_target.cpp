#include "platform/print/pdf_folder_target.h"

#include "platform/errors.h"
#include "platform/print/move_without_replacing.h"
#include "platform/print/pdf_file_name.h"
#include "platform/print/sheet_pdf.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace platform::print {

namespace {

constexpr int Resolution = 1200;
// More copies in one second: something is wrong.
constexpr int MostCopies = 1000;

// QPainter::end hides write errors: ask the file.
bool writePdf(QFileDevice& file, const SheetJob& job, const QMarginsF& margins)
{
    return writeSheetPdf(file, job, margins, Resolution) && file.flush() && file.error() == QFileDevice::NoError;
}

// As any new document: 0666 less the umask.
QFileDevice::Permissions documentPermissions()
{
    unsigned mask = 022;
    QFile status(QStringLiteral("/proc/self/status")); // umask() can only be read by setting it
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

// "-2", "-3"... while taken; empty on failure.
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
    // Hidden while written; removed unless moved.
    QTemporaryFile file(folder_ + QStringLiteral("/.printing-XXXXXX.pdf"));
    if (!file.open())
        raiseError(PrinterError);
    // Qt names it only when asked; unnamed, it
    // vanishes on closing.
    const QString written = file.fileName();
    // Temporaries are private; sheets are documents.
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
