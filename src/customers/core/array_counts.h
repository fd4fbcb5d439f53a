#pragma once
// Whether the Pm and counts of a module row read as the numbers they show. The totals and the
// corrections read them with the leading-number parse, which takes "1O" (a letter O, drawn like
// a zero) as 1 where 10 was meant.
#include <QStringView>

namespace customers {

// One number by the leading-number rules ("2.5", "-1", "1e1", " 1 0" as 10), or empty or blank
// (read as 0). "1O", "10a" and "abc" are none.
bool readsAsNumber(QStringView text);

bool rowReadsAsNumbers(QStringView pm, QStringView series, QStringView parallel);

} // namespace customers
