// Only OK stores; the preview always redraws.
#include "platform/ui/colour.h"
#include "plot/ui/frm_report_wave_color.h"
#include "print_support.h"
#include "text/core/text_numbers.h"

#include <QFile>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

using platform::dialogs::Answer;
using platform::ui::CloseReason;
using plot::FrmReportWaveColor;

// Colours hold red in the lowest byte and blue in the highest, so 0x0000FF is red. Stale marks a
// swatch that no redraw has touched.
constexpr std::uint32_t Green = 0x00FF00, Red = 0x0000FF, Stale = 0x123456;

// Opens the colour dialog from a swatch of the preview, acts inside it and checks three places
// afterwards: the colour table in memory, the settings file and the drawn preview. Actions in the
// dialog have to go through inDialog, as the double click does not return while the dialog is
// open.
class CurveColourDialogTest : public PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        // expectRedrawn looks for a curve in each P-V colour as well as each I-V one, so the P-V
        // curves have to be switched on.
        asHandler([&] { page().ChkPV_VIEW.setValue(1); });
    }

    // `inside` closes the dialog; else the test does.
    void inDialog(const std::function<void(FrmReportWaveColor&)>& inside, int row = 0, bool pvSwatch = false)
    {
        // Queued before the double click below, which blocks until the dialog closes. The timer
        // then fires from the dialog's own event loop, with the dialog already loaded.
        QTimer::singleShot(0, [&] {
            FrmReportWaveColor* dialog = program().windows.FrmReportWaveColor.loaded();
            if (!dialog) {
                ADD_FAILURE() << "no dialog";
                return;
            }
            dialog->userEvent([&] { inside(*dialog); });
            // The window is looked up again, because `inside` may have unloaded it and the old
            // pointer would dangle. A dialog left open is closed here, or the double click would
            // never return and the test would hang; after a session end it is left alone.
            if (FrmReportWaveColor* open = program().windows.FrmReportWaveColor.loaded(); open && open->Visible() && !ended()) {
                ADD_FAILURE() << "the dialog stayed open";
                open->Unload();
            }
        });
        asHandler([&] { pvSwatch ? preview().PicPV_DblClick(row) : preview().PicIV_DblClick(row); });
    }
    static void click(FrmReportWaveColor& dialog, bool ok)
    {
        ok ? dialog.OKButton_Click() : dialog.CancelButton_Click();
    }
    void chooseTwo(FrmReportWaveColor& dialog)
    {
        // The answers are used in the order given, so the P-V swatch opened first takes Green and
        // the I-V swatch takes Red.
        dialogs().answerColour(Green).answerColour(Red);
        dialog.PivPV_DblClick(1);
        dialog.PivIV_DblClick(12);
        EXPECT_EQ(dialog.PivPV[1].BackColor(), Green);
        EXPECT_EQ(dialog.PivIV[12].BackColor(), Red);
    }

    QString stored(const QString& key, int curveNo)
    {
        // Curves count from 0 in the table but from 1 in the settings: curve 12 is stored under
        // "13".
        return program().settings.RegStrGet(key, QString::number(curveNo + 1));
    }
    QByteArray settingsFile() { return readFile(system().configFile); }

    // For the refresh to replace.
    void spoilPreview()
    {
        for (int row = 0; row < report::TableRows; ++row)
            preview().PicIV[row].setBackColor(Stale);
        preview().PicWave.drawing().Cls();
        // An empty chart to begin with, so that whatever expectRedrawn finds was drawn after this
        // point.
        ASSERT_TRUE(commandsIn(chart()).empty());
    }
    // Rows without a curve keep the stale swatch.
    void expectRedrawn(int marked, int topRow = 0)
    {
        EXPECT_TRUE(printedTexts(chart()).contains(T(texts::ChartTitle)));
        const plot::WaveColorTable& table = program().plot.WaveColor;
        for (int row = 0; row < report::TableRows; ++row) {
            // With the list scrolled by two, row 0 shows curve 2. With three marked and no
            // scrolling, rows 0 to 2 are repainted and row 3 keeps the stale colour.
            const int curveNo = topRow + row;
            const bool listed = curveNo < marked;
            EXPECT_EQ(preview().PicIV[row].BackColor(), listed ? table[plot::IvCurve][std::size_t(curveNo)] : Stale) << row;
            if (listed) {
                EXPECT_EQ(preview().PicPV[row].BackColor(), table[plot::PvCurve][std::size_t(curveNo)]) << row;
            }
        }
        // The chart is checked for every marked curve, including those scrolled out of the table.
        for (int n = 0; n < marked; ++n) {
            EXPECT_EQ(curves(table[plot::IvCurve][std::size_t(n)]), 1) << n;
            EXPECT_EQ(curves(table[plot::PvCurve][std::size_t(n)]), 1) << n;
        }
    }
};

// Swatches show the table in memory, never stored.
TEST_F(CurveColourDialogTest, OpensFromAnySwatchFilledFromTheTable)
{
    openPreview(12);
    // One I-V and one P-V swatch, in different rows: whichever is clicked, the same dialog opens
    // with the whole table.
    for (auto [row, pv] : {std::pair{0, false}, std::pair{9, true}}) {
        SCOPED_TRACE(row);
        inDialog(
            [&](FrmReportWaveColor& dialog) {
                EXPECT_TRUE(dialog.Visible());
                EXPECT_EQ(dialog.widget()->windowModality(), Qt::ApplicationModal);
                EXPECT_EQ(dialog.widget()->parentWidget(), preview().widget());
                // Equal minimum and maximum sizes mean the user cannot resize the dialog.
                EXPECT_EQ(dialog.widget()->minimumSize(), dialog.widget()->maximumSize());
                EXPECT_EQ(dialog.ScaleWidth(), 3630);
                EXPECT_EQ(dialog.ScaleHeight(), 5565);
                const QPoint centre = dialog.widget()->frameGeometry().center();
                EXPECT_LE((centre - dialog.widget()->screen()->availableGeometry().center()).manhattanLength(), 4);
                EXPECT_EQ(dialog.Caption(), T(texts::ColoursCaption));
                EXPECT_EQ(dialog.OKButton.Caption(), T(texts::ColoursOk));
                EXPECT_EQ(dialog.CancelButton.Caption(), T(texts::ColoursCancel));
                EXPECT_EQ(dialog.Label1[10].Caption(), T(texts::IvHeading));
                EXPECT_EQ(dialog.Label1[11].Caption(), T(texts::PvHeading));
                for (int k = 0; k < plot::CurveCount; ++k) {
                    // The captions come from two runs of text numbers: curve 9 has 700, and curve
                    // 10 starts again at 738.
                    EXPECT_EQ(dialog.lineLabel(k).Caption(), T(k < 10 ? 691 + k : 728 + k)) << k;
                    EXPECT_EQ(dialog.lineLabel(k).Top(), 300 + 255 * k) << k;
                    EXPECT_EQ(dialog.PivPV[k].BackColor(), pvColour(k)) << k;
                    EXPECT_EQ(dialog.PivIV[k].BackColor(), ivColour(k)) << k;
                    EXPECT_EQ(dialog.PivIV[k].Top(), dialog.lineLabel(k).Top()) << k;
                }
                // Esc is no cancel here.
                QTest::keyClick(dialog.widget(), Qt::Key_Escape);
                EXPECT_TRUE(dialog.Visible());
                dialog.CancelButton_Click();
            },
            row, pv);
        // Closing unloads the dialog rather than hiding it, so the next opening fills its swatches
        // from the table again.
        EXPECT_FALSE(program().windows.FrmReportWaveColor.loaded());
    }
}

TEST_F(CurveColourDialogTest, CancelAndTheCloseBoxChangeNothingButRedraw)
{
    openPreview(12);
    const plot::WaveColorTable table = program().plot.WaveColor;
    const QByteArray settings = settingsFile();
    // The second pass scrolls by two rows, which shows that the redraw keeps the scroll position
    // instead of starting from curve 0.
    for (auto [closeBox, topRow] : {std::pair{false, 0}, std::pair{true, 2}}) {
        SCOPED_TRACE(closeBox);
        scrollTo(topRow);
        spoilPreview();
        inDialog([&](FrmReportWaveColor& dialog) {
            chooseTwo(dialog);
            // The cast gives both branches of the conditional the type void, as requestClose
            // returns a value.
            closeBox ? (void)dialog.requestClose(CloseReason::CloseBox) : dialog.CancelButton_Click();
        });
        EXPECT_EQ(program().plot.WaveColor, table);
        EXPECT_EQ(settingsFile(), settings);
        expectRedrawn(12, topRow);
    }
    EXPECT_FALSE(ended());
}

TEST_F(CurveColourDialogTest, OnlyTheRowsListingACurveAreRepainted)
{
    openPreview(3);
    spoilPreview();
    inDialog([&](FrmReportWaveColor& dialog) { dialog.OKButton_Click(); });
    expectRedrawn(3);
}

// Values are stored as decimal texts of the colours.
TEST_F(CurveColourDialogTest, OkWithoutAChangeRewritesAllFortyValues)
{
    openPreview();
    // Key "7" belongs to curve 6. The wrong value is put into the settings only, while the table
    // still holds the right colour; if OK stored just the changed swatches, it would survive.
    ASSERT_TRUE(program().settings.RegStrSet(services::PvColourKeyPath, "7", "-5"));
    inDialog([&](FrmReportWaveColor& dialog) { dialog.OKButton_Click(); });
    for (int k = 0; k < plot::CurveCount; ++k) {
        EXPECT_EQ(stored(services::PvColourKeyPath, k), QString::number(pvColour(k))) << k;
        EXPECT_EQ(stored(services::IvColourKeyPath, k), QString::number(ivColour(k))) << k;
    }
    EXPECT_TRUE(dialogs().log().empty());
}

// A cancelled choice leaves its swatch without a word.
TEST_F(CurveColourDialogTest, ANewColourReachesEveryChartAndTheNextStart)
{
    openPreview();
    inDialog([&](FrmReportWaveColor& dialog) {
        chooseTwo(dialog);
        // An empty answer stands for a colour choice that was cancelled.
        dialogs().answerColour(std::nullopt);
        dialog.PivIV_DblClick(2);
        EXPECT_EQ(dialog.PivIV[2].BackColor(), ivColour(2));
        dialog.OKButton_Click();
    });
    // Three colour choices and nothing else: neither the cancelled one nor the storing brought up
    // a further box.
    EXPECT_EQ(dialogs().log().size(), 3u);
    const plot::WaveColorTable& table = program().plot.WaveColor;
    EXPECT_EQ(table[plot::PvCurve][1], Green);
    EXPECT_EQ(table[plot::IvCurve][12], Red);
    // The decimal forms of the two colours: 0x00FF00 is 65280 and 0x0000FF is 255.
    EXPECT_EQ(stored(services::PvColourKeyPath, 1), "65280");
    EXPECT_EQ(stored(services::IvColourKeyPath, 12), "255");
    EXPECT_EQ(preview().PicPV[1].BackColor(), Green);
    EXPECT_EQ(curves(Green), 1);

    auto& sheet = loadCurveSheet();
    EXPECT_EQ(sheet.PicPV[1].BackColor(), Green);
    EXPECT_EQ(polylinesIn(sheet.PicWave.drawing(), Green).size(), 1u);
    // Curve 20 is never stored.
    plot::WaveColorTable next = table;
    // The table has one entry more than there are stored curves. Loading leaves that entry 0, so
    // it is zeroed here before the whole tables are compared.
    next[plot::PvCurve][plot::CurveCount] = next[plot::IvCurve][plot::CurveCount] = 0;
    EXPECT_EQ(plot::loadCurveColours(program().settings), next);
}

// One box, not one per value; the dialog still closes
// and the colours hold for this run.
TEST_F(CurveColourDialogTest, AReadOnlySettingsFileIsToldOnce)
{
    openPreview();
    const QByteArray settings = settingsFile();
    // Needs an account that the permission bits bind; root could still write the file and no
    // message would come.
    ASSERT_TRUE(QFile::setPermissions(system().configFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    inDialog([&](FrmReportWaveColor& dialog) {
        chooseTwo(dialog);
        // A single answer for a whole round of failing writes, which the count below confirms.
        dialogs().answer(Answer::Ok, T(texts::SettingNotSaved));
        dialog.OKButton_Click();
    });
    EXPECT_EQ(dialogs().texts().filter(T(texts::SettingNotSaved)).size(), 1);
    EXPECT_FALSE(program().windows.FrmReportWaveColor.loaded());
    EXPECT_EQ(program().plot.WaveColor[plot::PvCurve][1], Green);
    // The file stays as it was while the table and the preview already carry the new colour, so
    // the change lasts only until the program ends.
    EXPECT_EQ(settingsFile(), settings);
    EXPECT_EQ(preview().PicPV[1].BackColor(), Green);
}

// Session end with the dialog or the preview open:
// the program ends and stores nothing.
class CurveColourSessionEndTest : public CurveColourDialogTest, public testing::WithParamInterface<bool> {};

TEST_P(CurveColourSessionEndTest, StoresNothing)
{
    const bool dialogOpen = GetParam();
    openPreview();
    const QByteArray settings = settingsFile();
    if (dialogOpen) {
        inDialog([&](FrmReportWaveColor& dialog) {
            // Two colours are chosen first, so there is something that could be stored when the
            // session ends.
            chooseTwo(dialog);
            (void)dialog.requestClose(CloseReason::System);
        });
    } else {
        asHandler([&] { (void)preview().requestClose(CloseReason::System); });
    }
    EXPECT_TRUE(ended());
    EXPECT_EQ(settingsFile(), settings);
    // The choice made in the dialog has not reached the table either; only OK copies the swatches
    // there.
    EXPECT_EQ(program().plot.WaveColor[plot::PvCurve][1], pvColour(1));
}

INSTANTIATE_TEST_SUITE_P(Open, CurveColourSessionEndTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "TheDialog" : "ThePreview"; });

} // namespace
