/*
 * Drives the array window through its controls and checks what it shows, what it writes into the
 * stored layout and when it asks. window() sets up the catalogue, texts and customer page hooks on
 * first use; tests then change controls inside asHandler and queue a dialog's answer before the
 * step that opens it. Choosing a model in a group's first row writes coefficients into the stored
 * layout at once, whereas rows and totals get there at the save, and a refill goes the other way.
 * Five rows belong to a group, so row 5 is the first of group 1.
 */
#include "catalogue/ui/array_window.h"
#include "catalogue/ui/array_window_display.h"
#include "catalogue/core/catalogue_files.h"
#include "named_module.h"
#include "platform/ui/keys.h"
#include "shell/ui/main_window.h"
#include "support/input_method.h"
#include "support/program_fixture.h"
#include "text/core/text_numbers.h"

#include <QDir>

#include <QMenu>
#include <QTabBar>
#include <QTest>

using catalogue::FrmArraySet;
using platform::dialogs::Answer;

namespace {

// The Pm coefficient is passed in because one model needs an empty one. The tests expect the
// remaining texts to carry the model's name, such as "SR-200-alpha".
catalogue::ModuleModel module(const QString& name, const QString& pm, const QString& pmTempCoef)
{
    return namedModule(name, pm, pmTempCoef);
}

catalogue::PowConMaker powConMaker(const QString& name, const QStringList& models)
{
    catalogue::PowConMaker maker{name, {}};
    for (const QString& model : models) {
        maker.Model.emplace_back();
        maker.Model.back().Name = model;
    }
    return maker;
}

class ArrayWindowTest : public ProgramFixture {
protected:
    // Legacy-1: a file without a Pm coefficient.
    FrmArraySet& window()
    {
        // Set up on the first call and kept. That call also resets LangText and adds the makers,
        // so a test has to call window() before it sets texts or adds makers of its own, or the
        // texts are lost and the positions shift.
        if (!window_) {
            // Loaded first and kept, as in the program.
            program().shell.SaveFolder = dataRoot();
            QDir().mkpath(dataRoot());
            program().windows.FrmMain.get();
            auto& catalogue = program().catalogue;
            // Tests choose by position, so the order matters: maker 0 is Sunrise with SR-200,
            // SR-250 and Legacy-1 at 0, 1 and 2, and maker 1 is Blue Panel.
            catalogue.ModuleCatalog.addMaker(
                {"Sunrise", {module("SR-200", "200", "-0.45"), module("SR-250", "250", "-0.41"), module("Legacy-1", "180", "")}});
            catalogue.ModuleCatalog.addMaker({"Blue Panel", {module("BP-1", "100", "-0.5"), module("BP-2", "120", "-0.5")}});
            catalogue.PowConCatalog.addMaker(powConMaker("Inverto", {"IV-4", "IV-5"}));
            catalogue.PowConCatalog.addMaker(powConMaker("Grid Co", {"GC-1"}));
            program().lang.LangText.reset();
            program().lang.LangText.set(texts::SaveQuestion, "Save the changes?");
            program().lang.LangText.set(texts::ParallelCountTooLarge, "Too many strings in parallel.");
            // Has to be set before fillMakerLists, which uses the pointer directly.
            window_ = &program().windows.FrmArraySet.get();
            fillMakerLists();
            // As the customer save: write, then reselect.
            window_->customerPage.saveCustomer = [this](Program& p, bool showMessage) {
                // The array window is expected to ask the customer page for a save without a
                // message of its own.
                EXPECT_FALSE(showMessage);
                ++customerSaves;
                // Refills the window from the stored layout, so the window must have copied its
                // rows there before it calls the save; otherwise the typed values would be lost
                // here.
                catalogue::ArraySetDisplay(p);
                return true;
            };
            window_->customerPage.setModulePmMax = [this](Program&, const QString& text) { modulePmMax = text; };
        }
        return *window_;
    }
    // Goes through window_ and not window(), so the window has to exist already. Needed again
    // after a change to the catalogue, as the lists hold their own entries.
    void fillMakerLists()
    {
        for (auto kind : {catalogue::Kind::Module, catalogue::Kind::PowCon})
            window_->fillMakerLists(kind, catalogue::makerNames(program().catalogue, kind));
    }
    // A reference to the program's current layout, not a copy: what a test writes here is what the
    // next refill shows.
    customers::ArrayLayout& stored() { return program().customers.CurArray; }
    void refill()
    {
        asHandler([this] { catalogue::ArraySetDisplay(program()); });
    }
    // Maker, then each listed row's model, counts after.
    void chooseInGroup0(int maker, std::initializer_list<int> models)
    {
        // The maker comes first, because choosing one refills the group's model lists and blanks
        // its rows. Models go to rows 0, 1 and so on, so a list of more than five would run into
        // group 1.
        asHandler([&] {
            window().CmbMaker[0].setListIndex(maker);
            int row = 0;
            for (int model : models)
                window().CmbModSel[row++].setListIndex(model);
        });
    }
    void pressDelete(platform::ui::ComboBox& list)
    {
        // Raises KeyDown directly, so the list needs neither the focus nor a visible window.
        asHandler([&] {
            int keyCode = platform::ui::key::Delete;
            list.KeyDown(keyCode, 0);
        });
    }
    QStringList entries(const platform::ui::ComboBox& list)
    {
        QStringList result;
        for (int i = 0; i < list.ListCount(); ++i)
            result << list.List(i);
        return result;
    }
    void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // The key goes to the widget as a real key event, so the window is shown and the series
        // count of row 0 gets the focus first. A test can call this again after a cancel has
        // hidden the window.
        window().Show();
        window().TxtCnt[0].SetFocus();
        QTest::keyClick(window().TxtCnt[0].widget(), key, modifiers);
    }
    // Names in another case than the catalogue's.
    void storeGroup0()
    {
        stored().Maker[0] = "sunrise";
        // Pm 245 and the two stored texts differ from the catalogue's 250, SR-250-voc and
        // SR-250-isc, so a test can tell which source a label was filled from. The total is 245 x
        // 10 x 2 = 4900.
        stored().Row[0] = {"sr-250", "10", "2", "245", "stored-voc", "stored-isc"};
        stored().Tail[0] = {"3", "INVERTO", "iv-5"};
        stored().PmMaxText = "4900";
        stored().StringTotalPm[0] = "4900";
        stored().ExDataText = "Lightning arrester";
    }

    int customerSaves = 0;
    QString modulePmMax;

private:
    // Null until window() is called for the first time.
    FrmArraySet* window_ = nullptr;
};

} // namespace

TEST_F(ArrayWindowTest, ParallelCountsInTheTotals)
{
    chooseInGroup0(0, {0}); // SR-200, Pm 200
    struct Case {
        const char* parallel;
        const char* total;
        const char* group;
    };
    // Without a series count there are no modules to add up, so the total is "0" whatever the
    // parallel count.
    for (const Case& c : {Case{"", "0", "0"}, Case{"0", "0", "0"}}) { // no series count yet
        asHandler([&] { window().TxtCntH[0].setText(c.parallel); });
        EXPECT_EQ(window().LblTotalPm.Caption(), c.total);
    }
    // One string is now 200 x 10 = 2000 W. A parallel count of 2.5 gives 2000 x 2.5 = 5000 overall
    // and 2000 x 2 = 4000 for the group; 3.5 gives 7000 and 8000. The final case, 3, is the value
    // that the refusal below has to bring back.
    asHandler([&] { window().TxtCnt[0].setText("10"); });
    // Overall as typed; group rounded half to even.
    for (const Case& c : {Case{"", "2000", "2000"}, Case{"0", "2000", "2000"}, Case{"2.5", "5000", "4000"},
                          Case{"3.5", "7000", "8000"}, Case{"0.5", "1000", "0"}, Case{"1O", "", ""},
                          Case{"3", "6000", "6000"}}) {
        asHandler([&] { window().TxtCntH[0].setText(c.parallel); });
        EXPECT_EQ(window().LblTotalPm.Caption(), c.total) << c.parallel;
        EXPECT_EQ(window().LblStringTotalPm[0].Caption(), c.group) << c.parallel;
        // Group 1 has no model and keeps showing "0", even when group 0 shows no total.
        EXPECT_EQ(window().LblStringTotalPm[1].Caption(), "0");
    }
    // Too large to round: a message, not an error box.
    dialogs().answer(Answer::Ok, "Too many strings");
    asHandler([&] { window().TxtCntH[0].setText("1e12"); });
    // The refused text is replaced by the last count that was taken, and both totals still belong
    // to that count.
    EXPECT_EQ(window().TxtCntH[0].Text(), "3");
    EXPECT_EQ(window().LblTotalPm.Caption(), "6000");
    EXPECT_EQ(window().LblStringTotalPm[0].Caption(), "6000");
}

// Read as 1, "1O" gave 500 W where 5000 was meant.
TEST_F(ArrayWindowTest, ASeriesCountThatIsNoNumberShowsNoTotal)
{
    chooseInGroup0(0, {1}); // SR-250
    asHandler([&] {
        window().CmbMaker[1].setListIndex(1);
        window().CmbModSel[5].setListIndex(0); // BP-1, 100 W
        window().TxtCnt[5].setText("3");
        window().TxtCntH[0].setText("2");
        // This single count takes away the total of group 0 and the overall one, while group 1
        // keeps its 300.
        window().TxtCnt[0].setText("1O");
    });
    EXPECT_EQ(window().LblTotalPm.Caption(), "");
    EXPECT_EQ(window().LblStringTotalPm[0].Caption(), "");
    EXPECT_EQ(window().LblStringTotalPm[1].Caption(), "300"); // 100 x 3 x 1
    asHandler([&] { window().TxtCnt[0].setText("10"); });
    // 250 x 10 x 2 = 5000 for group 0 and 300 for group 1. The totals come back as soon as the
    // count is a number again.
    EXPECT_EQ(window().LblTotalPm.Caption(), "5300");
    EXPECT_EQ(window().LblStringTotalPm[0].Caption(), "5000");
    EXPECT_EQ(window().LblStringTotalPm[1].Caption(), "300");
}

// Read as 1, "1O" gave 500 W where 5000 W was meant.
TEST_F(ArrayWindowTest, ACountThatIsNoNumberIsRefusedAtTheSave)
{
    window().Show();
    const QString refusal = "Numbers in single-byte characters only.";
    // Set after the first window() call, which resets the table.
    program().lang.LangText.set(texts::NotANumber, refusal);
    program().lang.LangText.set(284, "Series");
    program().lang.LangText.set(300, "Parallel");
    // Puts texts 284 and 300 into the column headings; the refusal names the column by these
    // words.
    asHandler([&] { window().LanguageInitial(); });
    chooseInGroup0(0, {1}); // SR-250
    const struct {
        const char *series, *parallel, *column;
    } cases[] = {{"1O", "2", "Series"}, {"10", "2x", "Parallel"}, {"2.5.1", "2", "Series"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.series + std::string(" / ") + c.parallel);
        // The message is the refusal, three blanks and the place in brackets, here "[01: Series]"
        // for the first case.
        dialogs().answer(Answer::Ok, refusal + QStringLiteral("   [01: %1]").arg(c.column));
        asHandler([&] {
            window().TxtCnt[0].setText(c.series);
            window().TxtCntH[0].setText(c.parallel);
            window().CmdBtn[FrmArraySet::Save].Click();
        });
        EXPECT_FALSE(dialogs().pending());
        // A refused save must change nothing: no customer save, the window stays open and marked
        // as edited, the typed text stays for correcting, and the stored row is still empty.
        EXPECT_EQ(customerSaves, 0);
        EXPECT_TRUE(window().Visible());
        EXPECT_TRUE(window().ArraySetEdited);
        EXPECT_EQ(window().TxtCnt[0].Text(), c.series);
        EXPECT_EQ(window().TxtCntH[0].Text(), c.parallel);
        EXPECT_EQ(stored().Row[0], customers::ModuleRow{});
    }

    // Stored counts go back as stored: "10 pcs".
    stored().Maker[0] = "Sunrise";
    stored().Row[0].Model = "SR-250";
    stored().Row[0].Series = "10 pcs";
    stored().Row[0].Parallel = "2";
    refill();
    // Drops the refusals logged by the loop, so the empty log below speaks for this save alone.
    dialogs().clear();
    asHandler([&] { window().CmdBtn[FrmArraySet::Save].Click(); });
    // "10 pcs" is no number either, but it came from the stored layout and was not typed, so the
    // save goes through without a message.
    EXPECT_TRUE(dialogs().log().empty());
    EXPECT_EQ(customerSaves, 1);
    EXPECT_EQ(stored().Row[0].Series, "10 pcs");
    EXPECT_EQ(stored().Row[0].Parallel, "2");
}

// As the Windows program does; the overall total takes 2.5
// strings as 2.5, the group's as 2.
TEST_F(ArrayWindowTest, ACountThatIsANumberIsSavedAsTyped)
{
    window().Show();
    chooseInGroup0(0, {1}); // SR-250
    const struct {
        const char *series, *parallel, *total, *group;
    } cases[] = {{"10", "2.5", "6250", "5000"}, {"1.5", "2", "750", "750"}, {"-10", "2", "-5000", "-5000"},
                 {"1 0", "2", "5000", "5000"}, {"10", "", "2500", "2500"}};
    // For 10 and 2.5 the overall total is 250 x 10 x 2.5 = 6250, the group's 250 x 10 x 2 = 5000.
    // The text is stored as typed, so "1 0" keeps its blank although it counts as 10, and an empty
    // parallel count stays empty although it counts as one string.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.series + std::string(" / ") + c.parallel);
        dialogs().clear();
        asHandler([&] {
            window().TxtCnt[0].setText(c.series);
            window().TxtCntH[0].setText(c.parallel);
            window().CmdBtn[FrmArraySet::Save].Click();
        });
        EXPECT_TRUE(dialogs().log().empty());
        EXPECT_EQ(stored().Row[0].Series, c.series);
        EXPECT_EQ(stored().Row[0].Parallel, c.parallel);
        EXPECT_EQ(stored().PmMaxText, c.total);
        EXPECT_EQ(stored().StringTotalPm[0], c.group);
    }
    // One customer save for each case, so no save was skipped or run twice.
    EXPECT_EQ(customerSaves, int(std::size(cases)));
}

// Japanese input methods type digits full-width.
TEST_F(ArrayWindowTest, CountsTypedFullWidthArriveAsDigits)
{
    window().Show();
    chooseInGroup0(0, {1}); // SR-250
    // Sent through the widget as an input method would send it, so the conversion of full-width
    // characters is part of what is tested. The second text is 2.5 with a full-width point.
    commitTyped(window().TxtCnt[0].widget(), QString::fromUtf8("\uFF11\uFF10"));
    commitTyped(window().TxtCntH[0].widget(), QString::fromUtf8("\uFF12\uFF0E\uFF15"));
    EXPECT_EQ(window().TxtCnt[0].Text(), "10");
    EXPECT_EQ(window().TxtCntH[0].Text(), "2.5");
    // 250 x 10 x 2.5 = 6250 overall and 250 x 10 x 2 = 5000 for the group, the same as for counts
    // typed in plain digits.
    EXPECT_EQ(window().LblTotalPm.Caption(), "6250");
    EXPECT_EQ(window().LblStringTotalPm[0].Caption(), "5000");
    asHandler([&] { window().CmdBtn[FrmArraySet::Save].Click(); });
    EXPECT_EQ(stored().Row[0].Series, "10");
    EXPECT_EQ(stored().Row[0].Parallel, "2.5");
}

TEST_F(ArrayWindowTest, FirstRowModelWritesTheGroupCoefficientsOthersOnlyTheirRow)
{
    // Row 0 gets SR-200 and row 1 SR-250. Each row shows its own model's Pm, Voc and Isc, but the
    // group's coefficients have to come from row 0.
    chooseInGroup0(0, {0, 1});
    auto& w = window();
    EXPECT_EQ(w.LblPm[0].Caption(), "200");
    EXPECT_EQ(w.LblVoc[0].Caption(), "SR-200-voc");
    EXPECT_EQ(w.LblIsc[1].Caption(), "SR-250-isc");
    const std::pair<platform::ui::Label*, QString> labels[] = {
        {&w.LblPmTemp[0], "-0.45"}, {&w.LblAlpha[0], "SR-200-alpha"}, {&w.LblBeta[0], "SR-200-beta"},
        {&w.LblRs[0], "SR-200-rs"}, {&w.LblK[0], "SR-200-k"}};
    for (const auto& [label, text] : labels)
        EXPECT_EQ(label->Caption(), text);
    // A reference, so the checks after the next choice see the layout as it is then.
    const customers::ArrayLayout& layout = stored();
    EXPECT_EQ(layout.PmTempCoef[0], "-0.45");
    EXPECT_EQ(layout.Alpha[0], "SR-200-alpha");
    EXPECT_EQ(layout.Beta[0], "SR-200-beta");
    EXPECT_EQ(layout.Rs[0], "SR-200-rs");
    EXPECT_EQ(layout.K[0], "SR-200-k");
    EXPECT_EQ(layout.CellsV[0], "SR-200-v");
    EXPECT_EQ(layout.CellsH[0], "SR-200-h");

    asHandler([&] { w.CmbModSel[0].setListIndex(2); }); // the legacy file has no Pm coefficient
    // The empty coefficient has to replace the earlier -0.45; leaving it would mix the values of
    // two models.
    EXPECT_EQ(w.LblPmTemp[0].Caption(), "");
    EXPECT_EQ(layout.PmTempCoef[0], "");
    EXPECT_EQ(layout.Alpha[0], "Legacy-1-alpha");
    // Group 1 has no model, so the choice in group 0 must not reach it.
    EXPECT_TRUE(layout.Alpha[1].isEmpty());
}

TEST_F(ArrayWindowTest, MakerChoiceRefillsTheGroupsModelListsAndBlanksItsRows)
{
    chooseInGroup0(0, {0, 1});
    asHandler([&] {
        window().TxtCnt[1].setText("4");
        window().TxtCntH[1].setText("2");
        // Gives group 1 a maker too, so that the check further down can tell whether its model
        // list survives the change in group 0.
        window().CmbMaker[1].setListIndex(0);
    });
    asHandler([&] { window().CmbMaker[0].setListIndex(1); });
    // The five rows of group 0. Rows 2 to 4 had no model before, but their lists are refilled as
    // well.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(entries(window().CmbModSel[i]), (QStringList{"BP-1", "BP-2"})) << i;
        EXPECT_EQ(window().CmbModSel[i].ListIndex(), -1);
        for (const QString& text : {window().TxtCnt[i].Text(), window().TxtCntH[i].Text(), window().LblPm[i].Caption(),
                                    window().LblVoc[i].Caption(), window().LblIsc[i].Caption()})
            EXPECT_TRUE(text.isEmpty()) << i;
    }
    EXPECT_EQ(entries(window().CmbModSel[5]), (QStringList{"SR-200", "SR-250", "Legacy-1"}));
    EXPECT_EQ(window().LblTotalPm.Caption(), "0");
    // Coefficients wait for a model in the first row.
    EXPECT_EQ(window().LblAlpha[0].Caption(), "SR-200-alpha");
    EXPECT_EQ(stored().Alpha[0], "SR-200-alpha");
}

TEST_F(ArrayWindowTest, DeleteClearsAMakerOrAGroupNumberWithWhatHangsOnIt)
{
    chooseInGroup0(0, {0});
    asHandler([&] {
        // Position 4 is group number 5, since the list starts at 1.
        window().CmbNoSel[0].setListIndex(4);
        window().CmbPowConMaker[0].setListIndex(0);
        window().CmbPowConSerial[0].setListIndex(1);
    });
    pressDelete(window().CmbMaker[0]);
    // Delete removes the choice of maker and empties the model list that hangs on it, which takes
    // the row out of the total.
    EXPECT_EQ(window().CmbMaker[0].ListIndex(), -1);
    EXPECT_EQ(window().CmbModSel[0].ListCount(), 0);
    EXPECT_EQ(window().LblAlpha[0].Caption(), "");
    EXPECT_EQ(stored().Alpha[0], "SR-200-alpha"); // the layout keeps them until a refill
    EXPECT_EQ(window().LblTotalPm.Caption(), "0");

    pressDelete(window().CmbPowConMaker[0]);
    // Clearing the PowCon maker leaves the group number alone. The other way round, clearing the
    // number below also clears the maker and its model list.
    EXPECT_EQ(window().CmbNoSel[0].ListIndex(), 4);
    EXPECT_EQ(window().CmbPowConSerial[0].ListCount(), 0);
    asHandler([&] { window().CmbPowConMaker[0].setListIndex(1); });
    pressDelete(window().CmbNoSel[0]);
    EXPECT_EQ(window().CmbNoSel[0].ListIndex(), -1);
    // Only the choice is gone; the ten numbers can still be chosen.
    EXPECT_EQ(window().CmbNoSel[0].ListCount(), 10);
    EXPECT_EQ(window().CmbPowConMaker[0].ListIndex(), -1);
    EXPECT_EQ(window().CmbPowConSerial[0].ListCount(), 0);
}

TEST_F(ArrayWindowTest, RefillChoosesStoredNamesIgnoringCaseAndShowsTheStoredRow)
{
    storeGroup0();
    stored().Maker[1] = "Blue Panel";
    stored().Row[5] = {"", "3", "", "", "", ""};            // empty model in the first row
    stored().Row[6] = {"BP-2", "3", "", "120", "v", "i"};   // shown, but gives no coefficients
    stored().Row[1] = {"Gone-9", "8", "1", "300", "x", "y"}; // deleted from the catalogue
    stored().Maker[2] = "Vanished Maker";
    stored().Row[10] = {"SR-200", "5", "", "200", "", ""};
    // Group 3 has no maker, so the refill has to remove this value.
    stored().Alpha[3] = "stale";
    // Stored number and expected position: "10" is the last entry at 9. Text that is no whole
    // number from 1 to 10 chooses nothing.
    const std::pair<const char*, int> groups[] = {{"10", 9}, {"11", -1}, {"2.5", -1}, {"0", -1}, {"", -1}, {"x", -1}};
    for (int g = 1; g <= 6; ++g)
        stored().Tail[std::size_t(g)].Group = groups[g - 1].first;
    // Unsaved text, which the refill has to overwrite with the stored one.
    asHandler([&] { window().TxtExData.setText("typed"); });

    refill();
    auto& w = window();
    EXPECT_EQ(w.CmbMaker[0].Text(), "Sunrise");
    EXPECT_EQ(w.CmbModSel[0].Text(), "SR-250");
    // Pm, Voc and Isc come from the stored row, not from the catalogue's SR-250 with Pm 250. The
    // coefficients checked below come from the catalogue.
    EXPECT_EQ(w.LblPm[0].Caption(), "245");
    EXPECT_EQ(w.LblVoc[0].Caption(), "stored-voc");
    EXPECT_EQ(w.LblIsc[0].Caption(), "stored-isc");
    EXPECT_EQ(w.TxtCnt[0].Text(), "10");
    EXPECT_EQ(w.TxtCntH[0].Text(), "2");
    EXPECT_EQ(stored().Alpha[0], "SR-250-alpha");
    EXPECT_EQ(w.LblAlpha[0].Caption(), "SR-250-alpha");
    // A model that is gone from the catalogue blanks the whole row, its counts and Pm included, so
    // it adds nothing to the total.
    EXPECT_EQ(w.CmbModSel[1].ListIndex(), -1);
    EXPECT_EQ(w.TxtCnt[1].Text(), "");
    EXPECT_EQ(w.LblPm[1].Caption(), "");
    EXPECT_EQ(w.CmbNoSel[0].Text(), "3");
    EXPECT_EQ(w.CmbPowConMaker[0].Text(), "Inverto");
    EXPECT_EQ(w.CmbPowConSerial[0].Text(), "IV-5");

    EXPECT_EQ(w.CmbModSel[6].Text(), "BP-2");
    // Row 6 has a model, but the group's first row is empty, and that is the row the coefficients
    // come from.
    EXPECT_EQ(w.LblAlpha[1].Caption(), "");
    EXPECT_EQ(stored().Alpha[1], "");
    EXPECT_EQ(w.CmbMaker[2].ListIndex(), -1);
    EXPECT_EQ(w.CmbModSel[10].ListIndex(), -1);
    // SR-200 exists, but its stored maker does not, so there is no model list to find it in.
    EXPECT_EQ(w.TxtCnt[10].Text(), "");
    EXPECT_EQ(stored().Alpha[3], "");
    for (int g = 1; g <= 6; ++g)
        EXPECT_EQ(w.CmbNoSel[g].ListIndex(), groups[g - 1].second) << groups[g - 1].first;

    EXPECT_EQ(w.LblTotalPm.Caption(), "5260"); // 245 x 10 x 2 + 120 x 3 recomputed
    EXPECT_EQ(w.LblStringTotalPm[0].Caption(), "4900");
    EXPECT_EQ(w.TxtExData.Text(), "Lightning arrester");
    // The hook gets the stored overall total of 4900, not the 5260 just recomputed for the label.
    EXPECT_EQ(modulePmMax, "4900");
    EXPECT_EQ(customerSaves, 0);
}

// A comma would split the customer's file. The row
// is left as Delete leaves it. Older builds' rows
// holding one stay, unasked.
TEST_F(ArrayWindowTest, AModelNameWithACommaIsRefusedWithItsName)
{
    // Called first because it resets the texts and adds the two usual makers, which puts KJ at
    // position 2.
    window();
    program().lang.LangText.set(texts::ModelWithCommaRefused, "Not chosen:");
    program().catalogue.ModuleCatalog.addMaker({"KJ", {module("KJ,250", "250", "-0.4"), module("KJ-300", "300", "-0.3")}});
    fillMakerLists();
    // A valid model first, so that there are coefficients and a count to look at after the
    // refusal.
    chooseInGroup0(2, {1});
    asHandler([&] { window().TxtCnt[0].setText("10"); });
    dialogs().answer(Answer::Ok, "Not chosen:\nKJ,250");
    asHandler([&] { window().CmbModSel[0].setListIndex(0); });
    // ASSERT, because the next check reads the last entry of the log, which has to exist.
    ASSERT_FALSE(dialogs().pending());
    EXPECT_EQ(dialogs().log().back().icon, platform::dialogs::Icon::Warning);
    auto& w = window();
    EXPECT_EQ(w.CmbModSel[0].ListIndex(), -1);
    EXPECT_EQ(w.LblPm[0].Caption(), "");
    EXPECT_EQ(w.TxtCnt[0].Text(), "");
    EXPECT_EQ(w.LblTotalPm.Caption(), "0");
    // The refused model must not write its coefficients, so those of KJ-300 stay in the label and
    // in the stored layout.
    EXPECT_EQ(w.LblAlpha[0].Caption(), "KJ-300-alpha");
    EXPECT_EQ(stored().Alpha[0], "KJ-300-alpha");

    stored().Maker[0] = "KJ";
    stored().Row[0] = {"KJ,250", "10", "2", "250", "37", "8.5"};
    stored().Row[1] = {"KJ-300", "8", "", "300", "40", "9"};
    dialogs().clear();
    refill();
    EXPECT_TRUE(dialogs().log().empty());
    EXPECT_EQ(w.CmbModSel[0].Text(), "KJ,250");
    EXPECT_EQ(w.TxtCnt[0].Text(), "10");
    EXPECT_EQ(w.LblPm[0].Caption(), "250");
    EXPECT_EQ(w.CmbModSel[1].Text(), "KJ-300");
    // 250 x 10 x 2 + 300 x 8 = 7400: the stored row with the comma is chosen and counted like any
    // other.
    EXPECT_EQ(w.LblTotalPm.Caption(), "7400");
}

TEST_F(ArrayWindowTest, SaveCopiesTheWindowIntoTheLayoutAndRunsTheCustomerSaveOnce)
{
    window().Show();
    chooseInGroup0(0, {0, 1});
    // The total is 200 x 10 + 250 x 4 x 2 = 4000 W. Row 0 has no parallel count, which counts as
    // one string but is stored as an empty text.
    asHandler([&] {
        window().TxtCnt[0].setText("10");
        window().TxtCntH[1].setText("2");
        window().TxtCnt[1].setText("4");
        window().TxtExData.setText("Monitor unit");
        window().CmdBtn[FrmArraySet::Save].Click();
    });
    EXPECT_EQ(customerSaves, 1);
    const customers::ArrayLayout& layout = stored();
    EXPECT_EQ(layout.Row[0], (customers::ModuleRow{"SR-200", "10", "", "200", "SR-200-voc", "SR-200-isc"}));
    EXPECT_EQ(layout.Row[1], (customers::ModuleRow{"SR-250", "4", "2", "250", "SR-250-voc", "SR-250-isc"}));
    // A row that was not touched is stored empty.
    EXPECT_EQ(layout.Row[2], customers::ModuleRow{});
    EXPECT_EQ(layout.PmMaxText, "4000");
    EXPECT_EQ(layout.StringTotalPm[0], "4000");
    // Groups without modules are stored with "0", not with an empty total.
    EXPECT_EQ(layout.StringTotalPm[9], "0");
    EXPECT_EQ(layout.ExDataText, "Monitor unit");
    EXPECT_EQ(modulePmMax, "4000");
    // A successful save hides the window and leaves the main window showing.
    EXPECT_FALSE(window().Visible());
    ASSERT_NE(program().windows.FrmMain.loaded(), nullptr);
    EXPECT_TRUE(program().windows.FrmMain.loaded()->Visible());
}

TEST_F(ArrayWindowTest, CancelAfterAnEditKeyAsksAndNoShowsTheStoredLayoutAgain)
{
    storeGroup0();
    refill();
    typeKey(Qt::Key_7); // into the series count of row 0
    EXPECT_TRUE(window().ArraySetEdited);
    // Chosen after the key press, so that the No below has more than the typed text to undo.
    asHandler([&] { window().CmbNoSel[0].setListIndex(9); });

    dialogs().answer(Answer::No, "Save the changes?");
    asHandler([&] { window().CmdBtn[FrmArraySet::Cancel].Click(); });
    // No drops the changes: the stored layout is shown again, nothing is saved and the edit mark
    // is cleared, so that a later cancel has no reason to ask.
    EXPECT_FALSE(window().ArraySetEdited);
    EXPECT_EQ(window().TxtCnt[0].Text(), "10");
    EXPECT_EQ(window().CmbNoSel[0].Text(), "3");
    EXPECT_EQ(customerSaves, 0);
    EXPECT_FALSE(window().Visible());
    EXPECT_EQ(modulePmMax, "4900");

    // Yes saves first.
    typeKey(Qt::Key_8);
    dialogs().answer(Answer::Yes, "Save the changes?");
    asHandler([&] { window().CmdBtn[FrmArraySet::Cancel].Click(); });
    EXPECT_EQ(customerSaves, 1);
    EXPECT_EQ(stored().Row[0].Series, "108");
}

TEST_F(ArrayWindowTest, CancelUndoesMouseOnlyChoicesCoefficientsIncluded)
{
    storeGroup0();
    refill();
    // Choices from lists, without a key press, so the window does not count as edited and Cancel
    // has nothing to ask.
    asHandler([&] {
        window().CmbMaker[0].setListIndex(1);
        window().CmbModSel[0].setListIndex(0);
        window().CmbPowConMaker[0].setListIndex(1);
    });
    // The state this test depends on: the choice has already changed the stored coefficients
    // although nothing was saved. ASSERT, since the rest proves nothing without it.
    ASSERT_EQ(stored().Alpha[0], "BP-1-alpha");
    ASSERT_FALSE(window().ArraySetEdited);

    asHandler([&] { window().CmdBtn[FrmArraySet::Cancel].Click(); }); // nothing asked
    EXPECT_EQ(window().CmbMaker[0].Text(), "Sunrise");
    EXPECT_EQ(window().CmbModSel[0].Text(), "SR-250");
    EXPECT_EQ(window().LblPm[0].Caption(), "245");
    EXPECT_EQ(window().CmbPowConMaker[0].Text(), "Inverto");
    EXPECT_EQ(window().CmbPowConSerial[0].Text(), "IV-5");
    // The refill looks SR-250 up again and writes its coefficients over those of BP-1, so the
    // stored layout is undone along with the window.
    EXPECT_EQ(stored().Alpha[0], "SR-250-alpha");
    EXPECT_EQ(stored().PmTempCoef[0], "-0.41");
    EXPECT_EQ(window().LblAlpha[0].Caption(), "SR-250-alpha");
    EXPECT_EQ(window().LblTotalPm.Caption(), "4900");
}

TEST_F(ArrayWindowTest, CloseBoxHidesAndAsksOnlyAfterEdits)
{
    window().Show();
    // False means that the close is turned down; the window hides itself instead and can be shown
    // again.
    asHandler([&] { EXPECT_FALSE(window().requestClose(platform::ui::CloseReason::CloseBox)); });
    EXPECT_FALSE(window().Visible());
    EXPECT_TRUE(program().windows.FrmMain.loaded()->Visible());

    // Shows the window again and types into the series count of row 0, so that this time there is
    // an edit to ask about.
    typeKey(Qt::Key_A);
    dialogs().answer(Answer::No, "Save the changes?");
    asHandler([&] { EXPECT_FALSE(window().requestClose(platform::ui::CloseReason::CloseBox)); });
    EXPECT_FALSE(window().ArraySetEdited);
    EXPECT_EQ(window().TxtCnt[0].Text(), ""); // the stored layout again, as after the cancel's No
    EXPECT_EQ(customerSaves, 0);
}

// An input method commits text without key presses.
TEST_F(ArrayWindowTest, TextAnInputMethodCommitsIsAnEdit)
{
    window().Show();
    chooseInGroup0(0, {1}); // SR-250
    const struct {
        const char* name;
        // A reference, so the loop works on the window's own boxes.
        platform::ui::TextBox& box;
    } boxes[] = {{"series", window().TxtCnt[0]}, {"parallel", window().TxtCntH[0]}, {"other", window().TxtExData}};
    for (const auto& c : boxes) {
        SCOPED_TRACE(c.name);
        // Cleared each time, so that every box has to set the mark by itself.
        window().ArraySetEdited = false;
        commitTyped(c.box.widget(), QString::fromUtf8("\uFF12")); // a full-width 2
        EXPECT_TRUE(window().ArraySetEdited);
    }
    dialogs().answer(Answer::Yes, "Save the changes?");
    asHandler([&] { window().CmdBtn[FrmArraySet::Cancel].Click(); });
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(stored().Row[0].Series, "2");
    EXPECT_EQ(stored().Row[0].Parallel, "2");
    // The free text keeps the full-width character as typed, while both counts above were turned
    // into a plain 2.
    EXPECT_EQ(stored().ExDataText, QString::fromUtf8("\uFF12"));
}

TEST_F(ArrayWindowTest, CopyAndPasteAGroupFromTheTabMenu)
{
    // There is nothing to paste before the first copy.
    EXPECT_FALSE(window().MnuCopyPaste[FrmArraySet::Paste].Enabled());
    chooseInGroup0(0, {1, 2});
    asHandler([&] {
        window().TxtCnt[0].setText("12");
        window().TxtCntH[1].setText("3");
        window().CmbNoSel[0].setListIndex(1);
        window().CmbPowConMaker[0].setListIndex(0);
        window().CmbPowConSerial[0].setListIndex(1);
        window().MnuCopyPaste.Click(FrmArraySet::Copy);
    });
    EXPECT_TRUE(window().MnuCopyPaste[FrmArraySet::Paste].Enabled());
    // Copying changes nothing in the layout, so it is no edit. Pasting below is one.
    EXPECT_FALSE(window().ArraySetEdited);

    asHandler([&] {
        // The copy goes to the group of the current tab: tab 4 has rows 20 to 24, so rows 0 and 1
        // arrive at 20 and 21.
        window().SSTab1.setTab(4);
        window().MnuCopyPaste.Click(FrmArraySet::Paste);
    });
    EXPECT_TRUE(window().ArraySetEdited);
    EXPECT_EQ(window().CmbMaker[4].Text(), "Sunrise");
    EXPECT_EQ(window().CmbModSel[20].Text(), "SR-250");
    EXPECT_EQ(window().CmbModSel[21].Text(), "Legacy-1");
    EXPECT_EQ(window().LblPm[21].Caption(), "180");
    EXPECT_EQ(window().TxtCnt[20].Text(), "12");
    EXPECT_EQ(window().TxtCntH[21].Text(), "3");
    EXPECT_EQ(window().CmbNoSel[4].Text(), "2");
    EXPECT_EQ(window().CmbPowConSerial[4].Text(), "IV-5");
    // A paste also writes the coefficients of the first row's model into the target group, as a
    // choice by hand does.
    EXPECT_EQ(stored().Alpha[4], "SR-250-alpha");
}

TEST_F(ArrayWindowTest, PasteOfPositionsTheListsNoLongerHoldPastesNone)
{
    // Maker 1 and, below, PowCon maker 1 are the second entries, which no longer exist after the
    // catalogue is replaced.
    chooseInGroup0(1, {1});
    asHandler([&] {
        window().CmbPowConMaker[0].setListIndex(1);
        window().CmbPowConSerial[0].setListIndex(0);
        window().MnuCopyPaste.Click(FrmArraySet::Copy);
    });
    // The catalogue reread: one maker of each kind.
    auto& catalogue = program().catalogue;
    catalogue.ModuleCatalog = {};
    catalogue.ModuleCatalog.addMaker({"Sunrise", {module("SR-200", "200", "")}});
    catalogue.PowConCatalog = {};
    catalogue.PowConCatalog.addMaker(powConMaker("Inverto", {"IV-4"}));
    // The lists keep their old entries until they are filled again.
    fillMakerLists();

    asHandler([&] {
        window().SSTab1.setTab(2);
        window().MnuCopyPaste.Click(FrmArraySet::Paste);
    });
    // Position 1 no longer exists in a list of one entry, so nothing is chosen; taking the
    // remaining maker instead would paste a wrong one.
    EXPECT_EQ(window().CmbMaker[2].ListIndex(), -1);
    EXPECT_EQ(window().CmbModSel[10].ListIndex(), -1);
    EXPECT_EQ(window().CmbPowConMaker[2].ListIndex(), -1);
    EXPECT_TRUE(window().ArraySetEdited);
}

TEST_F(ArrayWindowTest, RightClickOnTheTabsOpensTheCopyPasteMenu)
{
    window().Show();
    // The clicks have to go to the tab bar inside the tab control, as the tab rectangles are given
    // in its coordinates.
    auto* strip = window().SSTab1.widget()->findChild<QTabBar*>();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(3).center());
    EXPECT_FALSE(window().MnuCopyPasteMenu.menu()->isVisible());
    // A press without a release is enough to open the menu.
    QTest::mousePress(strip, Qt::RightButton, {}, strip->tabRect(1).center());
    EXPECT_TRUE(window().MnuCopyPasteMenu.menu()->isVisible());
    // Closes the popup so that it does not stay open beyond the test.
    window().MnuCopyPasteMenu.menu()->hide();
}

TEST_F(ArrayWindowTest, EditKeysMarkTheWindowEdited)
{
    // Keys that type or delete mark the window, those on the number pad included. Ctrl+C, arrows,
    // Tab and F2 do not.
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, bool> cases[] = {
        {Qt::Key_5, Qt::NoModifier, true},         {Qt::Key_2, Qt::KeypadModifier, true},
        {Qt::Key_Plus, Qt::KeypadModifier, true},  {Qt::Key_B, Qt::NoModifier, true},
        {Qt::Key_Backspace, Qt::NoModifier, true}, {Qt::Key_C, Qt::ControlModifier, false},
        {Qt::Key_Left, Qt::NoModifier, false},     {Qt::Key_Down, Qt::NoModifier, false},
        {Qt::Key_Tab, Qt::NoModifier, false},      {Qt::Key_F2, Qt::NoModifier, false},
    };
    for (const auto& [key, modifiers, marks] : cases) {
        // Cleared before each key, because a mark left by the key before would hide a missing one.
        window().ArraySetEdited = false;
        typeKey(key, modifiers);
        EXPECT_EQ(window().ArraySetEdited, marks) << key << " " << modifiers;
    }
}

TEST_F(ArrayWindowTest, CaptionsComeFromTheTextTable)
{
    auto& w = window();
    auto& table = program().lang.LangText;
    // Each text carries its own number, so a caption that takes the wrong text shows which one it
    // took.
    for (int number : {280, 281, 282, 283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298,
                       299, 300, 683, 684, 685, 686, 725, 726})
        table.set(number, QString("text %1").arg(number));
    asHandler([&] {
        // Copy enables Paste, so the last check can show that LanguageInitial turns it off again.
        w.MnuCopyPaste.Click(FrmArraySet::Copy);
        w.LanguageInitial();
    });
    EXPECT_EQ(w.Caption(), "text 280");
    // Offset within a group's labels and the text expected there. Each group has ten labels:
    // offset 3 of group 9 is label 93. Label 0 lies before the groups and is checked by itself
    // below.
    const std::pair<int, int> headings[] = {{1, 282}, {2, 283}, {3, 284}, {4, 300}, {5, 285}, {6, 286}, {7, 287},
                                            {8, 289}, {9, 290}, {10, 291}};
    // The first and the last group, which would show a wrong offset at either end.
    for (int g : {0, 9}) {
        for (const auto& [offset, number] : headings)
            EXPECT_EQ(w.LblArrayMess[10 * g + offset].Caption(), QString("text %1").arg(number)) << g << " " << offset;
        EXPECT_EQ(w.FraArrayModule[g].Caption(), "text 281");
        EXPECT_EQ(w.FraArrayPowCon[g].Caption(), "text 288");
        EXPECT_EQ(w.LblStringPm[g].Caption(), "text 297");
        EXPECT_EQ(w.FraCorrect[g].Caption(), "text 298");
        EXPECT_EQ(w.LblPmTempCorrectTitle[g].Caption(), "text 299");
        EXPECT_EQ(w.LblAlphaTitle[g].Caption(), "text 683");
        EXPECT_EQ(w.LblBetaTitle[g].Caption(), "text 684");
        EXPECT_EQ(w.LblRsTitle[g].Caption(), "text 685");
        EXPECT_EQ(w.LblKTitle[g].Caption(), "text 686");
        EXPECT_EQ(w.FraStringSel[g].Caption(), "text 296");
        // Tab captions are the group numbers in two digits and do not come from the text table.
        EXPECT_EQ(w.SSTab1.TabCaption(g), g == 0 ? "01" : "10");
    }
    EXPECT_EQ(w.FraArrayExt.Caption(), "text 292");
    EXPECT_EQ(w.LblArrayMess[0].Caption(), "text 293");
    EXPECT_EQ(w.CmdBtn[FrmArraySet::Save].Caption(), "text 294");
    EXPECT_EQ(w.CmdBtn[FrmArraySet::Cancel].Caption(), "text 295");
    EXPECT_EQ(w.MnuCopyPaste[FrmArraySet::Copy].Caption(), "text 725");
    EXPECT_EQ(w.MnuCopyPaste[FrmArraySet::Paste].Caption(), "text 726");
    EXPECT_FALSE(w.MnuCopyPaste[FrmArraySet::Paste].Enabled());
}
