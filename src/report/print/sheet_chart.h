#pragma once
// A printed sheet's chart and row swatches.
#include "platform/ui/picture_box.h"
#include "report/print/sheet_inputs.h"
#include "report/print/sheet_table.h"
#include "services/program_basics.h"

namespace report::print {

// Row 0 lists curve `firstRowCurve` (1 when the combined record
// gave way); unlisted curves get no swatches. The drawing is the
// picture's background. A chart error shows the chart's own box,
// a curve's error the program's; what was drawn stays.
void drawSheetChart(services::ProgramBasics& basics, const SheetInputs& inputs, platform::ui::PictureBox& picture,
                    const SheetTable& table, int firstRowCurve);

} // namespace report::print
