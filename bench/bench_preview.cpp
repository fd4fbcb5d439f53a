// Opening the report preview (20 curves of 2,049 points,
// four 640 x 480 pictures) to its first paint, against
// decoding the pictures and drawing bare polylines; one
// scroll step with its repaint against the drawing alone.
#include "bench_curves.h"
#include "bench_program.h"
#include "bench_report.h"
#include "history/ui/data_view_page.h"
#include "platform/draw/drawing.h"
#include "platform/ui/colour.h"
#include "plot/curve_colours.h"
#include "report/ui/frm_report.h"
#include "shell/ui/main_window.h"

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPolygonF>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

const int Measurements = bench::sized(20, 12); // above the table's 10 rows, so that it scrolls
constexpr int History = 3; // the chosen construction history's list index
constexpr QSize PictureSize(640, 480);
constexpr QSize ShownPictureSize(240, 180); // a 3600 x 2700 twip box
const int OpenRounds = bench::sized(4, 1);
const int ScrollRounds = bench::sized(5, 1);
constexpr int StepsPerRound = 4; // one step is short to time alone

using instrument::MeasRecord;

// The colours the curves get when none are stored.
QPen defaultPen(std::size_t measurement, bool)
{
    // Colours are counted from 1, so measurement 0 gets colour 1. The flag is ignored: both kinds
    // of curve get the same pen.
    return QPen(platform::ui::toQColor(plot::defaultCurveColour(int(measurement) + 1)), bench::CurvePen);
}

// Fine detail, so its JPEG is no trivial decode.
bool writeSitePicture(const QString& path, int n)
{
    // This format stores 32 bits per pixel, which is what lets a scan line be written as QRgb
    // values.
    QImage image(PictureSize, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Gives 0 to 22 and jumps between neighbours: for n = 0, pixel (0, 0) gets 0 and pixel
            // (1, 0) gets 7.
            const int grain = (x * 7919 + y * 104729 + n * 31) % 23;
            // The remainder keeps each channel within a byte, and 40 * n shifts the red so that
            // the pictures differ.
            line[x] = qRgb((x / 3 + grain + 40 * n) % 256, (y / 2 + 2 * grain) % 256, ((x ^ y) + grain) % 256);
        }
    }
    return image.save(path, "JPEG", 85);
}

// The pictures decoded at the size the preview shows them.
bool decodeShown(const std::vector<QString>& paths)
{
    bool all = true;
    for (const QString& path : paths) {
        QImageReader reader(path);
        // Set before the read, so the reader can scale while it decodes instead of building the
        // full picture first.
        reader.setScaledSize(ShownPictureSize);
        // The read stands before the &&, so one bad picture does not spare the work for the rest.
        all = !reader.read().isNull() && all;
    }
    return all;
}

// Distinct per curve, so the drawing tells them apart.
void setCurveColours(plot::WaveColorTable& colours)
{
    // The table has a slot 0 besides the curves' own, hence the <=. Red 200 marks I-V and blue 200
    // marks P-V, so no colour is in both lists, and the green tells the curves of one kind apart.
    for (int k = 0; k <= plot::CurveCount; ++k) {
        colours[plot::IvCurve][std::size_t(k)] = platform::ui::rgb(200, 10 * k, 0);
        colours[plot::PvCurve][std::size_t(k)] = platform::ui::rgb(0, 10 * k, 200);
    }
}

// The combo's own load of the history's folder is kept
// out of the way.
void chooseHistory(Program& program, history::DataViewPage& page, const std::vector<QString>& pictures)
{
    customers::WorkHistory& work = program.customers.WorkHistoryList[History];
    work.Title = QStringLiteral("Array renewal");
    work.Date = QStringLiteral("2025/06/30");
    for (std::size_t n = 0; n < pictures.size(); ++n)
        work.Picture[n] = pictures[n];
    bench::chooseListedHistory(page, History);
}

// `frame` takes every polyline that is neither kind of curve.
struct CurveLines {
    int iv = 0, pv = 0, frame = 0;
};

CurveLines countLines(const platform::draw::Drawing& drawing, const plot::WaveColorTable& colours)
{
    const auto& iv = colours[plot::IvCurve];
    const auto& pv = colours[plot::PvCurve];
    CurveLines lines;
    for (const platform::draw::Command& command : drawing.commands())
        if (const auto* line = std::get_if<platform::draw::Polyline>(&command)) {
            // Width and colour must both match, so a frame line that happens to share a curve's
            // colour is not counted as a curve.
            if (line->width == bench::CurvePen && std::find(iv.begin(), iv.end(), line->colour) != iv.end())
                ++lines.iv;
            else if (line->width == bench::CurvePen && std::find(pv.begin(), pv.end(), line->colour) != pv.end())
                ++lines.pv;
            else
                ++lines.frame;
        }
    return lines;
}

// Every curve, the pictures at their size, a painted chart.
bool previewComplete(report::FrmReport& preview, const plot::WaveColorTable& colours)
{
    const CurveLines lines = countLines(preview.PicWave.drawing(), colours);
    // The counts must match exactly: a curve drawn twice fails just as a missing one does.
    bool complete = lines.iv == Measurements && lines.pv == Measurements && lines.frame > 0;
    if (!complete)
        std::fprintf(stderr, "the chart drew %d I-V, %d P-V and %d frame lines\n", lines.iv, lines.pv, lines.frame);
    // The checks go on after a failure, so a single run prints everything that is wrong.
    for (int n = 0; n < report::SitePictures; ++n)
        if (preview.ImgPic[n].Picture().size() != ShownPictureSize) {
            std::fprintf(stderr, "site picture %d is not shown\n", n);
            complete = false;
        }
    // A drawing can be complete without having reached the screen, so at least one replay by the
    // widget is required.
    if (preview.PicWave.drawingReplays() < 1 || !preview.PicWave.widget()->isVisible()) {
        std::fprintf(stderr, "the chart was not painted\n");
        complete = false;
    }
    return complete;
}

} // namespace

int main(int argc, char** argv)
{
    // The object shares its name with the namespace. A name before :: is looked up among
    // namespaces and types only, so bench::report still works while bench.dir means this object.
    bench::BenchProgram bench(argc, argv);

    std::vector<QString> pictures;
    for (int n = 0; n < report::SitePictures; ++n) {
        pictures.push_back(bench.dir.filePath(QStringLiteral("site%1.jpg").arg(n + 1)));
        if (!writeSitePicture(pictures.back(), n)) {
            std::fprintf(stderr, "no JPEG writer\n");
            return 1;
        }
    }

    Program& program = bench.program;
    history::DataViewPage& page = bench::showDataViewPage(program);

    // Set before the preview opens, because previewComplete looks for these very colours in the
    // chart.
    setCurveColours(program.plot.WaveColor);
    chooseHistory(program, page, pictures);
    history::MeasSet& set = program.history;
    bench::markAllCurves(set, Measurements);
    // Without this tick the P-V count that previewComplete expects could not be met.
    page.ChkPV_VIEW.setValue(platform::ui::CheckBox::Checked);

    // Fresh each time; Back shows the main window again.
    const auto closePreview = [&] {
        // In the first round no preview is loaded and there is nothing to close.
        if (report::FrmReport* open = program.windows.FrmReport.loaded())
            open->CmdBack_Click();
        bench.app.processEvents(); // the unloaded window goes
    };
    const auto openPreview = [&] {
        page.CmdReportMake_Click();
        bench.app.processEvents();
        // repaint paints at once instead of queueing an event, so the first paint falls inside the
        // timed call.
        if (report::FrmReport* preview = program.windows.FrmReport.loaded())
            preview->PicWave.widget()->repaint();
    };
    double open = 1e300;
    for (int round = 0; round < OpenRounds; ++round) {
        // Closing comes at the start of a round, outside the timing. The last round's preview
        // therefore stays open for the scroll part below.
        closePreview();
        // One run per call, since a second would need the preview closed in between.
        open = std::min(open, bench::bestSeconds(openPreview, 1));
        report::FrmReport* preview = program.windows.FrmReport.loaded();
        // Every round is checked, and a dialog nobody expected also fails it.
        if (!preview || !previewComplete(*preview, program.plot.WaveColor) || !bench.dialogs.unexpected().isEmpty()) {
            std::fprintf(stderr, "the preview did not open complete\n");
            return 1;
        }
    }

    // The loop runs at least once and returns when no preview is loaded, so the pointer is not
    // null here.
    report::FrmReport& preview = *program.windows.FrmReport.loaded();
    QWidget* canvas = preview.PicWave.widget();
    const QSize chartSize = canvas->size();
    // As large as the canvas, so the baseline fills the same number of pixels as the preview's
    // chart.
    QImage image(chartSize, QImage::Format_ARGB32_Premultiplied);
    bool decoded = true;
    const double plainOpen = bench::bestSeconds(
        [&] {
            // decodeShown stands first, so it runs in each round even after a failure.
            decoded = decodeShown(pictures) && decoded;
            bench::plainChart(set.measurements, image, Qt::white, defaultPen);
        },
        OpenRounds);
    if (!decoded) {
        std::fprintf(stderr, "a site picture does not decode\n");
        return 1;
    }

    // The steps below switch between positions 0 and 1, so the bar needs a range of at least 1.
    if (!preview.VScroll1.Enabled() || preview.VScroll1.Max() < 1) {
        std::fprintf(stderr, "the preview does not scroll\n");
        return 1;
    }
    // Each step must redraw (a new revision) and paint.
    bench::PaintCounter counter;
    canvas->installEventFilter(&counter);
    // Counted as the steps run, over all rounds, so the check below does not depend on how often
    // the work is called.
    int steps = 0, redrawn = 0;
    const double scroll = bench::bestSeconds(
        [&] {
            for (int n = 0; n < StepsPerRound; ++n, ++steps) {
                // Taken before the scroll, as the comparison two lines on needs the old drawing's
                // revision.
                const std::uint64_t revision = preview.PicWave.drawing().revision();
                // Turns 0 into 1 and 1 into 0, so every step is a real change; setting the present
                // value again might redraw nothing. Four steps end where the round began.
                preview.VScroll1.setValue(1 - preview.VScroll1.Value());
                redrawn += preview.PicWave.drawing().revision() != revision ? 1 : 0;
                canvas->repaint();
                bench.app.processEvents();
            }
        },
        ScrollRounds);
    // Redraws must equal the steps, but paints may exceed them, since processEvents can deliver
    // further ones. The top row must have followed the bar, and the chart must still be whole.
    if (redrawn != steps || counter.paints < steps || preview.ReportTopRow != preview.VScroll1.Value() ||
        !previewComplete(preview, program.plot.WaveColor)) {
        std::fprintf(stderr, "of %d scroll steps, %d drew the chart anew and %d paints followed\n", steps, redrawn,
                     counter.paints);
        return 1;
    }
    const double plainScroll = bench::bestSeconds(
        [&] {
            // As many drawings as a scroll round has steps, so the two times can be compared
            // directly.
            for (int n = 0; n < StepsPerRound; ++n)
                bench::plainChart(set.measurements, image, Qt::white, defaultPen);
        },
        ScrollRounds);

    bench::report("preview_open", open, plainOpen, 3.0);
    bench::report("preview_scroll", scroll, plainScroll, 1.5);
    return 0;
}
