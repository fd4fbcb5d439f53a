// The data-view page's three views, with the tests that refuse or warn, and the judgement
// columns shown or hidden.
#include "data_view_support.h"

#include "text/core/text_numbers.h"

namespace {

using platform::dialogs::Answer;
using platform::ui::CheckBox;

class DataViewViewsTest : public DataViewTest {
protected:
    QString folder() const { return historyFolder("0001", "Alpha", 1, "roof"); }
    void pickView(int view)
    {
        asHandler([&] { page().SSTab3.setTab(view); });
    }
    QStringList shown() { return dialogs().texts(); }
};

TEST_F(DataViewViewsTest, AMeasurementWithoutIrradianceKeepsTheMeasuredView)
{
    storeCustomer("0001", "Alpha", {"roof"});
    writeMeasurement(folder(), measurement(1, 1, "100"));
    writeMeasurement(folder(), measurement(2, 1, "101", {{MeasRecord::Irradiance, "-----"}}));
    writeFile(folder() + "/CheckMemory.csv", "False\r\nTrue\r\nTrue\r\n");
    openHistory(0, 0);
    for (const int view : {1, 2}) {
        dialogs().answer(Answer::Ok, text(texts::IrradianceOrTemperatureMissing));
        pickView(view);
        EXPECT_FALSE(dialogs().pending()) << view;
        EXPECT_EQ(page().SSTab3.Tab(), 0) << view;
        EXPECT_EQ(set().shown, history::Measured) << view;
        EXPECT_EQ(row(1)[6], "201") << view;
    }
}

// String 1 lacks alpha, string 2 mixes two models: the warning, then the refusal.
TEST_F(DataViewViewsTest, StandardConditionsWarnThenRefuseInTheirOrder)
{
    storeCustomer("0001", "Alpha", {"roof"}, {{0, "SR-NA"}, {5, "SR-250"}, {6, "SR-300"}});
    writeMeasurement(folder(), measurement(1, 1, "100"));
    writeMeasurement(folder(), measurement(2, 2, "101"));
    openHistory(0, 0);
    dialogs().answer(Answer::Ok, text(texts::StcCoefficientsMissing));
    dialogs().answer(Answer::Ok, text(texts::ArrayModelsMixed));
    pickView(2);
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(page().SSTab3.Tab(), 0);

    // With the irradiance missing as well, only that is said.
    writeMeasurement(folder(), measurement(3, 1, "102", {{MeasRecord::Irradiance, "-----"}}));
    openHistory(0, 0);
    dialogs().answer(Answer::Ok, text(texts::IrradianceOrTemperatureMissing));
    pickView(2);
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(page().SSTab3.Tab(), 0);
}

TEST_F(DataViewViewsTest, TheSelectionStaysAcrossViewsAndTheTotalsFollowTheViewShown)
{
    storeCustomer("0001", "Alpha", {"roof"});
    writeMeasurements(folder(), 3);
    openHistory(0, 0);
    pickView(2);
    tick(1);
    tick(3);
    pickView(1);
    EXPECT_EQ(page().SSTab3.Tab(), 1);
    EXPECT_EQ(set().MeasSel, (std::vector<std::uint8_t>{0, 1, 0, 1}));
    EXPECT_EQ(page().ChkDspSel[1].Value(), CheckBox::Checked);
    EXPECT_EQ(page().ChkDspSel[3].Value(), CheckBox::Checked);
    EXPECT_EQ(backColour(4), history::SelectedRowBack);
    // The normalised Pm of the two, added, stands in the combined row and in the totals file.
    const double sum = platform::numbers::val(set().measurements[0].normalised.fields[MeasRecord::Pmax])
                       + platform::numbers::val(set().measurements[2].normalised.fields[MeasRecord::Pmax]);
    EXPECT_GT(sum, 203 + 200); // brought up to 1000 W/m2
    EXPECT_EQ(row(1)[6], platform::numbers::fixed(sum, 0));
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
    asHandler([&] {
        page().DataViewDisplayInitial();
        page().CmbCodeName[0].setListIndex(0);
    });
    pickView(1);
    EXPECT_EQ(set().shown, history::Normalised);
    for (int box = 0; box < history::MeasListBoxes; ++box) {
        EXPECT_FALSE(page().ChkDspSel[box].Visible()) << box;
        EXPECT_EQ(page().ChkDspSel[box].Value(), CheckBox::Unchecked) << box;
    }
    EXPECT_FALSE(QFile::exists(folder() + "/CheckMemory.csv"));
}

// Column set B (a model I measurement): a row whose Voc and Isc read "--" shows its own Vpm and
// Ipm in each view, never those of the view shown before.
TEST_F(DataViewViewsTest, ARowWithoutVocAndIscShowsItsOwnPowerPoint)
{
    storeCustomer("0001", "Alpha", {"roof"});
    writeMeasurement(folder(), measurement(1, 1, "100", {{MeasRecord::ModelCode, "I"}}));
    writeMeasurement(folder(), measurement(2, 1, "101", {{MeasRecord::Voc, "--"}, {MeasRecord::Isc, "--"}}));
    openHistory(0, 0);
    ASSERT_FALSE(set().MeasLayoutA);
    pickView(1);
    EXPECT_NE(row(3)[9], "300.0"); // the normalised Vpm
    pickView(0);
    EXPECT_EQ(row(3).mid(7, 4), (QStringList{"--", "--", "300.0", "6.500"}));
}

TEST_F(DataViewViewsTest, JudgementOffBlanksTheJudgementCellsAfterAReload)
{
    storeCustomer("0001", "Alpha", {"roof"});
    writeMeasurement(folder(), measurement(1, 1, "100", {{MeasRecord::JudgeType, "1"}, {MeasRecord::Rating, "250"},
                                                          {MeasRecord::JudgePct1, "95"}, {MeasRecord::JudgePct2, "90"},
                                                          {MeasRecord::JudgeResult, "1"}}));
    openHistory(0, 0);
    EXPECT_EQ(row(2).mid(15), (QStringList{"250", "95/90", text(texts::JudgementGood)}));
    asHandler([&] { page().ChkJudgeOff.setValue(CheckBox::Checked); });
    EXPECT_EQ(page().ChkJudgeOff.BackColor(), history::JudgementHiddenBack);
    for (const int r : {1, 2})
        EXPECT_EQ(row(r).mid(15), (QStringList{"", "", ""})) << r;
    // The reload set the list up with its headers again.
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
    EXPECT_EQ(list().Rows(), 1);
}

} // namespace

namespace {

// A language chosen while a history is shown: the captions change, the view and its column set
// stay, and no view change with its warnings runs.
TEST_F(DataViewViewsTest, ALanguageChangeKeepsTheViewAndTheColumnSet)
{
    storeCustomer("0001", "Alpha", {"roof"}, {{0, "SR-NA"}});
    writeMeasurement(folder(), measurement(1, 1, "100", {{MeasRecord::ModelCode, "I"}}));
    openHistory(0, 0);
    ASSERT_FALSE(set().MeasLayoutA);
    pickView(1);
    const std::optional<int> english = text::findLanguage(program().lang.LangList, QStringLiteral("1"));
    ASSERT_TRUE(english.has_value());
    asHandler([&] { mainWindow().LanguageSetup(*english); });
    EXPECT_EQ(page().SSTab3.Tab(), 1);
    EXPECT_EQ(set().shown, history::Normalised);
    EXPECT_EQ(list().TextMatrix(0, 9), program().langText(texts::VpmHeader));
    EXPECT_EQ(page().SSTab3.TabCaption(2), program().langText(texts::ViewTabStc));
    EXPECT_TRUE(shown().isEmpty());
}

} // namespace
