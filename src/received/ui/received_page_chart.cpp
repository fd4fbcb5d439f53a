// The received page's chart.
#include "received/ui/received_page.h"

#include "platform/draw/drawing.h"
#include "plot/chart_frame.h"
#include "plot/page_chart.h"
#include "program.h"
#include "text/core/text_numbers.h"

namespace received {

// Draws on the page's picture either the curves of all ticked records or the empty frame of the
// current one. Both start from a wiped picture with curvesShown_ cleared, and the flag is set
// again only after curves were drawn. The P-V box handler reads that flag and redraws through the
// same click method, so ticks and box state are read afresh each time.
void ReceivedPage::CmdDataView_Click(int index)
{
    platform::draw::Drawing& picture = Pic[Chart].drawing();
    const ReceivedSet& set = program_.received;
    const QString title = program_.langText(texts::ChartTitle);
    plot::guardedChart(program_, QStringLiteral("CmdDataView_Click"), [&] {
        if (index != ShowCurves && index != ClearCurves)
            return;
        picture.Cls();
        curvesShown_ = false;
        if (index == ShowCurves) {
            std::vector<plot::ChartCurve> curves;
            for (int record = 0; record < set.ForwardCount; ++record)
                if (set.ticked(record))
                    curves.push_back(plot::chartCurve(set.ForwardData[std::size_t(record)], plot::CurrentClip::MeasuredRange));
            if (curves.empty())
                return;
            plot::drawPageChart(picture, program_.plot.ForwardScale, program_.plot.frame, curves,
                                ChkPV_VIEW_FWD.Value() == platform::ui::CheckBox::Checked, title);
            curvesShown_ = true;
        } else {
            // A record gone from the list is none.
            if (set.ForwardCur < 0 || set.ForwardCur >= set.ForwardCount)
                return;
            plot::drawRecordFrame(picture, program_.plot.ForwardScale, program_.plot.frame,
                                  plot::chartCurve(set.ForwardData[std::size_t(set.ForwardCur)], plot::CurrentClip::None),
                                  title);
        }
    });
}

// The flag alone is not enough: ForwardListIni wipes the picture and leaves curvesShown_ as it
// was, so the drawing's command list is asked as well.
void ReceivedPage::ChkPV_VIEW_FWD_Click()
{
    // An empty chart or a lone frame has no P-V curves.
    if (curvesShown_ && !Pic[Chart].drawing().commands().empty())
        CmdDataView_Click(ShowCurves);
}

} // namespace received
