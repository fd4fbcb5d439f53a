#pragma once
// Pictures shrink to fit a box, proportions kept; never grow.
#include <QSize>

namespace customers {

// In the units of the arguments.
QSize fittedSize(QSize natural, QSize box);

} // namespace customers
