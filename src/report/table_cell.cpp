/*
 * Styles report table cells and fills a row of them. The caller supplies both the lookup from
 * column to label and the function that measures a cell, so the same filling works for different
 * drawing units. Fonts must be set before a row is filled, since the measuring depends on them.
 */
#include "report/table_cell.h"

#include "platform/draw/cut_to_width.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "report/core/preview_columns.h"

namespace report {

using namespace platform::ui;

namespace {

void showCut(Label& cell, const QString& text, const CellRoom& room)
{
    const QString shown = platform::draw::cutToWidth(text, room.metrics, room.width);
    cell.setCaption(shown);
    // Resetting the tooltip matters when a cell is refilled: a text that fits must not keep the
    // previous row's long name.
    cell.setToolTipText(shown == text ? QString() : text);
}

} // namespace

Label& tableCell(Label& label, double points, std::uint32_t back)
{
    label.setFont(QString::fromLatin1(fonts::Gothic), points, false);
    label.setBackColor(back);
    label.setBorder(true);
    label.setAlignment(Alignment::Center);
    label.setVerticallyCentred(true); // a shrunk text stays level
    label.setShrinkToFit(true);
    return label;
}

CellRoom screenRoom(const Label& cell)
{
    constexpr int Gap = 2; // pixels clear of the frame each end
    // A contents width of 100 pixels leaves 100 - 2 * 2 = 96 for the text.
    const QWidget& widget = *cell.widget();
    return {QFontMetricsF(widget.font()), qreal(widget.contentsRect().width() - 2 * Gap)};
}

void showRowCells(const std::function<Label&(ReportColumn)>& cellOf, const ReportCells& cells,
                  CellRoom (*roomOf)(const Label&))
{
    // The point's column is skipped here because its text is cut to the cell's room below.
    for (int c = 0; c < ReportColumns; ++c)
        if (c != Point)
            cellOf(ReportColumn(c)).setCaption(cells[std::size_t(c)]);
    Label& point = cellOf(Point);
    showCut(point, cells[Point], roomOf(point));
}

void showJudgementColumns(platform::ui::Label& note, platform::ui::ControlArray<platform::ui::Label>& titles,
                          bool shown)
{
    note.setVisible(shown);
    // Showing the columns again does not restore these captions; the caller has to set them.
    if (!shown)
        for (ReportColumn judgement : {Rating, JudgePercent, Verdict})
            titles[tableTitle(judgement)].setCaption({});
}

} // namespace report
