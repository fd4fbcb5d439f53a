/*
 * Draws the chart in two steps that share the lists curves_ and elements_. drawFrame reads the
 * listed records into them and draws the frame; drawCurve then draws one stored curve by its
 * number, without reading the record again. drawFrame must therefore run first.
 */
#include "report/marked_chart.h"

#include "platform/errors.h"
#include "plot/report_chart.h"
#include "text/core/text_numbers.h"

namespace report {

void MarkedChart::drawFrame(platform::draw::Drawing& picture, const std::vector<int>& listed)
{
    const history::MeasSet& set = sources_.set;
    if (set.MeasCount <= 0)
        return;
    curves_.clear();
    elements_.clear();
    for (int element : listed) {
        curves_.push_back(plot::chartCurve(history::RecordView(set, -1, element), plot::CurrentClip::None));
        elements_.push_back(element);
    }
    plot::PlotState& look = sources_.plot;
    plot::drawReportFrame(picture, look.MeasScale, look.frame, curves_, sources_.view.pvCurves,
                          sources_.basics.langText(texts::ChartTitle));
}

void MarkedChart::drawCurve(platform::draw::Drawing& picture, int recordIndex, int curveNo)
{
    const auto curve = std::size_t(curveNo);
    // The range is tested before elements_ is read. After a frame of records 0, 3 and 5, curve 1
    // is accepted for record 3 only.
    if (curveNo < 0 || curve >= curves_.size() || elements_[curve] != recordIndex)
        platform::raiseError(platform::error::Subscript);
    const plot::PlotState& look = sources_.plot;
    plot::drawReportCurve(picture, look.MeasScale, look.frame, curves_[curve], look.WaveColor, curveNo,
                          sources_.view.pvCurves);
}

} // namespace report
