/*
 * Drives the main window directly, without the program's start, and checks its title, curve
 * colours, closing questions, edit marks and two menu items. The fixture loads the English texts
 * and a data root first. A test then stores settings or sets edit flags, prepares dialog answers
 * in the order they will be used, and triggers the action. Results are read from the settings, the
 * shared program state and the log of dialogs. Settings that the window reads while loading have
 * to be stored before mainWindow() is first called.
 */
#include "shell/ui/folder_window.h"
#include "shell/ui/main_window.h"
#include "support/program_fixture.h"
#include "text/core/text_numbers.h"

#include <QTest>
#include <QWidget>

using platform::dialogs::Answer;
using platform::ui::CloseReason;

namespace {

// GoogleTest builds a new fixture for each test, so flags, answers and settings kept in it do not
// carry over from one test to the next.
class MainWindowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        loadEnglishWithDataRoot();
    }
    shell::FrmMain& mainWindow() { return program().windows.FrmMain.get(); }
    // The dialog texts in the order they were shown, so comparing the list checks both the number
    // of questions and their order.
    QStringList asked() { return dialogs().texts(); }
};

} // namespace

TEST_F(MainWindowTest, TitleIsTheProductDescriptionAndVersion)
{
    EXPECT_EQ(mainWindow().Caption(), program().langText(texts::ProductDescription) + "    [Version.1.0.0]");
}

// The first entry decides for the whole set. Only the third is stored here, so loading the window
// replaces it along with the rest, in both groups.
TEST_F(MainWindowTest, DefaultCurveColoursAreWrittenWhenTheFirstIsMissing)
{
    // A value outside the default cycle, so the loop can tell that it was overwritten.
    ASSERT_TRUE(program().settings.RegStrSet(services::IvColourKeyPath, "3", "123"));
    mainWindow();
    // Blue, green, cyan, red, magenta; pairs alike.
    const QString cycle[5] = {"16711680", "65280", "16776960", "255", "16711935"};
    // Settings are named from 1 and the array is indexed from 0, so curve 5 is stored under "6"
    // and takes cycle[0], blue, again. Blue is in the high byte: 16711680 is 0xFF0000 and red is
    // 255.
    for (int curve = 0; curve < plot::CurveCount; ++curve) {
        for (const QString* key : {&services::PvColourKeyPath, &services::IvColourKeyPath})
            EXPECT_EQ(program().settings.RegStrGet(*key, QString::number(curve + 1)), cycle[curve % 5]) << curve;
        EXPECT_EQ(program().plot.WaveColor[plot::IvCurve][std::size_t(curve)], cycle[curve % 5].toUInt());
        EXPECT_EQ(program().plot.WaveColor[plot::PvCurve][std::size_t(curve)], cycle[curve % 5].toUInt());
    }
    // The array has an entry beyond the last curve, which the defaults leave at 0.
    EXPECT_EQ(program().plot.WaveColor[plot::IvCurve][plot::CurveCount], 0u);
}

// A first entry in one group is enough to keep the defaults from being written to either, so the
// other group stays empty and reads as black.
TEST_F(MainWindowTest, StoredCurveColoursAreKeptAndWhatIsNoColourReadsAsBlack)
{
    // The range ends at 0xFFFFFF: 16777215 is kept and 16777216, one more, reads as 0. A word, a
    // negative number and one too large for 32 bits read as 0 too.
    const std::vector<std::pair<QString, std::uint32_t>> stored = {
        {"255", 255u},       {"green", 0u}, {"-5", 0u}, {"99999999999", 0u}, {"16777216", 0u},
        {"16777215", 0xFFFFFFu}, {"0", 0u},
    };
    for (std::size_t i = 0; i < stored.size(); ++i)
        ASSERT_TRUE(program().settings.RegStrSet(services::PvColourKeyPath, QString::number(i + 1), stored[i].first));
    mainWindow();
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(program().plot.WaveColor[plot::PvCurve][i], stored[i].second) << stored[i].first.toStdString();
    EXPECT_EQ(program().settings.RegStrGet(services::IvColourKeyPath, "1"), ""); // no default written
    EXPECT_EQ(program().plot.WaveColor[plot::IvCurve][0], 0u);
    EXPECT_EQ(program().plot.WaveColor[plot::IvCurve][plot::CurveCount], 0u);
}

// Refusing to save drops the edits but does not stop the closing; only the last question does
// that. The second attempt therefore asks the end question alone.
TEST_F(MainWindowTest, ClosingAsksCustomerThenCatalogueThenEndAndNoKeepsItOpen)
{
    mainWindow().Show();
    program().shell.EditFlags = {true, false, false, true};
    // Index 0 is a chosen model. Without a choice the catalogue's edits would raise no question,
    // as the next test shows.
    program().catalogue.ModuleModelCur = 0;
    dialogs().answer(Answer::No).answer(Answer::No).answer(Answer::No);
    // Starts as true, so the false checked below must come from the call.
    bool closed = true;
    asHandler([&] { closed = mainWindow().requestClose(CloseReason::CloseBox); });
    EXPECT_FALSE(closed);
    EXPECT_FALSE(ended());
    EXPECT_EQ(asked(), (QStringList{program().langText(texts::SaveQuestion), program().langText(texts::SaveQuestion),
                                    program().langText(texts::EndQuestion)}));
    // Empties the log, so that the next comparison sees only the second attempt.
    dialogs().clear();
    dialogs().answer(Answer::Yes);
    asHandler([&] { mainWindow().requestClose(CloseReason::CloseBox); });
    EXPECT_EQ(asked(), QStringList{program().langText(texts::EndQuestion)});
    EXPECT_TRUE(ended());
}

// With no model chosen there is nothing to save the edits to, so the flag is cleared without a
// question, even though the end itself is then refused.
TEST_F(MainWindowTest, CatalogueEditsWithoutAChosenModelAskOnlyTheEndQuestion)
{
    program().shell.EditFlags[shell::PageCatalogue] = true;
    dialogs().answer(Answer::No);
    asHandler([&] { mainWindow().MnuEnd_Click(); });
    EXPECT_EQ(asked(), QStringList{program().langText(texts::EndQuestion)});
    EXPECT_FALSE(program().shell.EditFlags[shell::PageCatalogue]);
}

// The flag would bring up a save question on an ordinary close. No answer is prepared, because a
// system shutdown must not wait for one.
TEST_F(MainWindowTest, ClosingFromTheSystemEndsWithoutQuestions)
{
    program().shell.EditFlags[shell::PageCustomers] = true;
    asHandler([&] { mainWindow().requestClose(CloseReason::System); });
    EXPECT_TRUE(ended());
    EXPECT_TRUE(asked().isEmpty());
}

// Typing marks the page shown, here the customer page that the window opens on. Shift and Control
// stop a letter from marking, while the keypad modifier does not. Arrow and function keys change
// no text and do not mark.
TEST_F(MainWindowTest, EditKeysMarkThePageOnlyWithoutModifiers)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool marks;
    };
    mainWindow().Show();
    for (const Case& c : {Case{Qt::Key_A, Qt::NoModifier, true}, Case{Qt::Key_A, Qt::ShiftModifier, false},
                          Case{Qt::Key_5, Qt::NoModifier, true}, Case{Qt::Key_Slash, Qt::KeypadModifier, true},
                          Case{Qt::Key_Delete, Qt::NoModifier, true}, Case{Qt::Key_Backspace, Qt::NoModifier, true},
                          Case{Qt::Key_Return, Qt::NoModifier, true}, Case{Qt::Key_C, Qt::ControlModifier, false},
                          Case{Qt::Key_Left, Qt::NoModifier, false}, Case{Qt::Key_F1, Qt::NoModifier, false}}) {
        // Cleared on each round, or the mark of an earlier key would hide one that fails to mark.
        program().shell.EditFlags = {};
        QTest::keyClick(mainWindow().widget(), c.key, c.modifiers);
        EXPECT_EQ(program().shell.EditFlags[shell::PageCustomers], c.marks) << c.key << " " << c.modifiers;
    }
}

TEST_F(MainWindowTest, UpdateMenuOpensTheDownloadPage)
{
    asHandler([&] { mainWindow().MnuUpdateInternet_Click(); });
    // Stops the test before the index below if nothing was opened.
    ASSERT_EQ(shellOpened().size(), 1);
    EXPECT_TRUE(shellOpened()[0].startsWith("https://"));
}

TEST_F(MainWindowTest, DataFolderMenuHidesTheMainWindowForTheFolderWindow)
{
    mainWindow().Show();
    asHandler([&] { mainWindow().MnuSaveFolderSel_Click(); });
    EXPECT_FALSE(mainWindow().Visible());
    EXPECT_TRUE(program().windows.FrmFolderList->Visible());
}
