/*
 * Accepts a name only if, joined to a folder path, it stays directly inside that folder.
 */
#include "customers/core/customer_names.h"

#include <QString>

namespace customers {

bool isDirectChildName(QStringView name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\')
        && !name.contains(QChar(0));
}

} // namespace customers
