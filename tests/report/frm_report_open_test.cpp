// Opening and closing the report preview.
#include "report_window_support.h"

#include "services/core/program_identity.h"
#include "text/core/text_numbers.h"

namespace {

using platform::dialogs::Answer;
using platform::dialogs::Icon;
using platform::ui::CloseReason;

// Opens the report preview from a prepared data view, then checks which window is showing, what
// ReportSelCount holds and which message came up. The tests mark records first, queue a dialog
// answer where a message is expected, and only then call openReport. A refused opening has to
// leave the main window visible and the count at 0. The later tests close an open preview in
// different ways and reopen it from the same data.
class FrmReportOpenTest : public ReportWindowTest {};

// The count of marked measurements leaves out the combined row; with combined set that row is
// marked as well.
struct CountCase {
    int measurements;
    bool combined;
    bool opens;
};

class FrmReportCountTest : public ReportWindowTest, public testing::WithParamInterface<CountCase> {};

// A marked combined row is not counted.
TEST_P(FrmReportCountTest, OpensForUpTo20RowsWithTheMeasurementsCounted)
{
    const CountCase& c = GetParam();
    // One more, unmarked: marks count, not files.
    std::vector<int> marked;
    // Element 0 is the combined row and measurements start at 1, so {19, true} marks 0 to 19:
    // twenty marks, of which 19 count.
    for (int element = c.combined ? 0 : 1; element <= c.measurements; ++element)
        marked.push_back(element);
    enter(measurements(c.measurements + 1), marked);
    mainWindow().Show();
    // The answer must be queued before openReport, because the message comes up during that call.
    if (!c.opens)
        dialogs().answer(Answer::Ok, text(texts::TooManyForReport));
    openReport();

    if (c.opens) {
        ASSERT_TRUE(loaded());
        EXPECT_TRUE(preview().Visible());
        EXPECT_FALSE(mainWindow().Visible());
        // The total below is n terms from 100 to 99 + n: for n = 20 that is 20 * 219 / 2 = 2190.
        EXPECT_EQ(program().report.ReportSelCount, c.measurements);
        // 100 + 101 + ..., measurements only.
        EXPECT_EQ(preview().LblData[report::TotalPm].Caption(),
                  QString::number(c.measurements * (199 + c.measurements) / 2));
        EXPECT_TRUE(dialogs().log().empty());
    } else {
        EXPECT_FALSE(loaded());
        EXPECT_TRUE(mainWindow().Visible());
        EXPECT_EQ(program().report.ReportSelCount, 0);
        // An assertion, since the lines after it index the first entry.
        ASSERT_EQ(dialogs().log().size(), 1u);
        EXPECT_EQ(dialogs().log()[0].text, text(texts::TooManyForReport));
        EXPECT_EQ(dialogs().log()[0].title, services::ProgramTitle);
        EXPECT_EQ(dialogs().log()[0].icon, Icon::Information);
    }
}

// The limit lies between 20 and 21 measurements; {20, true} has 21 marks and still opens.
INSTANTIATE_TEST_SUITE_P(Counts, FrmReportCountTest,
                         testing::Values(CountCase{1, false, true}, CountCase{20, false, true},
                                         CountCase{21, false, false}, CountCase{19, true, true},
                                         CountCase{20, true, true}));

struct NothingCase {
    int measurements;
    std::vector<int> marked;
    int message;
};

class FrmReportNothingTest : public ReportWindowTest, public testing::WithParamInterface<NothingCase> {};

// The message also says where to get them.
TEST_P(FrmReportNothingTest, WithoutMarkedMeasurementsTheMessageSaysWhatIsMissing)
{
    const NothingCase& c = GetParam();
    storeCustomer("0001", "Alpha", {"roof"});
    writeHistory(folder(), measurements(c.measurements), c.marked);
    enterDataView("0001");
    // Confirms that the data view read the history, so the message can only be about the marks or
    // the measurements.
    ASSERT_EQ(set().MeasCount, c.measurements);
    mainWindow().Show();
    dialogs().answer(Answer::Ok, text(c.message));
    openReport();
    EXPECT_FALSE(loaded());
    EXPECT_TRUE(mainWindow().Visible());
    EXPECT_EQ(program().report.ReportSelCount, 0);
    ASSERT_EQ(dialogs().log().size(), 1u);
    EXPECT_EQ(dialogs().log()[0].title, services::ProgramTitle);
    EXPECT_EQ(dialogs().log()[0].icon, Icon::Information);
}

// No measurements; none marked; only the combined row.
INSTANTIATE_TEST_SUITE_P(Marks, FrmReportNothingTest,
                         testing::Values(NothingCase{0, {}, texts::NoMeasurementToReport},
                                         NothingCase{3, {}, texts::NoneTickedForReport},
                                         NothingCase{3, {0}, texts::NoneTickedForReport}));

TEST_F(FrmReportOpenTest, BackAndTheCloseBoxBringTheMainWindowBack)
{
    const std::vector<std::pair<const char*, std::function<void(report::FrmReport&)>>> ways{
        {"back", [](report::FrmReport& window) { window.CmdBack_Click(); }},
        {"close box", [](report::FrmReport& window) { window.requestClose(CloseReason::CloseBox); }}};
    // Entered once: the second way reopens the preview from the data view the first one came back
    // to.
    enterMarked(3);
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        openReport();
        ASSERT_TRUE(loaded());
        ASSERT_FALSE(mainWindow().Visible());
        // preview() is looked up in each pass, as the window of the pass before is closed by then.
        asHandler([&] { close(preview()); });
        EXPECT_FALSE(loaded());
        EXPECT_TRUE(mainWindow().Visible());
        EXPECT_FALSE(ended());
    }
}

TEST_F(FrmReportOpenTest, TheSystemClosingThePreviewEndsTheProgramWithNothingShown)
{
    enterMarked(3);
    openReport();
    ASSERT_TRUE(loaded());
    // Unlike the close box, this reason must not bring the main window back.
    asHandler([&] { preview().requestClose(CloseReason::System); });
    EXPECT_TRUE(ended());
    EXPECT_FALSE(mainWindow().Visible());
}

TEST_F(FrmReportOpenTest, ReopeningAfterBackStartsAtTheFirstRowWithTheTotalsRefilled)
{
    enterMarked(15);
    openReport();
    scrollTo(4);
    ASSERT_EQ(preview().ReportTopRow, 4);
    ASSERT_EQ(cell(&report::FrmReport::LblCode, 0), set().measurements[4].record[MeasRecord::Code]);
    // Reads through preview() at each call, so the same lambda serves the reopened window.
    const auto totals = [this] {
        QStringList shown;
        for (int field : {report::TotalPm, report::TotalVoc, report::TotalIsc})
            shown << preview().LblData[field].Caption();
        return shown;
    };
    const QStringList first = totals();
    asHandler([&] { preview().CmdBack_Click(); });

    openReport();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(preview().ReportTopRow, 0);
    EXPECT_EQ(preview().VScroll1.Value(), 0);
    EXPECT_EQ(cell(&report::FrmReport::LblCode, 0), set().measurements[0].record[MeasRecord::Code]);
    // Totals added on top of the old ones would show 3210 instead of 1605 for the power.
    EXPECT_EQ(totals(), first);
    EXPECT_EQ(first[0], "1605"); // 100 + ... + 114
}

} // namespace
