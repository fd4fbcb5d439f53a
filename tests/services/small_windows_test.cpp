/*
 * Drives the message window and the progress window through the program's window slots. A slot
 * loads its window on first use and forgets it on unload, so isLoaded() tells whether a window has
 * gone, and the next use starts with a fresh one. The message window takes its text from
 * shell.MessText, which has to be set beforehand. The tests then follow the ways of closing: by
 * timer, by code, by the close box, by the owner and by the system.
 */
#include "platform/ui/colour.h"
#include "services/ui/message_window.h"
#include "services/ui/progress_window.h"
#include "support/program_fixture.h"

#include <QTest>

using namespace platform::ui;

namespace {

class SmallWindowsTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Drops the language texts, so both windows have to work without them.
        program().lang.LangText.reset();
    }
    ProgramWindows& windows() { return program().windows; }
    // Sets the shared text first and shows the window second. If the window is already open, the
    // new text has no effect on its caption.
    services::FrmMessWindow& showMessage(const QString& text, Form* owner = nullptr)
    {
        program().shell.MessText = text;
        windows().FrmMessWindow->Show(owner);
        return windows().FrmMessWindow.get();
    }
};

} // namespace

TEST_F(SmallWindowsTest, MessageWindowClosesItselfAfterOneSecond)
{
    const auto& window = showMessage("Save OK");
    EXPECT_TRUE(window.Visible());
    EXPECT_TRUE(window.widget()->isVisible());
    EXPECT_EQ(window.LblMess.Caption(), "Save OK");
    EXPECT_GT(window.LblMess.Width(), 0);
    // The window is the label plus 1000 twips, so its width follows the length of the text.
    EXPECT_EQ(window.Width(), window.LblMess.Width() + 1000);
    // Waits a little over the one second while events run, then allows up to two seconds more for
    // a slow machine. The slot is asked, as the window itself is gone by then.
    QTest::qWait(1100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !windows().FrmMessWindow.isLoaded(); }, 2000));
}

TEST_F(SmallWindowsTest, SecondShowWhileOpenOnlyRaisesTheSameWindow)
{
    // The second call does not load another window: both references name the same object, which
    // keeps its first caption and its running close timer.
    const auto& first = showMessage("Save OK");
    const auto& second = showMessage("Something else");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.LblMess.Caption(), "Save OK");
    EXPECT_TRUE(second.TimClose.Enabled());
}

TEST_F(SmallWindowsTest, EmptyMessageGivesAWindowOneThousandTwipsWide)
{
    const auto& window = showMessage("");
    EXPECT_EQ(window.LblMess.Width(), 0);
    EXPECT_EQ(window.Width(), 1000);
}

TEST_F(SmallWindowsTest, ColoursChangedByACallerLastOnlyUntilUnload)
{
    program().shell.MessText = "PRINT START";
    // Loading before showing gives a caller the chance to set colours on a window not yet visible.
    auto& print = windows().FrmMessWindow.get(); // touching it loads it
    print.setBackColor(rgb(0, 0, 255));
    print.LblMess.setForeColor(rgb(255, 255, 0));
    print.Show();
    EXPECT_EQ(print.LblMess.Caption(), "PRINT START");
    // Throws away the changed colours with the window; the next load starts again from yellow with
    // black text.
    windows().FrmMessWindow.unload();

    const auto& saved = showMessage("Save OK");
    EXPECT_EQ(saved.BackColor(), rgb(255, 255, 0));
    EXPECT_EQ(saved.LblMess.ForeColor(), rgb(0, 0, 0));
    EXPECT_EQ(saved.LblMess.Caption(), "Save OK");
}

TEST_F(SmallWindowsTest, ProgressWindowShowsItsBarAndText)
{
    // Drops a window that may be loaded already, so that get() starts from a fresh one.
    windows().FrmLoading.unload();
    auto& window = windows().FrmLoading.get();
    window.Show();
    // The bar's limits are not whole numbers only: 18.5 must be accepted.
    window.pBar.setMax(18.5f);
    window.pBar.setMin(0);
    window.pBar.setValue(0);
    window.LblMess.setCaption("Reading");
    window.pBar.setValue(3);
    window.Refresh();
    EXPECT_TRUE(window.widget()->isVisible());
    EXPECT_TRUE(window.pBar.widget()->isVisible());
    EXPECT_TRUE(window.LblMess.widget()->isVisible());
    EXPECT_GT(window.LblMess.Width(), 0);
    EXPECT_FLOAT_EQ(window.pBar.Value(), 3);
    EXPECT_EQ(window.ScaleWidth(), 5415);
    EXPECT_EQ(window.BackColor(), rgb(255, 224, 192));
}

TEST_F(SmallWindowsTest, CloseFromTheSystemEndsTheProgramOthersOnlyClose)
{
    // The system row belongs at the end: the test returns after a row that ends the program, so
    // rows below it would not run.
    const struct {
        const char* name;
        CloseReason reason;
        bool ends;
    } cases[] = {
        {"code", CloseReason::Code, false},
        {"close box", CloseReason::CloseBox, false},
        {"owner closing", CloseReason::Owner, false},
        {"system", CloseReason::System, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The casts bring two different slot types to their common base, so one loop can serve
        // both windows.
        for (WindowSlotBase* slot : {static_cast<WindowSlotBase*>(&windows().FrmMessWindow),
                                     static_cast<WindowSlotBase*>(&windows().FrmLoading)}) {
            // The slot's address decides which window is meant. get() loads it again, as the round
            // before has unloaded it.
            Form& window = slot == &windows().FrmLoading ? static_cast<Form&>(windows().FrmLoading.get())
                                                         : static_cast<Form&>(windows().FrmMessWindow.get());
            window.Show();
            // Checked only where the program goes on; when it ends, requestClose need not come
            // back to set it.
            bool closed = false;
            asHandler([&] { closed = window.requestClose(c.reason); });
            EXPECT_EQ(ended(), c.ends);
            if (!c.ends) {
                EXPECT_TRUE(closed);
                EXPECT_FALSE(slot->isLoaded());
            }
        }
        if (c.ends)
            return;
    }
}

TEST_F(SmallWindowsTest, OwnCloseBoxClosesTheMessageWindow)
{
    auto& window = showMessage("Save OK");
    // Closes through the Qt widget and not through the form, as a click on the close box would.
    window.widget()->close();
    EXPECT_FALSE(windows().FrmMessWindow.isLoaded());
    EXPECT_FALSE(ended());
}

TEST_F(SmallWindowsTest, ClosingTheOwnerClosesTheMessageWindowOnly)
{
    // The progress window serves here only as the owner of the message window.
    auto& owner = windows().FrmLoading.get();
    owner.Show();
    showMessage("PRINT START", &owner);
    // Unloading the owner must take the message window along without ending the program.
    windows().FrmLoading.unload();
    EXPECT_FALSE(windows().FrmMessWindow.isLoaded());
    EXPECT_FALSE(ended());
}
