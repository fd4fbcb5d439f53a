// The three views and the judgement columns.
#include "history/ui/data_view_page.h"

#include "history/core/history_load.h"
#include "history/core/meas_list_colours.h"
#include "history/core/meas_list_row.h"
#include "history/ui/data_view_page_grid.h"
#include "platform/error_box.h"
#include "program.h"
#include "services/messages.h"
#include "text/core/text_numbers.h"

#include <QScopedValueRollback>

namespace history {

using namespace platform::ui;

using platform::dialogs::Icon;

namespace {

// Switches the list between the measured, normalised and third views, and shows or hides the
// judgement columns. A tab click first asks refuseView whether the data allow the view; if so,
// showView prepares the set, the marks are copied over, and rows, totals, boxes and curves are
// brought up to date in that order. The boxes come late because MfgMeasList_Scroll sets them from
// the marks and places them beside the rows.
constexpr int FirstJudgementColumn = 15;

// "01: Series 1O", with the page's own column heading.
QString subjectOf(const UnreadArrayValue& value, const Program& program)
{
    // In the order of value.column, which must stay within 0 to 2. The block counts from 0, so
    // block 11 reads "12".
    const int headings[] = {texts::ViewModuleSeries, texts::InParallel, texts::ViewModulePm};
    return QStringLiteral("%1: %2 %3")
        .arg(value.block + 1, 2, 10, QChar(u'0'))
        .arg(program.langText(headings[value.column]), value.text);
}

} // namespace

// A warning still shows the view; a refusal returns to
// the measured view. True when refused.
bool DataViewPage::refuseView(int view)
{
    const MeasSet& set = program_.history;
    const auto refuseAbout = [&](int text, const QString& concerned, int nextStep) {
        services::showText(program_, text, Icon::Warning, concerned + "\n\n" + program_.langText(nextStep));
        SSTab3.setTab(Measured);
        return true;
    };
    // Names the first measurement concerned.
    const auto refuse = [&](int text, int element, int nextStep) {
        // The row name is taken from the measured view, whichever view was asked for.
        const QString name = rowName(RecordView(set, Measured, element).fields());
        return refuseAbout(text, "\n\n" + program_.langText(texts::FirstMeasurementConcerned) + '\n' + name, nextStep);
    };
    if (view == Measured)
        return false;
    // These two checks hold for both calculated views, so they come before the views part ways.
    if (set.IrrTempMissing)
        return refuse(texts::IrradianceOrTemperatureMissing, set.IrrTempMissingFirst, texts::MeasureWithBothSensors);
    if (set.ArrayValueUnread)
        return refuseAbout(texts::ArrayModelMissing, "   [" + subjectOf(*set.ArrayValueUnread, program_) + u']',
                           texts::CompleteTheArrayLayout);
    if (view == Normalised) {
        if (set.PmTempMissing)
            services::showText(program_, texts::PmTempCoefficientMissing, Icon::Warning);
        return false;
    }
    // Only a warning: the array checks below still run, so a refusal can follow it.
    if (set.StcCoefMissing)
        services::showText(program_, texts::StcCoefficientsMissing, Icon::Warning);
    if (set.ArrayMissing[MeasSet::ModelOrSeriesMissing])
        return refuse(texts::ArrayModelMissing, set.ArrayMissingFirst[MeasSet::ModelOrSeriesMissing],
                      texts::CompleteTheArrayLayout);
    if (set.ArrayMissing[MeasSet::ModelsMixed])
        return refuse(texts::ArrayModelsMixed, set.ArrayMissingFirst[MeasSet::ModelsMixed],
                      texts::CompleteTheArrayLayout);
    return false;
}

void DataViewPage::SSTab3_Click(int)
{
    platform::guarded(program_.dialogs(), QStringLiteral("SSTab3_Click"), [&] {
        MeasSet& set = program_.history;
        const int view = SSTab3.Tab();
        if (refuseView(view))
            return;
        showView(set, View(view));
        // The marks follow MeasShow, so they are taken over after showView and before anything
        // below paints or ticks from them.
        for (int element = 0; element <= set.MeasCount; ++element)
            set.MeasSel[std::size_t(element)] = set.MeasShow[std::size_t(element)] ? 1 : 0;
        {
            // Without this flag, unticking a box would run ChkDspSel_Click and wipe the mark of
            // the row beside it.
            const QScopedValueRollback<bool> busy(set.ViewTabBusy, true);
            for (int box = 0; box < MeasListBoxes; ++box)
                ChkDspSel[box].setValue(CheckBox::Unchecked);
        }
        for (int box = 0; box < MeasListBoxes; ++box)
            ChkDspSel[box].setVisible(false);
        // The boxes are already hidden; with no measurements there are no rows to paint or fill.
        if (set.MeasCount == 0)
            return;
        MfgMeasList.setVisible(false);
        for (int element = 1; element <= set.MeasCount; ++element)
            paintMark(element, set.MeasSel[std::size_t(element)] == 1);
        MfgMeasList.setVisible(true);
        DataViewTotalCalc();
        MfgMeasList.setVisible(false);
        fillMeasRows(MfgMeasList, set, ValueColumns::FormattedUnlessDashes, judgementShown(), rowTexts());
        MfgMeasList.setVisible(true);
        MfgMeasList.Refresh();
        // The list has to be visible again by now, since the focus is set only on a visible grid.
        // This also brings the hidden boxes back.
        MfgMeasList_Scroll();
        CmdDataView_Click(ShowCurves);
    });
}

void DataViewPage::ChkJudgeOff_Click()
{
    // Read first and set again at the end, so that CmbHistorySel_Click in between cannot leave the
    // page on another view.
    const int view = SSTab3.Tab();
    const bool hidden = ChkJudgeOff.Value() != CheckBox::Unchecked;
    ChkJudgeOff.setBackColor(hidden ? JudgementHiddenBack : JudgementShownBack);
    // Columns 15 to 17 lose their headings while hidden and get them back otherwise.
    for (int i = 0; i < 3; ++i)
        MfgMeasList.setTextMatrix(0, FirstJudgementColumn + i,
                                  hidden ? QString() : program_.langText(texts::JudgementHeaders[i]));
    CmbHistorySel_Click(PageChoice);
    SSTab3.setTab(view);
}

} // namespace history
