/*
 * Sets the note's visibility and, when the columns are off, blanks their three headers; switching
 * them on does not bring the header texts back.
 */
#include "report/judgement_columns.h"

#include "report/core/preview_columns.h"

namespace report {

void showJudgementColumns(platform::ui::Label& note, platform::ui::ControlArray<platform::ui::Label>& titles,
                          bool shown)
{
    note.setVisible(shown);
    if (!shown)
        for (ReportColumn judgement : {Rating, JudgePercent, Verdict})
            titles[tableTitle(judgement)].setCaption({});
}

} // namespace report
