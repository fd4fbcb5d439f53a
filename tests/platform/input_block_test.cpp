/*
 * Checks that a form takes no click, key, shortcut or close request while at least one InputBlock
 * on it lives. BusyForm counts what gets through, and a table pairs each way of sending input with
 * the count that shows it was heard. Blocks nest, so the input is sent inside two, inside one and
 * after the last has ended.
 */
#include "platform/ui/command_button.h"
#include "platform/ui/form.h"
#include "platform/ui/input_block.h"
#include "platform/ui/text_box.h"
#include "support/program_fixture.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSpontaneKeyEvent>
#include <QTest>

using namespace platform::ui;

namespace {

class BusyForm : public Form {
public:
    explicit BusyForm(platform::Runtime& runtime) : Form(runtime)
    {
        setClientSize(6000, 3000);
        button.Move(120, 120, 1500, 400);
        text.Move(120, 720, 1500, 300);
        button.Click = [this] { ++clicks; };
        // Owned by the widget it is given as parent, so it needs no delete.
        new QShortcut(QKeySequence(Qt::Key_F5), widget(), [this] { ++shortcuts; });
    }
    CommandButton button{*this};
    TextBox text{*this};
    int clicks = 0;
    int shortcuts = 0;
    int closeRequests = 0;

protected:
    void Form_QueryUnload(bool& cancel, CloseReason) override
    {
        ++closeRequests;
        // Refusing keeps the window open, so the form is still visible at the end of the test.
        cancel = true;
    }
};

class InputBlockTest : public ProgramFixture {
protected:
    BusyForm& form()
    {
        if (!form_) {
            form_ = std::make_unique<BusyForm>(program().runtime);
            form_->Show();
            form_->widget()->activateWindow(); // shortcuts of a window work while it is active
            EXPECT_TRUE(QTest::qWaitForWindowActive(form_->widget()));
        }
        return *form_;
    }

private:
    std::unique_ptr<BusyForm> form_;
};

struct InputCase {
    const char* name;
    void (*send)(BusyForm&);
    int (*heard)(BusyForm&); // how often the window took the input
};

const InputCase inputCases[] = {
    {"click", [](BusyForm& f) { QTest::mouseClick(f.button.widget(), Qt::LeftButton); },
     [](BusyForm& f) { return f.clicks; }},
    {"key", [](BusyForm& f) { QTest::keyClick(f.text.widget(), Qt::Key_A); },
     [](BusyForm& f) { return static_cast<int>(f.text.Text().size()); }},
    {"shortcut", [](BusyForm& f) { QTest::keyClick(f.text.widget(), Qt::Key_F5); },
     [](BusyForm& f) { return f.shortcuts; }},
    {"close box",
     [](BusyForm& f) {
         QCloseEvent event;
         // Marks the event as coming from the window system, as a press on the close box would be.
         QSpontaneKeyEvent::setSpontaneous(&event);
         qApp->notify(f.widget(), &event); // sendEvent would make it a close from code
         EXPECT_FALSE(event.isAccepted()); // an accepted one would hide the window behind the form's back
     },
     [](BusyForm& f) { return f.closeRequests; }},
};

} // namespace

TEST_F(InputBlockTest, WindowIgnoresTheUserUntilTheLastBlockEnds)
{
    for (const InputCase& c : inputCases) {
        SCOPED_TRACE(c.name);
        {
            InputBlock outer(form());
            {
                InputBlock inner(form());
                c.send(form());
            }
            c.send(form());
            EXPECT_EQ(c.heard(form()), 0);
            EXPECT_TRUE(form().button.widget()->isEnabled()); // still painted as usual
        }
        // The count goes from 0 to exactly 1, so the two blocked sends were dropped and not kept
        // for later.
        c.send(form());
        EXPECT_EQ(c.heard(form()), 1);
    }
    EXPECT_TRUE(form().Visible());
}

TEST_F(InputBlockTest, WindowsOfTheirOwnStayUsable)
{
    // Owned by the form's widget but, by the flag, a window of its own, so a block on the form
    // must leave it alone.
    QWidget box(form().widget(), Qt::Window); // as a message box owned by the window
    auto* ok = new QPushButton("OK", &box);
    int answered = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++answered; });
    box.show();
    InputBlock block(form());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(answered, 1);
}
