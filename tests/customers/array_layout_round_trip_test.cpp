/*
 * Follows an array layout from the controls of the array window to the customer's files and back.
 * SetUp writes a small catalogue and one customer, then opens that customer. The first test fills
 * all groups, saves, drops the state in memory and the window's contents, reads the files again
 * and compares the controls as one text. The second checks the saved rows by position when a model
 * name cannot be stored. Changes to controls and clicks run inside asHandler, as they would from
 * an event.
 */
#include "customer_page_support.h"

#include "catalogue/ui/array_window.h"
#include "catalogue/ui/array_window_display.h"
#include "catalogue/core/model_file_format.h"
#include "text/core/text_numbers.h"

using catalogue::FrmArraySet;

namespace {

// The Pm varies by model while the other figures are the same for all, so a wrong model shows in
// the totals.
void writeModule(const QString& path, const QString& pm)
{
    catalogue::ModuleModel model;
    model.Pm = pm;
    model.Voc = "37.5";
    model.Isc = "8.9";
    model.Alpha = "0.05";
    model.Beta = "-0.3";
    writeFile(path, catalogue::moduleFileLines(model).join("\r\n").toLatin1() + "\r\n");
}

// On disk before the main window reads the catalogue.
class ArrayLayoutRoundTripTest : public CustomerPageTest {
protected:
    // The catalogue files come first because the main window reads them as it loads, and the array
    // window's lists are filled from them.
    void SetUp() override
    {
        CustomerPageTest::SetUp();
        for (const QString maker : {"Alpha Solar", "Beta Panel"})
            for (const QString model : {"M-250", "M-300"})
                writeModule(dataRoot() + "/MODULE_DATA/" + maker + '/' + model + ".dat", model.mid(2));
        for (const QString maker : {"Grid Co", "Inverto"})
            for (const QString model : {"P-4", "P-5"})
                writeFile(dataRoot() + "/POWER_CONDITIONER_DATA/" + maker + '/' + model + ".dat",
                          QByteArray("\r\n").repeated(25));
        storeCustomer("1", "Tanaka", {"roof"});
        mainWindow();
        asHandler([&] { page().UserListIni(true); });
        open("1");
    }
    FrmArraySet& window() { return program().windows.FrmArraySet.get(); }

    // Choices differ per group, so a mix-up shows.
    void enterGroup(int g)
    {
        FrmArraySet& w = window();
        w.CmbMaker[g].setListIndex(g % 2);
        for (int r = 0; r < customers::RowsPerBlock; ++r) {
            const int i = customers::RowsPerBlock * g + r;
            w.CmbModSel[i].setListIndex((g + r) % 2);
            w.TxtCnt[i].setText(QString::number(10 + r));
            w.TxtCntH[i].setText(QString::number(1 + (g + r) % 3));
        }
        w.CmbNoSel[g].setListIndex(9 - g);
        w.CmbPowConMaker[g].setListIndex((g + 1) % 2);
        w.CmbPowConSerial[g].setListIndex(g % 2);
    }

    // One line per control the layout is stored from.
    QString controls()
    {
        FrmArraySet& w = window();
        QStringList texts{w.LblTotalPm.Caption(), w.TxtExData.Text()};
        for (int g = 0; g < customers::BlockCount; ++g) {
            texts << w.CmbMaker[g].Text() << w.CmbNoSel[g].Text() << w.CmbPowConMaker[g].Text()
                  << w.CmbPowConSerial[g].Text() << w.LblStringTotalPm[g].Caption() << w.LblAlpha[g].Caption();
            for (int r = 0; r < customers::RowsPerBlock; ++r) {
                const int i = customers::RowsPerBlock * g + r;
                texts << w.CmbModSel[i].Text() << w.TxtCnt[i].Text() << w.TxtCntH[i].Text() << w.LblPm[i].Caption()
                      << w.LblVoc[i].Caption() << w.LblIsc[i].Caption();
            }
        }
        return texts.join('\n');
    }
    void openArrayWindow()
    {
        asHandler([&] { mainWindow().CmdBtn[MainButton::ArrayWindow].Click(); });
    }
};

} // namespace

TEST_F(ArrayLayoutRoundTripTest, EveryControlOfEveryGroupComesBackAfterARestart)
{
    openArrayWindow();
    asHandler([&] {
        for (int g = 0; g < customers::BlockCount; ++g)
            enterGroup(g);
        window().TxtExData.setText("Lightning arrester\nMonitoring unit");
    });
    window().ArraySetEdited = true; // as the keys typed into the counts mark it
    const QString entered = controls();
    ASSERT_EQ(window().CmbPowConSerial[9].Text(), "P-5");
    // Each row adds Pm x TxtCnt x TxtCntH. Group 0 gives 250x10x1 + 300x11x2 + 250x12x3 + 300x13x1
    // + 250x14x2 = 29000; ten groups of five rows give 326900.
    ASSERT_EQ(window().LblTotalPm.Caption(), "326900");
    asHandler([&] { window().CmdBtn_Click(FrmArraySet::Save); });
    EXPECT_EQ(page().LblModulePmMax.Caption(), "326900");

    // State dropped; read again from the files.
    program().customers = customers::CustomerState{};
    // Showing the empty state clears the window. Otherwise the comparison below could pass on
    // controls that were never refilled.
    asHandler([&] { catalogue::ArraySetDisplay(program()); });
    ASSERT_TRUE(window().CmbMaker[0].Text().isEmpty());
    asHandler([&] { page().UserListIni(true); });
    open("1");
    EXPECT_EQ(page().LblModulePmMax.Caption(), "326900");
    openArrayWindow();
    EXPECT_EQ(controls(), entered);

    // Unchanged: an unexpected question fails the test.
    const QByteArray saved = readFile(users() + "/1_Tanaka/MakerData.csv");
    // Filling the window from the files must not count as an edit, or Cancel would ask about
    // changes.
    asHandler([&] { window().CmdBtn_Click(FrmArraySet::Cancel); });
    EXPECT_EQ(readFile(users() + "/1_Tanaka/MakerData.csv"), saved);
    EXPECT_EQ(controls(), entered);
}

// The Windows program reads its rows by position.
TEST_F(ArrayLayoutRoundTripTest, AModelNameWithACommaNeverReachesTheFile)
{
    writeModule(dataRoot() + "/MODULE_DATA/Alpha Solar/KJ,250.dat", "250");
    // The main window read the catalogue in SetUp, before this file existed.
    asHandler([&] { mainWindow().cataloguePage().ModuleDataRead(); });
    openArrayWindow();
    FrmArraySet& w = window();
    dialogs().answer(platform::dialogs::Answer::Ok, text(texts::ModelWithCommaRefused) + "\nKJ,250");
    asHandler([&] {
        w.CmbMaker[0].setListIndex(0);
        ASSERT_EQ(w.CmbModSel[0].List(0), "KJ,250");
        // The count is typed first, so the row already holds something when its model is refused.
        w.TxtCnt[0].setText("10");
        w.CmbModSel[0].setListIndex(0);
        w.CmbModSel[1].setListIndex(1);
        w.TxtCnt[1].setText("8");
    });
    EXPECT_FALSE(dialogs().pending());
    asHandler([&] { w.CmdBtn_Click(FrmArraySet::Save); });
    const QStringList lines = QString::fromLatin1(readFile(users() + "/1_Tanaka/MakerData.csv")).split("\r\n");
    // The lines below are read by index, which needs at least four.
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[1], "Alpha Solar");
    // The refused row is stored with all six fields empty, the typed 10 included. It still takes
    // up its line, so the second row keeps its position.
    EXPECT_EQ(lines[2], ",,,,,");
    EXPECT_EQ(lines[3], "M-250,8,250,37.5,8.9,");
    EXPECT_FALSE(lines.join('\n').contains("KJ"));
}
