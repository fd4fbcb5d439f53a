/*
 * Works out what a box keeps of a user's edit by comparing the text before and after it. What lies
 * between the common start and end counts as arrived: its characters become their twins, and those
 * refused or not in code page 932 are dropped and noted. TypingRules::judge runs this against
 * `accepted`, then applies the length limit. It changes no rules, so `accepted` must be kept up to
 * date by the caller.
 */
#include "platform/ui/typed_edit.h"

#include "platform/files/cp932.h"

#include <algorithm>

namespace platform::ui {

namespace {

qsizetype widthAt(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

// U+2212 is U+FF0D by now (932 holds one for both).
QChar typedTwin(QChar c, bool halfWidthNumbers)
{
    const QChar twin = files::cp932Twin(c);
    if (!halfWidthNumbers)
        return twin;
    const char16_t code = twin.unicode();
    // U+FF13 is 3 past U+FF10, so it gives u'0' + 3, an ASCII "3".
    if (code >= u'\uFF10' && code <= u'\uFF19')
        return QChar(u'0' + (code - u'\uFF10'));
    switch (code) {
    case u'\uFF0E': return u'.';
    case u'\uFF0D': return u'-';
    case u'\uFF0B': return u'+';
    default: return twin;
    }
}

} // namespace

void noteOnce(QString& list, QStringView characters)
{
    for (qsizetype i = 0; i < characters.size();) {
        const QStringView character = characters.sliced(i, widthAt(characters, i));
        if (!list.contains(character))
            list += character;
        i += character.size();
    }
}

TypedEdit fitTypedEdit(const QString& before, const QString& after, int cursor, QStringView refusedHere,
                       bool halfWidthNumbers)
{
    // Between what the edit left at either end.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype from = 0;
    while (from < shorter && before[from] == after[from])
        ++from;
    qsizetype tail = 0;
    // The bound keeps the two ends from overlapping: "aa" edited to "aaa" gives from 2 and tail 0,
    // so one "a" arrived.
    while (tail < shorter - from && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    // Never half a surrogate pair.
    if (from > 0 && after[from - 1].isHighSurrogate())
        --from;
    if (tail > 0 && after[after.size() - tail].isLowSurrogate())
        --tail;
    const qsizetype end = after.size() - tail;

    TypedEdit fit;
    fit.from = int(from);
    fit.arrivedLength = int(end - from);
    fit.cursor = cursor;
    const QStringView arrived = QStringView(after).sliced(from, end - from);
    QString twins = arrived.toString();
    for (QChar& c : twins)
        c = typedTwin(c, halfWidthNumbers);
    const bool anyRefused = std::any_of(arrived.begin(), arrived.end(), [&](QChar c) { return refusedHere.contains(c); });
    if (!anyRefused && files::fitsCp932(twins)) {
        fit.kept = twins;
    } else {
        for (qsizetype i = 0; i < arrived.size();) {
            const qsizetype width = widthAt(arrived, i);
            const QStringView character = arrived.sliced(i, width);
            // Twins were swapped unit for unit, so the same offset and width cut the same
            // character from both.
            const QStringView twin = QStringView(twins).sliced(i, width);
            QString* takenOut = nullptr;
            if (refusedHere.contains(character))
                takenOut = &fit.refused;
            else if (twin[0].isSurrogate() || !files::fitsCp932(twin)) // it holds nothing beyond 16 bits
                takenOut = &fit.unstorable;
            if (!takenOut) {
                fit.kept += twin;
            } else {
                noteOnce(*takenOut, character);
                // Moves the cursor back only past dropped units before it: with from 2, i 1 and
                // width 1, a cursor at 4 moves by 1, one at 3 stays.
                fit.cursor -= int(std::clamp<qsizetype>(cursor - (from + i), 0, width));
            }
            i += width;
        }
    }
    fit.changed = fit.kept != arrived;
    fit.text = fit.changed ? after.left(from) + fit.kept + after.mid(end) : after;
    return fit;
}

std::optional<TypedEdit> TypingRules::judge(const QString& after, int cursor) const
{
    TypedEdit fit = fitTypedEdit(accepted, after, cursor, refusedHere, halfWidthNumbers);
    // Text over the limit passes if it did not grow, so a long stored text can still be shortened:
    // limit 5 and 8 accepted lets 7 through, but not 9.
    if (maxLength > 0 && fit.text.size() > maxLength && fit.text.size() > accepted.size())
        return std::nullopt;
    return fit;
}

} // namespace platform::ui
