/*
 * Redraws a printed sheet with nothing but QPainter, as the yardstick for the program's own
 * printing. `sheetTexts` walks a window's controls and copies out its labels, `markedCurves` turns
 * the marked records into polylines inside a chart rectangle, and `drawBareSheet` puts both on one
 * PDF page. All three work in twips, so positions pass between them unchanged and only the
 * painter's scale knows the resolution.
 */
#pragma once
// Bare QPainter baseline for the printed-sheet benchmarks.
#include "bench_curves.h"
#include "history/core/meas_set.h"
#include "platform/ui/colour.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/twips.h"
#include "plot/curve_colours.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

struct SheetText {
    QRectF twips; // on the window's client area
    QString text;
    QFont font;
    int flags; // alignment and word wrap, as QPainter::drawText takes them
    bool framed;
};

struct SheetCurve {
    QPolygonF twips;
    QPen pen;
};

namespace detail {

inline void collectTexts(platform::ui::Form& form, platform::ui::Container& container, QPointF origin,
                         std::vector<SheetText>& texts)
{
    for (platform::ui::Control* control : form.controlsOn(container)) {
        // A hidden frame is skipped together with the labels on it.
        if (!control->Visible())
            continue;
        // Positions are relative to the holder, so offsets add up on the way down: a label at (50,
        // 20) in a frame at (300, 600) lands at (350, 620).
        const QPointF at = origin + QPointF(control->Left(), control->Top());
        if (auto* label = dynamic_cast<platform::ui::Label*>(control)) {
            QFont font(label->FontName());
            // A point is 20 twips, so 9 points become 180. The size is set in pixels because the
            // painter's scale applies to it; the lower bound keeps it valid, as Qt refuses a pixel
            // size of zero.
            font.setPixelSize(std::max(1, int(std::lround(label->FontSize() * 20)))); // twips
            font.setBold(label->FontBold());
            font.setItalic(label->FontItalic());
            const int flags = int(platform::ui::horizontalOf(label->Alignment()) | Qt::AlignTop) |
                              (label->WordWrap() ? Qt::TextWordWrap : 0);
            texts.push_back({QRectF(at, QSizeF(label->Width(), label->Height())), label->Caption(), font, flags,
                             label->Border()});
        } else if (auto* holder = dynamic_cast<platform::ui::Container*>(control)) {
            collectTexts(form, *holder, at, texts); // a frame's or a picture box's labels
        }
    }
}

} // namespace detail

// Every label the window would print, shown or empty.
inline std::vector<SheetText> sheetTexts(platform::ui::Form& form)
{
    std::vector<SheetText> texts;
    detail::collectTexts(form, form, QPointF(), texts);
    return texts;
}

// Marked records' curves in colour pairs 0, 1, ...,
// scaled to `chart` (twips); every point read anew.
inline std::vector<SheetCurve> markedCurves(const history::MeasSet& set, const plot::WaveColorTable& colours,
                                            const QRectF& chart)
{
    std::vector<history::RecordView> records;
    // The upper bound is included, as element 0 counts beside the measurements: a `MeasCount` of
    // 20 looks at 21 elements.
    for (int element = 0; element <= set.MeasCount; ++element)
        if (set.MeasSel[std::size_t(element)] == 1)
            records.emplace_back(set, -1, element);
    // Shared by all marked records, so their curves are to one scale. The drawing divides by
    // these, so some point must have both voltage and current above zero.
    double vMax = 0, iMax = 0, pMax = 0;
    for (const history::RecordView& record : records)
        for (int k = 0; k < record.pointCount(); ++k) {
            const double v = record.voltage(k), i = record.current(k);
            vMax = std::max(vMax, v);
            iMax = std::max(iMax, i);
            // The largest product at a single point, not `vMax * iMax`: a straight line from 7.2 A
            // to 380 V peaks near 684 W, not 2,736 W.
            pMax = std::max(pMax, v * i);
        }
    const auto penOf = [&](int kind, std::size_t n) {
        // Records beyond the table's last colour share it instead of reading past the end.
        return QPen(platform::ui::toQColor(colours[std::size_t(kind)][std::min(n, std::size_t(plot::CurveCount))]),
                    CurvePen * platform::ui::TwipsPerPixel);
    };
    std::vector<SheetCurve> curves;
    for (std::size_t n = 0; n < records.size(); ++n) {
        const history::RecordView& record = records[n];
        QPolygonF iv, power;
        iv.reserve(record.pointCount());
        power.reserve(record.pointCount());
        for (int k = 0; k < record.pointCount(); ++k) {
            const double v = record.voltage(k), i = record.current(k);
            const double x = chart.left() + v / vMax * chart.width();
            // Page coordinates grow downwards, so values are taken from the bottom: zero lies on
            // the bottom edge and `iMax` on the top edge.
            iv << QPointF(x, chart.bottom() - i / iMax * chart.height());
            power << QPointF(x, chart.bottom() - v * i / pMax * chart.height());
        }
        curves.push_back({std::move(iv), penOf(plot::IvCurve, n)});
        curves.push_back({std::move(power), penOf(plot::PvCurve, n)});
    }
    return curves;
}

// A4 PDF: texts, boxed where the label has a border, and
// curves, in twips from the page's corner.
inline void drawBareSheet(const QString& path, QPageLayout::Orientation orientation,
                          const std::vector<SheetText>& texts, const std::vector<SheetCurve>& curves)
{
    constexpr int Resolution = 1200;
    QPdfWriter writer(path);
    // Without margins the painter's origin is the paper's corner. Layout and resolution are set
    // before the painter opens the page.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
    writer.setResolution(Resolution);
    QPainter painter(&writer);
    painter.scale(double(Resolution) / platform::ui::TwipsPerInch, double(Resolution) / platform::ui::TwipsPerInch);
    for (const SheetText& text : texts) {
        if (text.framed) {
            painter.setPen(QPen(Qt::black, platform::ui::TwipsPerPixel));
            painter.drawRect(text.twips);
        }
        // An empty label still gets its frame above; only the text is left out.
        if (!text.text.isEmpty()) {
            painter.setFont(text.font);
            painter.drawText(text.twips, text.flags, text.text);
        }
    }
    // Curves come last because they change the pen, which the texts need black.
    for (const SheetCurve& curve : curves) {
        painter.setPen(curve.pen);
        painter.drawPolyline(curve.twips);
    }
}

} // namespace bench
