/*
 * Shows a run-time error from chart drawing in the standard box, with no icon and with the chart's
 * closing text added.
 */
#include "plot/chart_error.h"

#include "platform/error_box.h"
#include "services/program_basics.h"
#include "text/core/text_numbers.h"

namespace plot {

void showChartError(services::ProgramBasics& program, const QString& procedure, const platform::RuntimeError& error)
{
    platform::showErrorBox(program.dialogs(), procedure, error, platform::dialogs::Icon::None,
                           program.langText(texts::ChartErrorTail));
}

} // namespace plot
