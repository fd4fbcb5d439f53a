// Charting 800 measurements of 2,049 points and the first
// paint, against bare polylines on an image; a repaint
// with nothing changed against a pixmap blit.
#include "bench_curves.h"
#include "bench_program.h"
#include "bench_report.h"
#include "history/ui/data_view_page.h"
#include "platform/draw/drawing.h"
#include "plot/chart_curves.h"
#include "platform/ui/colour.h"
#include "shell/ui/main_window.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Drives the real data view page through clearing and showing its curves, and times that against
// bench::plainChart drawing the same measurements on an image of the same size. A second pair of
// timings compares repainting the unchanged chart with copying a pixmap. Between timings, the
// picture's replay count, the PaintCounter and the recorded drawing commands prove that the
// expected work took place; otherwise main prints the reason and returns 1.
const int Measurements = bench::sized(800, 20);
constexpr int PaintsPerRound = 20; // one repaint is too short to time alone
const int ChartRounds = bench::sized(3, 1);
const int RepaintRounds = bench::sized(5, 1);

using instrument::MeasRecord;

// The measurement pages' colours.
QPen pagePen(std::size_t, bool pvCurve)
{
    return QPen(platform::ui::toQColor(pvCurve ? plot::PageCurveColours.pv : plot::PageCurveColours.iv), bench::CurvePen);
}

} // namespace

int main(int argc, char** argv)
{
    bench::BenchProgram bench(argc, argv);
    Program& program = bench.program;
    history::DataViewPage& page = bench::showDataViewPage(program);

    history::MeasSet& set = program.history;
    // The curves are put straight into the program's history, with no files read, so the timing
    // covers charting alone.
    bench::markAllCurves(set, Measurements);
    page.ChkPV_VIEW.setValue(platform::ui::CheckBox::Checked);

    platform::ui::PictureBox& picture = page.Pic[2];
    QWidget* canvas = picture.widget();
    bench::PaintCounter counter;
    canvas->installEventFilter(&counter);
    // Qt ignores repaint() on a widget that is not visible, so the paint counts below would make
    // no sense.
    if (!canvas->isVisible()) {
        std::fprintf(stderr, "the chart is not on show\n");
        return 1;
    }

    // Counts are compared as differences, since showing the page may already have caused paints.
    const int replaysBefore = picture.drawingReplays();
    const int paintsBefore = counter.paints;
    // Cleared first: an identical redraw is not painted.
    const double chart = bench::bestSeconds(
        [&] {
            page.CmdDataView_Click(history::DataViewPage::ClearCurves);
            canvas->repaint();
            page.CmdDataView_Click(history::DataViewPage::ShowCurves);
            canvas->repaint();
        },
        ChartRounds);
    // Each round must paint twice, once cleared and once with curves, but replay the drawing only
    // once: three rounds give 3 replays and 6 paints. This also relies on bestSeconds running the
    // lambda exactly ChartRounds times.
    if (picture.drawingReplays() - replaysBefore != ChartRounds || counter.paints - paintsBefore != 2 * ChartRounds) {
        std::fprintf(stderr, "the chart was not painted anew each time\n");
        return 1;
    }
    int ivLines = 0, pvLines = 0, frameLines = 0;
    for (const platform::draw::Command& command : picture.drawing().commands())
        if (const auto* line = std::get_if<platform::draw::Polyline>(&command)) {
            // Curves are told from the frame by both width and colour; a polyline matching neither
            // curve counts as frame.
            if (line->width == bench::CurvePen && line->colour == plot::PageCurveColours.iv)
                ++ivLines;
            else if (line->width == bench::CurvePen && line->colour == plot::PageCurveColours.pv)
                ++pvLines;
            else
                ++frameLines;
        }
    // One I-V and one P-V line per measurement, plus at least one frame line, shows that no curve
    // was skipped to save time.
    if (ivLines != Measurements || pvLines != Measurements || frameLines == 0 || !bench.dialogs.unexpected().isEmpty()) {
        std::fprintf(stderr, "the chart drew %d I-V, %d P-V and %d frame lines\n", ivLines, pvLines, frameLines);
        return 1;
    }

    // The area inside the canvas's frame, so the plain chart covers the same pixels as the real
    // one.
    const QSize inside = canvas->contentsRect().size();
    QImage image(inside, QImage::Format_ARGB32_Premultiplied);
    const double plain = bench::bestSeconds([&] { bench::plainChart(set.measurements, image, Qt::transparent, pagePen); }, ChartRounds);

    const int replaysDrawn = picture.drawingReplays();
    const int paintsDrawn = counter.paints;
    const double repaint = bench::bestSeconds(
        [&] {
            for (int n = 0; n < PaintsPerRound; ++n)
                canvas->repaint();
        },
        RepaintRounds);
    // Five rounds of 20 must give 100 paints and no new replay; a replay would mean the curves
    // were drawn again instead of reused.
    if (picture.drawingReplays() != replaysDrawn || counter.paints - paintsDrawn != RepaintRounds * PaintsPerRound) {
        std::fprintf(stderr, "the repaint did not reuse the chart's image\n");
        return 1;
    }
    const QPixmap source = QPixmap::fromImage(image); // curves on transparency, as the chart's
    QPixmap target(canvas->size());
    const double blit = bench::bestSeconds(
        [&] {
            for (int n = 0; n < PaintsPerRound; ++n) {
                // A new painter for each copy, so that opening and closing it is part of the
                // blit's time.
                QPainter painter(&target);
                painter.drawPixmap(canvas->contentsRect().topLeft(), source);
            }
        },
        RepaintRounds);

    bench::report("chart_800x2049", chart, plain, 3.0);
    bench::report("chart_repaint", repaint, blit, 2.0);
    return 0;
}
