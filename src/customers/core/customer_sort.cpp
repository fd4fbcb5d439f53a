/*
 * Compares two texts for the customer list and finds the sort option that belongs to a column.
 */
#include "customers/core/customer_sort.h"

namespace customers {

int compareListTexts(const QString& a, const QString& b, int direction)
{
    const int order = QString::compare(a, b, Qt::CaseInsensitive);
    // Equal texts stay 0 in both directions; a direction other than 1 sorts ascending.
    const int sign = order < 0 ? -1 : (order > 0 ? 1 : 0);
    return direction == 1 ? -sign : sign;
}

std::optional<int> sortOptionOf(int column)
{
    // Column 4 gives option 3; column 3 gives nothing.
    for (int option = 0; option < int(SortOptionColumns.size()); ++option)
        if (SortOptionColumns[option] == column)
            return option;
    return std::nullopt;
}

} // namespace customers
