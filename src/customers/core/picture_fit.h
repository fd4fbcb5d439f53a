#pragma once
// A picture shown in a box: reduced to fit with its proportions kept, never enlarged.
#include <QSize>

namespace customers {

// The shown size, in the units of the arguments.
QSize fittedSize(QSize natural, QSize box);

} // namespace customers
