/*
 * Builds a measurement's file name from its record, and checks raw date bytes with the same cut,
 * so that a date accepted by makesNameHead gives the six characters the folder glob expects first.
 */
#include "instrument/core/meas_file_name.h"

namespace instrument {

namespace {

constexpr qsizetype DatePartLength = 6; // "YYMMDD"

} // namespace

QString slCoCut(QStringView text)
{
    QString cut;
    cut.reserve(text.size());
    for (QChar c : text)
        if (c != u'/' && c != u':')
            cut += c;
    return cut;
}

QString RowFileName(const MeasRecord& record)
{
    // "24/05/17", "10:20:30" and "0001-01-01" give 240517_102030_0001-01-01.csv; the number is
    // used uncut.
    return slCoCut(record[MeasRecord::Date]) + u'_' + slCoCut(record[MeasRecord::Time]) + u'_'
        + record[MeasRecord::Code] + QStringLiteral(".csv");
}

bool isNameSafe(std::string_view bytes, bool separators)
{
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7e)
            return false;
        switch (c) {
        case '/':
        case ':':
            if (!separators)
                return false;
            break;
        case '\\':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
            return false;
        default:
            break;
        }
    }
    return true;
}

bool makesNameHead(std::string_view date)
{
    if (!isNameSafe(date, true))
        return false;
    // isNameSafe has passed ASCII only, so Latin-1 decoding keeps each byte as one character.
    const QString head = slCoCut(QString::fromLatin1(date.data(), qsizetype(date.size())));
    return head.size() == DatePartLength && !head.startsWith(u'.');
}

} // namespace instrument
