#include "shell/folder_window.h"
#include "shell/main_window.h"
#include "support/program_fixture.h"

#include <QTest>
#include <QWidget>

using platform::dialogs::Answer;
using platform::ui::CloseReason;

namespace {

class MainWindowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        loadEnglishWithDataRoot();
    }
    shell::FrmMain& mainWindow() { return program().windows.FrmMain.get(); }
    QStringList asked() { return dialogs().texts(); }
};

} // namespace

TEST_F(MainWindowTest, TitleIsTheProductDescriptionAndVersion)
{
    EXPECT_EQ(mainWindow().Caption(), program().langText(510) + "    [Version.1.0.0]");
}

TEST_F(MainWindowTest, DefaultCurveColoursAreWrittenWhenTheFirstIsMissing)
{
    ASSERT_TRUE(program().settings.RegStrSet(shell::IvColourKeyPath, "3", "123"));
    mainWindow();
    for (const QString* key : {&shell::PvColourKeyPath, &shell::IvColourKeyPath}) {
        EXPECT_EQ(program().settings.RegStrGet(*key, "1"), "16711680"); // light blue
        EXPECT_EQ(program().settings.RegStrGet(*key, "3"), "16776960"); // light cyan
        EXPECT_EQ(program().settings.RegStrGet(*key, "20"), "16711935");
    }
    EXPECT_EQ(program().plot.WaveColor[plot::IvCurve][3], 0x0000FFu); // light red, curve 4
}

TEST_F(MainWindowTest, StoredCurveColoursAreKeptAndNonNumbersReadAsBlack)
{
    ASSERT_TRUE(program().settings.RegStrSet(shell::PvColourKeyPath, "1", "255"));
    ASSERT_TRUE(program().settings.RegStrSet(shell::PvColourKeyPath, "2", "green"));
    mainWindow();
    EXPECT_EQ(program().plot.WaveColor[plot::PvCurve][0], 255u);
    EXPECT_EQ(program().plot.WaveColor[plot::PvCurve][1], 0u);
    EXPECT_EQ(program().plot.WaveColor[plot::IvCurve][0], 0u);
}

TEST_F(MainWindowTest, ClosingAsksCustomerThenCatalogueThenEndAndNoKeepsItOpen)
{
    mainWindow().Show();
    program().shell.EditFlags = {true, false, false, true};
    program().catalogue.ModuleModelCur = 0;
    dialogs().answer(Answer::No).answer(Answer::No).answer(Answer::No);
    bool closed = true;
    asHandler([&] { closed = mainWindow().requestClose(CloseReason::CloseBox); });
    EXPECT_FALSE(closed);
    EXPECT_FALSE(ended());
    EXPECT_EQ(asked(), (QStringList{program().langText(578), program().langText(578), program().langText(516)}));
    dialogs().clear();
    dialogs().answer(Answer::Yes);
    asHandler([&] { mainWindow().requestClose(CloseReason::CloseBox); });
    EXPECT_EQ(asked(), QStringList{program().langText(516)});
    EXPECT_TRUE(ended());
}

TEST_F(MainWindowTest, CatalogueEditsWithoutAChosenModelAskOnlyTheEndQuestion)
{
    program().shell.EditFlags[shell::PageCatalogue] = true;
    dialogs().answer(Answer::No);
    asHandler([&] { mainWindow().MnuEnd_Click(); });
    EXPECT_EQ(asked(), QStringList{program().langText(516)});
    EXPECT_FALSE(program().shell.EditFlags[shell::PageCatalogue]);
}

TEST_F(MainWindowTest, ClosingFromTheSystemEndsWithoutQuestions)
{
    program().shell.EditFlags[shell::PageCustomers] = true;
    asHandler([&] { mainWindow().requestClose(CloseReason::System); });
    EXPECT_TRUE(ended());
    EXPECT_TRUE(asked().isEmpty());
}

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
        program().shell.EditFlags = {};
        QTest::keyClick(mainWindow().widget(), c.key, c.modifiers);
        EXPECT_EQ(program().shell.EditFlags[shell::PageCustomers], c.marks) << c.key << " " << c.modifiers;
    }
}

TEST_F(MainWindowTest, UpdateMenuOpensTheDownloadPage)
{
    asHandler([&] { mainWindow().MnuUpdateInternet_Click(); });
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
