#include "platform/print/pdf_file_name.h"

namespace platform::print {

namespace {

// Windows may read it: no reserved characters.
bool unsafeInFileName(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"\\/:*?\"<>|").contains(c);
}

} // namespace

QString pdfFileName(const QString& sheetName, const QDateTime& time, int number)
{
    QString name = sheetName;
    for (QChar& c : name)
        if (unsafeInFileName(c))
            c = u'_';
    // A leading dot would hide the file.
    for (qsizetype i = 0; i < name.size() && name[i] == u'.'; ++i)
        name[i] = u'_';
    name += u'_' + time.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (number > 1)
        name += u'-' + QString::number(number);
    return name + QStringLiteral(".pdf");
}

} // namespace platform::print
