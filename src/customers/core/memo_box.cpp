/*
 * Cuts a long memo for its text box and, on the way back, keeps the user from losing the part the
 * box never showed.
 */
#include "customers/core/memo_box.h"

#include "customers/core/customer_formats.h"

namespace customers {

bool memoIsCut(const QString& memo) { return memo.size() > MemoBoxLimit; }

QString memoShown(const QString& memo)
{
    if (!memoIsCut(memo))
        return memo;
    // Never half a surrogate pair.
    const bool splitsPair = memo[MemoBoxLimit - 1].isHighSurrogate();
    return memo.left(splitsPair ? MemoBoxLimit - 1 : MemoBoxLimit);
}

QString memoFromBox(const QString& boxText, const QString& stored)
{
    // Compared with the shown part, not the whole: an untouched cut memo would otherwise come back
    // without its tail.
    return formats::textLines(boxText) == formats::textLines(memoShown(stored)) ? stored : boxText;
}

} // namespace customers
