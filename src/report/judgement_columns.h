#pragma once
// The judgement columns of a report's table shown or hidden, with the note that explains them.
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"

namespace report {

// Hidden columns lose their headers too; the cells are the rows' own.
void showJudgementColumns(platform::ui::Label& note, platform::ui::ControlArray<platform::ui::Label>& titles,
                          bool shown);

} // namespace report
