#pragma once
// The error box of the chart commands: the standard box with the chart's closing text after it.
#include "platform/errors.h"

#include <QString>

namespace services {
class ProgramBasics;
}

namespace plot {

void showChartError(services::ProgramBasics& program, const QString& procedure, const platform::RuntimeError& error);

// Runs `body`; a run-time error ends it with the box, leaving what was drawn on the picture.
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
