#include "report/marked_chart.h"

#include "history/data_view_page.h"
#include "platform/errors.h"
#include "plot/report_chart.h"
#include "program.h"
#include "report/report_sources.h"
#include "services/main_frame.h"
#include "text/text_numbers.h"

namespace report {

bool pvCurvesShown(Program& program)
{
    return program.windows.mainFrame().dataViewPage().ChkPV_VIEW.Value() == platform::ui::CheckBox::Checked;
}

void MarkedChart::drawFrame(platform::draw::Drawing& picture)
{
    const history::MeasSet& set = program_.history;
    if (set.MeasCount <= 0)
        return;
    curves_.clear();
    elements_.clear();
    for (int element : listedRecords(set)) {
        curves_.push_back(plot::chartCurve(history::RecordView(set, -1, element), plot::CurrentClip::None));
        elements_.push_back(element);
    }
    plot::drawReportFrame(picture, program_.plot.MeasScale, program_.plot.frame, curves_, pvCurvesShown(program_),
                          program_.langText(texts::ChartTitle));
}

void MarkedChart::drawCurve(platform::draw::Drawing& picture, int recordIndex, int curveNo)
{
    const auto curve = std::size_t(curveNo);
    if (curveNo < 0 || curve >= curves_.size() || elements_[curve] != recordIndex)
        platform::raiseError(platform::error::Subscript);
    plot::drawReportCurve(picture, program_.plot.MeasScale, program_.plot.frame, curves_[curve],
                          program_.plot.WaveColor, curveNo, pvCurvesShown(program_));
}

} // namespace report
