#pragma once
// The chart of a printed sheet: the report's chart of the marked records drawn into the sheet's
// PicWave, each curve also colouring the swatch pair beside its table row.
#include "platform/ui/picture_box.h"
#include "report/print/sheet_inputs.h"
#include "report/print/sheet_table.h"
#include "services/program_basics.h"

namespace report::print {

// Draws the chart of `inputs`' marked records, table row 0 listing curve `firstRowCurve` (1 when
// the combined record gave way); a curve the table does not list is drawn without swatches. The
// drawing becomes the picture's background, as a sheet keeps its chart. A chart error shows the
// chart's own box, a curve's error the program's; what was drawn stays.
void drawSheetChart(services::ProgramBasics& basics, const SheetInputs& inputs, platform::ui::PictureBox& picture,
                    const SheetTable& table, int firstRowCurve);

} // namespace report::print
