// The data-view chart of 800 measurements of 2,049 points with the P-V curves: charting them
// and the first paint, against reading the same point texts and drawing one polyline per curve
// on an image of the chart's size; and a repaint with nothing changed, against blitting a
// pixmap of the same size.
#include "bench_program.h"
#include "bench_report.h"
#include "history/data_view_page.h"
#include "platform/draw/drawing.h"
#include "plot/chart_curves.h"
#include "platform/ui/colour.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int Measurements = 800;
constexpr int Points = instrument::MeasRecord::MaxPoints;
constexpr int CurvePen = 2;
constexpr int PaintsPerRound = 20; // one repaint is too short to time alone

using instrument::MeasRecord;

// A string of about 400 V and 9 A, a little different each time, voltages ascending from 0 to Voc.
MeasRecord measurement(int n)
{
    using platform::numbers::fixed;
    const double isc = 8.6 + 0.6 * (n % 17) / 16.0;
    const double voc = 385.0 + 30.0 * (n % 23) / 22.0;
    const double thermal = voc / 22; // the knee's sharpness
    const double saturation = isc / std::expm1(voc / thermal);

    MeasRecord record;
    record[MeasRecord::Version] = QStringLiteral("99");
    record[MeasRecord::PointTotal] = QString::number(Points);
    record[MeasRecord::Code] = QStringLiteral("0001-01-%1").arg(n % 100, 2, 10, QLatin1Char('0'));
    record[MeasRecord::Date] = QStringLiteral("25/06/30");
    record[MeasRecord::Time] = QStringLiteral("%1:%2:%3")
                                   .arg(10 + n / 3600, 2, 10, QLatin1Char('0'))
                                   .arg(n / 60 % 60, 2, 10, QLatin1Char('0'))
                                   .arg(n % 60, 2, 10, QLatin1Char('0'));
    record[MeasRecord::TempSensor] = QStringLiteral("1");
    record[MeasRecord::CellTemp] = QStringLiteral("40");
    record[MeasRecord::IrrSensor] = QStringLiteral("1");
    record[MeasRecord::Irradiance] = QStringLiteral("850");
    record[MeasRecord::Voc] = fixed(voc, 1);
    record[MeasRecord::Isc] = fixed(isc, 3);
    record[MeasRecord::ModelCode] = QStringLiteral("0");
    record.reservePoints(Points);
    double pmax = 0, vpm = 0, ipm = 0;
    for (int k = 0; k < Points; ++k) {
        const double v = voc * k / (Points - 1);
        const double i = std::max(0.0, isc - saturation * std::expm1(v / thermal));
        record.setPoint(MeasRecord::RowVoltage, k, fixed(v, 1));
        record.setPoint(MeasRecord::RowCurrent, k, fixed(i, 3));
        if (v * i > pmax)
            pmax = v * i, vpm = v, ipm = i;
    }
    record[MeasRecord::Pmax] = fixed(pmax / 1000, 3);
    record[MeasRecord::Vpm] = fixed(vpm, 1);
    record[MeasRecord::Ipm] = fixed(ipm, 3);
    return record;
}

double pointNumber(const MeasRecord& record, int row, int k)
{
    char text[MeasRecord::InlinePointBytes];
    const int size = record.inlinePoint(row, k, text);
    if (size < 0)
        return platform::numbers::val(record.point(row, k));
    return platform::numbers::val(std::string_view(text, std::size_t(size)));
}

// Reads every point once, then draws each curve's I-V and P-V polylines scaled to `image`.
void plainChart(const std::vector<history::Measurement>& set, QImage& image)
{
    std::vector<std::vector<double>> voltage(set.size()), current(set.size());
    double vMax = 0, iMax = 0, pMax = 0;
    for (std::size_t m = 0; m < set.size(); ++m) {
        const MeasRecord& record = set[m].record;
        const int count = record.pointCount();
        voltage[m].resize(std::size_t(count));
        current[m].resize(std::size_t(count));
        for (int k = 0; k < count; ++k) {
            const double v = pointNumber(record, MeasRecord::RowVoltage, k);
            const double i = pointNumber(record, MeasRecord::RowCurrent, k);
            voltage[m][std::size_t(k)] = v;
            current[m][std::size_t(k)] = i;
            vMax = std::max(vMax, v);
            iMax = std::max(iMax, i);
            pMax = std::max(pMax, v * i);
        }
    }
    const double w = image.width() - 1, h = image.height() - 1;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QPen iv(platform::ui::toQColor(plot::PageCurveColours.iv), CurvePen);
    const QPen pv(platform::ui::toQColor(plot::PageCurveColours.pv), CurvePen);
    QPolygonF line;
    for (std::size_t m = 0; m < set.size(); ++m) {
        const std::vector<double>& v = voltage[m];
        const std::vector<double>& i = current[m];
        line.resize(qsizetype(v.size()));
        for (std::size_t k = 0; k < v.size(); ++k)
            line[qsizetype(k)] = QPointF(v[k] / vMax * w, h - i[k] / iMax * h);
        painter.setPen(iv);
        painter.drawPolyline(line);
        for (std::size_t k = 0; k < v.size(); ++k)
            line[qsizetype(k)] = QPointF(v[k] / vMax * w, h - v[k] * i[k] / pMax * h);
        painter.setPen(pv);
        painter.drawPolyline(line);
    }
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    bench::BenchProgram bench(dir.path());
    Program& program = bench.program;
    shell::FrmMain& main = program.windows.FrmMain.get();
    history::DataViewPage& page = main.dataViewPage();
    main.Show();
    // The data-view page on show without the page switch, which wants an open customer.
    const auto pageSwitch = std::move(main.SSTab.Click);
    main.SSTab.Click = nullptr;
    main.SSTab.setTab(1);
    main.SSTab.Click = pageSwitch;
    app.processEvents();

    history::MeasSet& set = program.history;
    set.measurements.resize(Measurements);
    for (int n = 0; n < Measurements; ++n)
        set.measurements[std::size_t(n)].record = measurement(n);
    set.MeasCount = Measurements;
    set.MeasSel.assign(std::size_t(Measurements) + 1, 1);
    set.MeasSel[0] = 0; // the combined record is not charted
    set.shown = history::Measured;
    page.ChkPV_VIEW.setValue(platform::ui::CheckBox::Checked);

    platform::ui::PictureBox& picture = page.Pic[2];
    QWidget* canvas = picture.widget();
    PaintCounter counter;
    canvas->installEventFilter(&counter);
    if (!canvas->isVisible()) {
        std::fprintf(stderr, "the chart is not on show\n");
        return 1;
    }

    const int replaysBefore = picture.drawingReplays();
    const int paintsBefore = counter.paints;
    constexpr int ChartRounds = 3;
    const double chart = bench::bestSeconds(
        [&] {
            page.CmdDataView_Click(0);
            canvas->repaint();
        },
        ChartRounds);
    if (picture.drawingReplays() - replaysBefore != ChartRounds || counter.paints - paintsBefore != ChartRounds) {
        std::fprintf(stderr, "the chart was not painted anew each time\n");
        return 1;
    }
    int ivLines = 0, pvLines = 0, frameLines = 0;
    for (const platform::draw::Command& command : picture.drawing().commands())
        if (const auto* line = std::get_if<platform::draw::Polyline>(&command)) {
            if (line->width == CurvePen && line->colour == plot::PageCurveColours.iv)
                ++ivLines;
            else if (line->width == CurvePen && line->colour == plot::PageCurveColours.pv)
                ++pvLines;
            else
                ++frameLines;
        }
    if (ivLines != Measurements || pvLines != Measurements || frameLines == 0 || !bench.dialogs.unexpected().isEmpty()) {
        std::fprintf(stderr, "the chart drew %d I-V, %d P-V and %d frame lines\n", ivLines, pvLines, frameLines);
        return 1;
    }

    const QSize inside = canvas->contentsRect().size();
    QImage image(inside, QImage::Format_ARGB32_Premultiplied);
    const double plain = bench::bestSeconds([&] { plainChart(set.measurements, image); }, ChartRounds);

    const int replaysDrawn = picture.drawingReplays();
    const int paintsDrawn = counter.paints;
    const double repaint = bench::bestSeconds(
        [&] {
            for (int n = 0; n < PaintsPerRound; ++n)
                canvas->repaint();
        },
        5);
    if (picture.drawingReplays() != replaysDrawn || counter.paints - paintsDrawn != 5 * PaintsPerRound) {
        std::fprintf(stderr, "the repaint did not reuse the chart's image\n");
        return 1;
    }
    const QPixmap source = QPixmap::fromImage(image); // curves on transparency, as the chart's
    QPixmap target(canvas->size());
    const double blit = bench::bestSeconds(
        [&] {
            for (int n = 0; n < PaintsPerRound; ++n) {
                QPainter painter(&target);
                painter.drawPixmap(canvas->contentsRect().topLeft(), source);
            }
        },
        5);

    bench::report("chart_800x2049", chart, plain, 3.0);
    bench::report("chart_repaint", repaint, blit, 2.0);
    return 0;
}
