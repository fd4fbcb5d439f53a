/*
 * Accepts a text if it is blank or parses as a number, and a module row only if its three texts
 * all do.
 */
#include "customers/core/array_counts.h"

#include "platform/numbers/number_text.h"

namespace customers {

bool readsAsNumber(QStringView text)
{
    return text.trimmed().isEmpty() || platform::numbers::parseNumber(text).has_value();
}

bool rowReadsAsNumbers(QStringView pm, QStringView series, QStringView parallel)
{
    return readsAsNumber(pm) && readsAsNumber(series) && readsAsNumber(parallel);
}

} // namespace customers
