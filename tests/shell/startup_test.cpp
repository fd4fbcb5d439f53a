/*
 * Runs the program's start as a whole and checks which window it ends in, what it stores and what
 * it logs. A start can be refused because of a running copy or missing language files, go straight
 * to the main window, or stop at the data folder window when the stored folder does not exist.
 * Tests prepare the country, the settings and the dialog answers, then call runMain(). The second
 * fixture builds on the first and starts every folder window test but one from a missing root.
 */
#include "platform/sys/instance_lock.h"
#include "shell/startup.h"
#include "shell/ui/folder_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/splash_window.h"
#include "text/core/text_numbers.h"

#include <QWidget>
#include "support/program_fixture.h"

#include <QDir>

using platform::dialogs::Answer;
using platform::dialogs::Icon;

namespace {

class StartupTest : public ProgramFixture {
protected:
    // Hands back the start's own result: whether it left a window open. It is false for a refused
    // start.
    bool runMain()
    {
        bool windowOpen = false;
        asHandler([&] { windowOpen = shell::Main(program()); });
        return windowOpen;
    }
    QStringList debugLog() const
    {
        QStringList markers;
        // Keeps what follows the first comma on each line, so a changing first field cannot
        // disturb the comparison: "abc,3" gives "3".
        for (const QString& line : QString::fromLatin1(readFile(programFolder() + "/debug_out.txt")).split("\r\n", Qt::SkipEmptyParts))
            markers << line.section(',', 1);
        return markers;
    }
    QString storedFolder() { return program().settings.RegStrGet(services::SystemKeyPath, "SaveFolder"); }
};

} // namespace

// The message has to follow the country, because the start is refused before the stored language
// plays a part.
TEST_F(StartupTest, SecondCopyIsRefusedInTheLanguageOfTheCountry)
{
    for (const auto& [country, text] : {std::pair{"Japan", "二重起動はできません"},
                                        std::pair{"Germany", "Double starting cannot be performed."}}) {
        // Holds the lock as a running copy would. It is released at the end of each round, so the
        // next round can take it again.
        platform::sys::InstanceLock running(system().runtimeFolder);
        ASSERT_EQ(running.state(), platform::sys::InstanceLock::State::Held);
        system().country = country;
        dialogs().answer(Answer::Ok, QString::fromUtf8(text));
        EXPECT_FALSE(runMain());
        EXPECT_EQ(dialogs().log().back().icon, Icon::Critical);
    }
}

// With no file to read a text from, the message is fixed in the program and always English. The
// folder itself is made again although the start fails.
TEST_F(StartupTest, NoLanguageFileEndsWithTheFixedMessage)
{
    QDir(programFolder() + "/LANGUAGE").removeRecursively();
    dialogs().answer(Answer::Ok, "Since a language file does not exist, it cannot perform.");
    EXPECT_FALSE(runMain());
    EXPECT_TRUE(QDir(programFolder() + "/LANGUAGE").exists()); // made again for the next start
}

// With nothing stored, the start chooses a data folder, creates it and stores it together with the
// language. Only marker 3 is logged here; a start with a stored folder logs 1, 3, 2.
TEST_F(StartupTest, FirstRunStoresAndMakesTheDefaultDataRootThenLogsOnlyTheLoad)
{
    EXPECT_TRUE(runMain());
    EXPECT_EQ(storedFolder(), home() + "/DURID_ERAZ/KVL_SOFTWARE");
    EXPECT_TRUE(QDir(storedFolder()).exists());
    EXPECT_EQ(program().settings.RegStrGet(services::SystemKeyPath, "Language"), "1");
    EXPECT_EQ(debugLog(), QStringList{"3"});
    ASSERT_TRUE(program().windows.FrmMain.loaded());
    EXPECT_TRUE(program().windows.FrmMain->Visible());
    // The splash must be unloaded, not merely hidden, once the main window is up.
    EXPECT_FALSE(program().windows.frmSplash.loaded());
}

// An existing user_data folder beside the program wins over the default under the home folder, so
// data already there stays in use.
TEST_F(StartupTest, FirstRunTakesTheProgramFolderWhenItHoldsCustomers)
{
    QDir().mkpath(programFolder() + "/user_data");
    EXPECT_TRUE(runMain());
    EXPECT_EQ(storedFolder(), programFolder());
}

// Marker 3 comes from the main window's load, and 1 and 2 stand on either side of it, so the list
// shows the order of the steps.
TEST_F(StartupTest, NormalStartLogsAroundTheMainWindowsLoad)
{
    QDir().mkpath(dataRoot());
    ASSERT_TRUE(program().settings.RegStrSet(services::SystemKeyPath, "SaveFolder", dataRoot()));
    // A value other than 0, so the last check shows that the start does not carry it over.
    ASSERT_TRUE(program().settings.RegNumSet(services::SystemKeyPath, "SortContition", 2));
    EXPECT_TRUE(runMain());
    EXPECT_EQ(debugLog(), (QStringList{"1", "3", "2"}));
    EXPECT_EQ(program().shell.SaveFolder, dataRoot());
    EXPECT_EQ(program().shell.SortContition, 0);
}

// The country decides the language only while none is stored. Text 1 of the loaded file is its
// number line, which shows that the file was really loaded.
TEST_F(StartupTest, JapaneseSystemStartsInJapanese)
{
    system().country = "Japan";
    EXPECT_TRUE(runMain());
    EXPECT_EQ(program().settings.RegStrGet(services::SystemKeyPath, "Language"), "81");
    EXPECT_EQ(program().langText(1), "81");
}

class DataFolderWindowTest : public StartupTest {
protected:
    // Stores a folder without creating it, which is what makes the start warn and open the folder
    // window instead of the main one. The start still counts as successful, because a window is
    // open.
    shell::FrmFolderList& startWithMissingRoot()
    {
        EXPECT_TRUE(program().settings.RegStrSet(services::SystemKeyPath, "SaveFolder", dataRoot()));
        dialogs().answer(Answer::Ok);
        EXPECT_TRUE(runMain());
        EXPECT_EQ(dialogs().log().at(0).text, program().langText(texts::DataFolderMissing));
        EXPECT_EQ(dialogs().log().at(0).icon, Icon::Warning);
        EXPECT_FALSE(program().windows.FrmMain.loaded());
        return program().windows.FrmFolderList.get();
    }
};

// Cancelling keeps the stored folder as it is, missing or not, and goes on to the main window.
TEST_F(DataFolderWindowTest, MissingRootOpensTheWindowAndCancelOpensTheMainWindow)
{
    auto& window = startWithMissingRoot();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.TxtDefaultFolder.Text(), dataRoot());
    asHandler([&] { window.cmdCancel.Click(); });
    EXPECT_TRUE(program().windows.FrmMain->Visible());
    EXPECT_FALSE(QDir(dataRoot()).exists()); // nothing is made under a missing root
    EXPECT_FALSE(ended());
}

TEST_F(DataFolderWindowTest, AcceptedFolderIsStoredAndEndsTheProgram)
{
    auto& window = startWithMissingRoot();
    const QString chosen = home() + "/elsewhere/data";
    // The trailing slash must be gone from the stored value. The parent folder does not exist
    // either, so the whole path has to be made.
    window.TxtFolderIn.setText(chosen + "/");
    dialogs().answer(Answer::Ok);
    asHandler([&] { window.cmdOK.Click(); });
    // The new folder takes effect at the next start, so accepting it ends the program instead of
    // opening the main window.
    EXPECT_TRUE(ended());
    EXPECT_EQ(storedFolder(), chosen);
    EXPECT_TRUE(QDir(chosen).exists());
    EXPECT_EQ(dialogs().log().back().text, program().langText(texts::FolderChanged));
}

TEST_F(DataFolderWindowTest, RefusedEntriesCreateNothing)
{
    auto& window = startWithMissingRoot();
    // 260 characters in the last part alone, so the path is too long wherever the home folder is.
    const QString tooLong = home() + "/" + QString(260, 'x');
    struct Case {
        QString entry;
        int text;
    };
    // Each entry fails for its own reason and the window stays open, so one window serves all of
    // them in turn.
    for (const Case& c : {Case{"", texts::NoFolderGiven}, Case{"/", texts::FolderNotUsable},
                          Case{"relative/data", texts::FolderNotAbsolute}, Case{tooLong, texts::FolderPathTooLong},
                          Case{"/usr/local/data", texts::FolderNotUsable}}) {
        window.TxtFolderIn.setText(c.entry);
        dialogs().answer(Answer::Ok);
        asHandler([&] { window.cmdOK.Click(); });
        EXPECT_EQ(dialogs().log().back().text, program().langText(c.text)) << c.entry.toStdString();
        EXPECT_EQ(dialogs().log().back().icon, Icon::Warning);
        // Looks only at entries under the home folder: "/" exists anyway, and an empty path means
        // the current folder to QDir.
        EXPECT_FALSE(QDir(c.entry).exists() && c.entry.startsWith(home())) << c.entry.toStdString();
    }
    // A relative entry would have been created in the working folder, which the check in the loop
    // does not cover.
    EXPECT_FALSE(QDir("relative").exists());
    EXPECT_FALSE(ended());
    EXPECT_EQ(storedFolder(), dataRoot());
}

// Shows the window without a start, so no folder is stored. With nothing to fall back on, closing
// ends the program, whereas cancelling with a stored folder goes on to the main window.
TEST_F(DataFolderWindowTest, CloseBoxWithoutAnyRootEndsTheProgram)
{
    program().windows.FrmFolderList->Show();
    asHandler([&] { program().windows.FrmFolderList->requestClose(platform::ui::CloseReason::CloseBox); });
    EXPECT_TRUE(ended());
}
