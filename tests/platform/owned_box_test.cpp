// The owner hides at once, and dies after the answer.
#include "platform/dialogs/qt_dialogs.h"
#include "platform/sys/event_pump.h"
#include "platform/ui/form.h"
#include "platform/ui/window_slot.h"
#include "support/modal_box.h"
#include "support/program_fixture.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

using namespace platform::ui;
using platform::dialogs::Answer;

namespace {

// Swaps in the real Qt dialogs, so that ask() opens an actual QMessageBox with a parent window and
// a button to click.
class OwnedBoxTest : public ProgramFixture {
protected:
    platform::dialogs::Dialogs& runtimeDialogs() override { return real_; }

private:
    platform::dialogs::QtDialogs real_;
};

TEST_F(OwnedBoxTest, ABoxOutlivesTheUnloadOfItsOwnerUntilAnswered)
{
    WindowSlot<Form> slot([this] { return std::make_unique<Form>(program().runtime); });
    Form& owner = slot.get();
    owner.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(owner.widget())); // the box's owner is the active window
    // A QPointer turns null when its widget is destroyed, so the checks below can ask about a
    // window that may be gone.
    const QPointer<QWidget> ownerWidget = owner.widget();
    bool ownedByTheWindow = false, upAfterUnload = false, windowHidden = false;
    // The handler runs while ask() is still waiting, so it only notes what it sees; the flags are
    // checked once ask() has returned.
    onMessageBox([&](QMessageBox& box) {
        ownedByTheWindow = box.parentWidget() == ownerWidget;
        slot.unload();
        platform::sys::pumpEvents(); // where the unloaded window used to be destroyed
        upAfterUnload = box.isVisible();
        windowHidden = ownerWidget && !ownerWidget->isVisible();
        // The click closes the box and gives ask() its Ok.
        if (upAfterUnload)
            box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(platform::dialogs::ask(program().runtime.dialogs, "read me", "title", platform::dialogs::Buttons::Ok,
                                     platform::dialogs::Icon::Information),
              Answer::Ok);
    EXPECT_TRUE(ownedByTheWindow);
    EXPECT_TRUE(upAfterUnload);
    EXPECT_TRUE(windowHidden);
    EXPECT_FALSE(slot.loaded());
    // The window goes only when events are handled after the answer, so the pointer is looked at
    // after this call.
    platform::sys::pumpEvents();
    EXPECT_TRUE(ownerWidget.isNull()) << "the window is destroyed once its box is answered";
}

} // namespace
