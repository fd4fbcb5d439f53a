/*
 * Checks how the history page moves between its views: tab 0 shows values as measured, tab 1
 * normalised ones, tab 2 those at standard conditions. A test that needs a history stores a
 * customer, writes the measurement files and opens the history, in that order, then picks a tab
 * and compares grid, selection and files. Expected dialogs are queued with their answers before
 * the action that raises them, and an empty queue afterwards shows that they came. In the grid,
 * row 0 holds the headers, row 1 the totals and row k + 1 measurement k.
 */
#include "data_view_support.h"

#include "text/core/text_numbers.h"

namespace {

using platform::dialogs::Answer;
using platform::ui::CheckBox;

// Adds to the shared fixture one history folder, a tab change run as a handler and the text of a
// refusal. folder() is tied to customer 0001 Alpha with the history roof, so a test has to store
// that customer under the same names before it writes there.
class DataViewViewsTest : public DataViewTest {
protected:
    QString folder() const { return historyFolder("0001", "Alpha", 1, "roof"); }
    // A refused change leaves the tab where it was, so tests read SSTab3.Tab() back afterwards
    // instead of taking the new view for granted.
    void pickView(int view)
    {
        asHandler([&] { page().SSTab3.setTab(view); });
    }
    // Compared with an empty list where a test must run without a single dialog.
    QStringList shown() { return dialogs().texts(); }
    // The reason, the first measurement concerned, what to do.
    QString refusal(int reason, const QString& measurement, int nextStep)
    {
        return text(reason) + "\n\n" + text(texts::FirstMeasurementConcerned) + '\n' + measurement + "\n\n" +
               text(nextStep);
    }
};

TEST_F(DataViewViewsTest, AMeasurementWithoutIrradianceKeepsTheMeasuredView)
{
    storeCustomer("0001", "Alpha", {"roof"});
    writeMeasurement(folder(), measurement(1, 1, "100"));
    // Number 2 on string 1: the refusal names it 0001-01-02, taken at 10:02:00. Its dashes stand
    // where the irradiance reading would be, and this one measurement is enough to block the view
    // for the whole history.
    writeMeasurement(folder(), measurement(2, 1, "101", {{MeasRecord::Irradiance, "-----"}}));
    // The first line belongs to the totals row, the next two to the measurements. Both are ticked,
    // so the measured total is 100 + 101 = 201, the figure row 1 must still show after each
    // refusal.
    writeFile(folder() + "/CheckMemory.csv", "False\r\nTrue\r\nTrue\r\n");
    openHistory(0, 0);
    // Both calculated views need irradiance, so each must refuse with the same text. The second
    // pass also shows that the first refusal left the page fit for another try.
    for (const int view : {1, 2}) {
        dialogs().answer(Answer::Ok, refusal(texts::IrradianceOrTemperatureMissing, "0001-01-02   25/06/30 10:02:00",
                                             texts::MeasureWithBothSensors));
        pickView(view);
        EXPECT_FALSE(dialogs().pending()) << view;
        EXPECT_EQ(page().SSTab3.Tab(), 0) << view;
        EXPECT_EQ(set().shown, history::Measured) << view;
        EXPECT_EQ(row(1)[6], "201") << view;
    }
}

// String 1 lacks alpha, string 2 mixes two models.
TEST_F(DataViewViewsTest, StandardConditionsWarnThenRefuseInTheirOrder)
{
    // Module row 0 belongs to string 1, rows 5 and 6 to string 2. That gives one measurement a
    // cause for the warning and the other a cause for the refusal.
    storeCustomer("0001", "Alpha", {"roof"}, {{0, "SR-NA"}, {5, "SR-250"}, {6, "SR-300"}});
    writeMeasurement(folder(), measurement(1, 1, "100"));
    writeMeasurement(folder(), measurement(2, 2, "101"));
    openHistory(0, 0);
    // The warning is queued first because it comes first: missing coefficients alone do not stop
    // the view, so the check goes on and then meets the mixed models, which do.
    dialogs().answer(Answer::Ok, text(texts::StcCoefficientsMissing));
    dialogs().answer(Answer::Ok, refusal(texts::ArrayModelsMixed, "0001-02-02   25/06/30 10:02:00",
                                         texts::CompleteTheArrayLayout));
    pickView(2);
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(page().SSTab3.Tab(), 0);

    // With irradiance missing too, only that is said.
    writeMeasurement(folder(), measurement(3, 1, "102", {{MeasRecord::Irradiance, "-----"}}));
    // Opening again loads the third measurement as well. The causes of the earlier warning and
    // refusal are still there, yet a single dialog is queued: the readings are checked before the
    // array layout, and a refusal there ends the change.
    openHistory(0, 0);
    dialogs().answer(Answer::Ok, refusal(texts::IrradianceOrTemperatureMissing, "0001-01-03   25/06/30 10:03:00",
                                         texts::MeasureWithBothSensors));
    pickView(2);
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(page().SSTab3.Tab(), 0);
}

// One history and the refusal it must give. The warning stays 0 in cases that expect none, and the
// loop then queues the refusal alone.
struct RefusalCase {
    const char* name;
    std::vector<std::pair<int, QString>> rows; // the array layout's module rows
    std::vector<std::pair<int, std::vector<std::pair<int, QString>>>> measurements; // string and fields, numbered 1, 2, ...
    int view, reason, nextStep;
    QString first;   // the measurement the refusal names
    int warning = 0; // a warning before the refusal
};

// First in list order; the view stays measured.
TEST_F(DataViewViewsTest, ARefusalNamesTheFirstMeasurementConcernedAndWhatToDo)
{
    // Both strings have one and the same model, so in the cases that use this layout only the
    // readings can cause the refusal.
    const std::vector<std::pair<int, QString>> complete{{0, "SR-250"}, {5, "SR-250"}};
    // The position is set because the refusal adds it after the time, as in "10:02:00   Roof
    // east"; without one the text ends at the time.
    const std::vector<std::pair<int, QString>> noSun{{MeasRecord::Irradiance, "-----"}, {MeasRecord::Position, "Roof east"}};
    // Enough for a refusal by itself: the second case names measurement 1, whose only changed
    // field is this one.
    const std::vector<std::pair<int, QString>> noTemperature{{MeasRecord::TempSensor, "2"}};
    // In "no model" the layout has row 0 only, so string 2 has no model. Measurements 1 and 2 are
    // on string 1 and pass; number 3 is the first on string 2, hence 0001-02-03 at 10:03:00, and
    // number 4 goes unnamed.
    const RefusalCase cases[] = {
        {"reading", complete, {{1, {}}, {1, noSun}, {2, noTemperature}}, 1,
         texts::IrradianceOrTemperatureMissing, texts::MeasureWithBothSensors, "0001-01-02   25/06/30 10:02:00   Roof east"},
        {"reading on view 2", complete, {{1, noTemperature}, {1, noSun}}, 2, texts::IrradianceOrTemperatureMissing,
         texts::MeasureWithBothSensors, "0001-01-01   25/06/30 10:01:00"},
        {"no model", {{0, "SR-250"}}, {{1, {}}, {1, {}}, {2, {}}, {2, {}}}, 2, texts::ArrayModelMissing,
         texts::CompleteTheArrayLayout, "0001-02-03   25/06/30 10:03:00", texts::StcCoefficientsMissing},
        {"mixed models", {{0, "SR-250"}, {5, "SR-250"}, {6, "SR-300"}}, {{1, {}}, {2, {}}}, 2, texts::ArrayModelsMixed,
         texts::CompleteTheArrayLayout, "0001-02-02   25/06/30 10:02:00"},
    };
    for (const RefusalCase& c : cases) {
        // The cases share one customer folder. Without this, files of a longer case would stay and
        // be loaded with the next one, which could change the first measurement concerned.
        QDir(customerFolder("0001", "Alpha")).removeRecursively();
        storeCustomer("0001", "Alpha", {"roof"}, c.rows);
        // Numbers run through the whole case, not per string, and Pmax follows them: number 1 gets
        // 100, number 3 gets 102.
        int number = 0;
        for (const auto& [string, fields] : c.measurements)
            writeMeasurement(folder(), measurement(++number, string, QString::number(99 + number), fields));
        openHistory(0, 0);
        if (c.warning)
            dialogs().answer(Answer::Ok, text(c.warning));
        dialogs().answer(Answer::Ok, refusal(c.reason, c.first, c.nextStep));
        pickView(c.view);
        EXPECT_FALSE(dialogs().pending()) << c.name;
        EXPECT_EQ(page().SSTab3.Tab(), 0) << c.name;
    }
}

TEST_F(DataViewViewsTest, TheSelectionStaysAcrossViewsAndTheTotalsFollowTheViewShown)
{
    storeCustomer("0001", "Alpha", {"roof"});
    writeMeasurements(folder(), 3);
    openHistory(0, 0);
    // The ticks are set in view 2 and checked in view 1, so they must survive a change between two
    // calculated views.
    pickView(2);
    tick(1);
    tick(3);
    pickView(1);
    EXPECT_EQ(page().SSTab3.Tab(), 1);
    // Entry 0 is the totals row and entry k measurement k. The boxes count the same way, while the
    // grid has its header row on top, so measurement 3 is box 3 but grid row 4, and
    // measurements[2] in the zero-based list.
    EXPECT_EQ(set().MeasSel, (std::vector<std::uint8_t>{0, 1, 0, 1}));
    EXPECT_EQ(page().ChkDspSel[1].Value(), CheckBox::Checked);
    EXPECT_EQ(page().ChkDspSel[3].Value(), CheckBox::Checked);
    EXPECT_EQ(backColour(4), history::SelectedRowBack);
    // Sum of both normalised Pm, in row and totals file.
    const double sum = platform::numbers::val(set().measurements[0].normalised.fields[MeasRecord::Pmax])
                       + platform::numbers::val(set().measurements[2].normalised.fields[MeasRecord::Pmax]);
    EXPECT_GT(sum, 203 + 200); // brought up to 1000 W/m2
    EXPECT_EQ(row(1)[6], platform::numbers::fixed(sum, 0));
    // The grid rounds the sum to whole numbers, the file keeps two decimals. Splitting at LF
    // leaves the CR on the line, so the expected text ends with it.
    EXPECT_EQ(readFile(folder() + "/MeasData.csv").split('\n').value(2),
              "SEL_OK," + platform::numbers::fixed(sum, 2).toLatin1() + '\r');
    // Each measurement row shows its normalised values.
    EXPECT_EQ(row(2)[6], platform::numbers::fixed(platform::numbers::val(set().measurements[0].normalised.fields[MeasRecord::Pmax]), 0));
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(DataViewViewsTest, WithoutAHistoryAViewChangeShowsNothingAndWritesNothing)
{
    storeCustomer("0001", "Alpha", {"roof"});
    writeMeasurements(folder(), 2);
    mainWindow().Show();
    // Fills the page and picks a name but opens no history. The measurement files are on disk all
    // the same, so a view change that loaded or saved anything would show.
    asHandler([&] {
        page().DataViewDisplayInitial();
        page().CmbCodeName[0].setListIndex(0);
    });
    pickView(1);
    // The chosen view is remembered even with nothing to show in it.
    EXPECT_EQ(set().shown, history::Normalised);
    for (int box = 0; box < history::MeasListBoxes; ++box) {
        EXPECT_FALSE(page().ChkDspSel[box].Visible()) << box;
        EXPECT_EQ(page().ChkDspSel[box].Value(), CheckBox::Unchecked) << box;
    }
    EXPECT_FALSE(QFile::exists(folder() + "/CheckMemory.csv"));
}

// Set B (a model I measurement): never the previous
// view's Vpm and Ipm.
TEST_F(DataViewViewsTest, ARowWithoutVocAndIscShowsItsOwnPowerPoint)
{
    storeCustomer("0001", "Alpha", {"roof"});
    writeMeasurement(folder(), measurement(1, 1, "100", {{MeasRecord::ModelCode, "I"}}));
    writeMeasurement(folder(), measurement(2, 1, "101", {{MeasRecord::Voc, "--"}, {MeasRecord::Isc, "--"}}));
    openHistory(0, 0);
    // The model code of the first measurement puts the whole list in the other column set; the
    // second measurement keeps its own code and is the one without Voc and Isc.
    ASSERT_FALSE(set().MeasLayoutA);
    pickView(1);
    // Makes the last check count: if the normalised Vpm were also 300.0, a value left over from
    // this view could not be told from the measured one.
    EXPECT_NE(row(3)[9], "300.0"); // the normalised Vpm
    pickView(0);
    // Columns 7 to 10 hold Voc, Isc, Vpm and Ipm. The first two stay dashes, the last two are the
    // row's own readings.
    EXPECT_EQ(row(3).mid(7, 4), (QStringList{"--", "--", "300.0", "6.500"}));
}

TEST_F(DataViewViewsTest, JudgementOffBlanksTheJudgementCellsAfterAReload)
{
    storeCustomer("0001", "Alpha", {"roof"});
    writeMeasurement(folder(), measurement(1, 1, "100", {{MeasRecord::JudgeType, "1"}, {MeasRecord::Rating, "250"},
                                                          {MeasRecord::JudgePct1, "95"}, {MeasRecord::JudgePct2, "90"},
                                                          {MeasRecord::JudgeResult, "1"}}));
    openHistory(0, 0);
    // The last three columns are the rating, both percentages joined as 95/90, and the result.
    EXPECT_EQ(row(2).mid(15), (QStringList{"250", "95/90", text(texts::JudgementGood)}));
    asHandler([&] { page().ChkJudgeOff.setValue(CheckBox::Checked); });
    EXPECT_EQ(page().ChkJudgeOff.BackColor(), history::JudgementHiddenBack);
    for (const int r : {1, 2})
        EXPECT_EQ(row(r).mid(15), (QStringList{"", "", ""})) << r;
    // The reload rebuilt the list's headers.
    EXPECT_EQ(list().TextMatrix(0, 17), text(texts::JudgementResult));
    asHandler([&] { page().ChkJudgeOff.setValue(CheckBox::Unchecked); });
    EXPECT_EQ(page().ChkJudgeOff.BackColor(), history::JudgementShownBack);
    EXPECT_EQ(row(2).mid(15), (QStringList{"250", "95/90", text(texts::JudgementGood)}));
}

TEST_F(DataViewViewsTest, JudgementToggleReturnsToTheViewWithItsWarnings)
{
    storeCustomer("0001", "Alpha", {"roof"}, {{0, "SR-NA"}});
    writeMeasurements(folder(), 2);
    openHistory(0, 0);
    dialogs().answer(Answer::Ok, text(texts::StcCoefficientsMissing));
    pickView(2);
    ASSERT_EQ(page().SSTab3.Tab(), 2);
    // The toggle reloads the history and goes back to view 2, which raises the warning anew, so it
    // needs a second answer.
    dialogs().answer(Answer::Ok, text(texts::StcCoefficientsMissing));
    asHandler([&] { page().ChkJudgeOff.setValue(CheckBox::Checked); });
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(page().SSTab3.Tab(), 2);
    EXPECT_EQ(set().shown, history::Standard);
}

TEST_F(DataViewViewsTest, JudgementToggleWithoutAHistoryChangesOnlyTheBoxAndHeaders)
{
    mainWindow();
    asHandler([&] { page().ChkJudgeOff.setValue(CheckBox::Checked); });
    EXPECT_EQ(page().ChkJudgeOff.BackColor(), history::JudgementHiddenBack);
    EXPECT_EQ(list().TextMatrix(0, 15), "");
    // The header row alone: with no history there is not even a totals row.
    EXPECT_EQ(list().Rows(), 1);
}

} // namespace

namespace {

// Only the captions change; no view change runs.
TEST_F(DataViewViewsTest, ALanguageChangeKeepsTheViewAndTheColumnSet)
{
    storeCustomer("0001", "Alpha", {"roof"}, {{0, "SR-NA"}});
    writeMeasurement(folder(), measurement(1, 1, "100", {{MeasRecord::ModelCode, "I"}}));
    openHistory(0, 0);
    ASSERT_FALSE(set().MeasLayoutA);
    pickView(1);
    const std::optional<int> english = text::findLanguage(program().lang.LangList, QStringLiteral("1"));
    ASSERT_TRUE(english.has_value());
    // The expected captions below are looked up after this call, so they are in the new language.
    asHandler([&] { mainWindow().LanguageSetup(*english); });
    EXPECT_EQ(page().SSTab3.Tab(), 1);
    EXPECT_EQ(set().shown, history::Normalised);
    // Column 9 is Vpm in the column set chosen by the model code, so this also shows that the set
    // was kept.
    EXPECT_EQ(list().TextMatrix(0, 9), program().langText(texts::VpmHeader));
    EXPECT_EQ(page().SSTab3.TabCaption(2), program().langText(texts::ViewTabStc));
    EXPECT_TRUE(shown().isEmpty());
}

} // namespace
