#pragma once
// Standard error box plus the chart's closing text.
#include "platform/errors.h"

#include <QString>

namespace services {
class ProgramBasics;
}

namespace plot {

void showChartError(services::ProgramBasics& program, const QString& procedure, const platform::RuntimeError& error);

// On error shows the box; the drawing stays.
template <class Body>
void guardedChart(services::ProgramBasics& program, const QString& procedure, Body&& body)
{
    try {
        body();
    } catch (const platform::RuntimeError& error) {
        showChartError(program, procedure, error);
    }
}

} // namespace plot
