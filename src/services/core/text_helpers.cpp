/*
 * Checks, cleans and sorts text. The two character checks share anyCp932Code, which encodes the
 * text as CP932 and hands each one-byte or two-byte code to a test until one matches. RemoveNull
 * and TrimNull both cut at the first NUL. QuickSortStr checks the range before sortRange, which
 * relies on it.
 */
#include "services/core/text_helpers.h"

#include "platform/errors.h"
#include "platform/files/cp932.h"

#include <utility>

namespace services {

namespace {

// The gap from 0xA0 to 0xDF holds the single-byte half-width katakana.
bool isLeadByte(unsigned byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// `code`: a single byte, or lead * 256 + trail for a double byte.
template <class Matches>
bool anyCp932Code(QStringView text, Matches&& matches)
{
    const QByteArray bytes = platform::files::encodeCp932(text);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned lead = static_cast<unsigned char>(bytes[i]);
        // The trail byte is consumed here, so it is never tested as a character of its own. A lead
        // byte at the very end has no trail and counts as single.
        if (isLeadByte(lead) && i + 1 < bytes.size()) {
            const unsigned trail = static_cast<unsigned char>(bytes[++i]);
            if (matches(lead << 8 | trail, true))
                return true;
        } else if (matches(lead, false)) {
            return true;
        }
    }
    return false;
}

QStringView beforeNul(QStringView text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

void sortRange(QStringList& list, int first, int last)
{
    // Values below the pivot collect up to i, then the pivot goes between the two parts. For 2, 3,
    // 1 the pivot is 3; both others are smaller, i ends at 2, and the list becomes 1, 2, 3.
    while (first < last) {
        const int middle = first + (last - first) / 2;
        const QString pivot = list[middle];
        list[middle] = list[first];
        int i = first;
        for (int j = first + 1; j <= last; ++j) {
            if (list[j] < pivot)
                list.swapItemsAt(++i, j);
        }
        list[first] = list[i];
        list[i] = pivot;
        // Recurse on the smaller side: the depth stays logarithmic.
        if (i - first < last - i) {
            sortRange(list, first, i - 1);
            first = i + 1;
        } else {
            sortRange(list, i + 1, last);
            last = i - 1;
        }
    }
}

} // namespace

QString SlCoCut(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text)
        if (c != '/' && c != ':')
            result += c;
    return result;
}

// True means the name is acceptable, and that includes an empty name.
bool FileNameErrorCheck(QStringView name)
{
    constexpr QStringView forbidden = u"/><?:;\"\\*|";
    for (QChar c : name)
        if (forbidden.contains(c))
            return false;
    return true;
}

bool IsAllSingleByte(QStringView text)
{
    return !anyCp932Code(text, [](unsigned, bool doubleByte) { return doubleByte; });
}

bool HasDependentChar(QStringView text)
{
    // Half-width katakana count as dependent, and so do the listed double-byte ranges: the circled
    // digit one, 0x8740, falls into the first.
    return anyCp932Code(text, [](unsigned code, bool doubleByte) {
        if (!doubleByte)
            return code >= 0xA0;
        return (code >= 0x8540 && code <= 0x889E) || (code >= 0xEB40 && code <= 0xEFFC) || code >= 0xF040;
    });
}

QString RemoveNull(QStringView text)
{
    return beforeNul(text).toString();
}

QString TrimNull(QStringView text)
{
    // Cutting first lets the spaces just before the NUL be trimmed too.
    QStringView kept = beforeNul(text);
    while (kept.startsWith(' '))
        kept = kept.mid(1);
    while (kept.endsWith(' '))
        kept.chop(1);
    return kept.toString();
}

void QuickSortStr(QStringList& list, int first, int last)
{
    // Comes before the bounds check, so 0 and -1 for an empty list is no error.
    if (first >= last)
        return;
    if (first < 0 || last >= list.size())
        platform::raiseError(platform::error::Subscript);
    sortRange(list, first, last);
}

} // namespace services
