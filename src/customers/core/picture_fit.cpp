/*
 * Scales a size down by the tighter of its two ratios.
 */
#include "customers/core/picture_fit.h"

#include <algorithm>

namespace customers {

QSize fittedSize(QSize natural, QSize box)
{
    // Also keeps a zero box side from being divided by.
    if (natural.isEmpty() || box.isEmpty())
        return natural;
    const double rw = double(natural.width()) / box.width();
    const double rh = double(natural.height()) / box.height();
    // 400x300 in 200x200 has ratios 2 and 1.5, so it becomes 200x150; the floor of 1 prevents
    // enlarging.
    const double factor = std::max(1.0, rw > rh ? rw : rh);
    return {int(natural.width() / factor), int(natural.height() / factor)};
}

} // namespace customers
