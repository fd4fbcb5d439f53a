/*
 * Makes a form's event handlers raise an error or end the program, then checks what the user gets
 * to see. Each row of eventCases pairs a way of wiring a handler with the Qt action that fires it,
 * so two parameterised tests put buttons, menus, a timer, key presses and the window's close
 * through the same checks. The fixture builds one form on first use. Tests queue their box answers
 * before they act, then read titles and texts back from the dialog log.
 */
#include "platform/error_box.h"
#include "platform/errors.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace platform::ui;
using platform::dialogs::Answer;
using platform::dialogs::Buttons;

namespace {

class BoundaryForm : public Form {
public:
    using Form::Form;

    CommandButton CmdRun{*this};
    CheckBox ChkNested{*this};
    TextBox TxtName{*this};
    MenuItem MnuFile{*this, "File"};
    MenuItem MnuRun{MnuFile, "Run"};
    MenuArray MnuLanguage{MnuFile, "English"};
    Timer TmrPoll{*this};

    // Called without a test for empty, unlike keyDown, so it must hold a function before the
    // window can be asked to close; an empty std::function would throw std::bad_function_call.
    std::function<void()> queryUnload;
    std::function<void()> keyDown;

protected:
    void Form_QueryUnload(bool&, CloseReason) override { queryUnload(); }
    void Form_KeyDown(int&, int) override
    {
        if (keyDown)
            keyDown();
    }
};

using Body = std::function<void()>;

struct EventCase {
    const char* handler; // the name the handler is wired under
    // The rows for the form's own events ignore name, because those handlers are overrides and not
    // assigned objects.
    void (*wire)(BoundaryForm&, const char* name, Body body);
    void (*act)(BoundaryForm&); // the user's action, through Qt
};

void typeA(BoundaryForm& f) { QTest::keyClick(f.TxtName.widget(), Qt::Key_A); }

const EventCase eventCases[] = {
    {"CmdRun_Click", [](BoundaryForm& f, const char* name, Body body) { f.CmdRun.Click = {name, body}; },
     [](BoundaryForm& f) { QTest::mouseClick(static_cast<QPushButton*>(f.CmdRun.widget()), Qt::LeftButton); }},
    {"MnuRun_Click", [](BoundaryForm& f, const char* name, Body body) { f.MnuRun.Click = {name, body}; },
     [](BoundaryForm& f) { f.MnuRun.action()->trigger(); }},
    {"MnuLanguage_Click",
     [](BoundaryForm& f, const char* name, Body body) { f.MnuLanguage.Click = {name, [body](int) { body(); }}; },
     [](BoundaryForm& f) { f.MnuLanguage[0].action()->trigger(); }},
    {"TmrPoll_Timer",
     [](BoundaryForm& f, const char* name, Body body) {
         f.TmrPoll.Tick = {name, [&f, body] {
                               // Must come before body, which may throw and never return here. The
                               // action waits for Enabled to turn false, and a timer left running
                               // would tick again and raise the count of runs.
                               f.TmrPoll.setEnabled(false); // one tick per action
                               body();
                           }};
     },
     [](BoundaryForm& f) {
         f.TmrPoll.setInterval(1);
         f.TmrPoll.setEnabled(true);
         // Runs the event loop until the handler has switched the timer off, so the handler has
         // started by the time the action returns.
         EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.TmrPoll.Enabled(); }));
     }},
    {"TxtName_KeyPress",
     [](BoundaryForm& f, const char* name, Body body) { f.TxtName.KeyPress = {name, [body](int&) { body(); }}; }, typeA},
    // The window's own events are named by the platform.
    {"Form_KeyDown", [](BoundaryForm& f, const char*, Body body) { f.keyDown = body; }, typeA},
    {"Form_QueryUnload", [](BoundaryForm& f, const char*, Body body) { f.queryUnload = body; },
     [](BoundaryForm& f) { f.widget()->close(); }},
};

class EventBoundary : public ProgramFixture {
protected:
    BoundaryForm& form()
    {
        if (!form_) {
            loadEnglishWithDataRoot(); // the box in the loaded language, with its cause line
            form_ = std::make_unique<BoundaryForm>(program().runtime);
            // Set before Show, as a default that lets every test close the window without wiring
            // this event.
            form_->queryUnload = [] {};
            // Lets the form see keys typed into TxtName, which the Form_KeyDown row relies on: its
            // action sends the key to the text box.
            form_->setKeyPreview(true);
            form_->Show();
            form_->TxtName.SetFocus();
        }
        return *form_;
    }

private:
    // A member of the derived fixture, so the form is destroyed before the ProgramFixture base
    // through which it got its runtime.
    std::unique_ptr<BoundaryForm> form_;
};

class EventBoundaryTest : public EventBoundary, public ::testing::WithParamInterface<EventCase> {};

} // namespace

TEST_P(EventBoundaryTest, ARunTimeErrorShowsTheBoxUnderTheHandlersNameAndTheProgramGoesOn)
{
    const EventCase& c = GetParam();
    BoundaryForm& f = form();
    int runs = 0;
    c.wire(f, c.handler, [&runs] {
        ++runs;
        platform::raiseError(platform::error::DiskFull);
    });
    dialogs().answer(Answer::Ok, "ERROR No:61").answer(Answer::Ok, "ERROR No:61");
    c.act(f);
    // The second action shows that the first error left the event wired and the control working.
    c.act(f);

    EXPECT_EQ(runs, 2);
    // For Form_QueryUnload this also means that an error in the handler keeps the window open,
    // although the action was a close.
    EXPECT_FALSE(f.unloaded());
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(ended());
    // The box a guard of the handler's own shows.
    dialogs().answer(Answer::Ok);
    // Makes a reference box by calling the guard directly. It is logged last, so the loop below
    // can compare the two event boxes with boxes.back().
    platform::guarded(dialogs(), QString::fromLatin1(c.handler),
                      [] { platform::raiseError(platform::error::DiskFull); });
    const auto& boxes = dialogs().log();
    ASSERT_EQ(boxes.size(), 3u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.title, c.handler);
        EXPECT_EQ(box.text, boxes.back().text);
        EXPECT_EQ(box.buttons, Buttons::Ok);
    }
    EXPECT_TRUE(boxes.front().text.contains('\n')); // the cause of 61
}

TEST_P(EventBoundaryTest, AnEndInTheHandlerIsNoError)
{
    const EventCase& c = GetParam();
    BoundaryForm& f = form();
    bool after = false;
    // end() leaves the handler by unwinding, so the assignment after it must not run, and the
    // boundary must let this pass without showing a box.
    c.wire(f, c.handler, [&] {
        program().end();
        after = true;
    });
    c.act(f);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(after);
    EXPECT_TRUE(dialogs().log().empty());
}

INSTANTIATE_TEST_SUITE_P(Events, EventBoundaryTest, ::testing::ValuesIn(eventCases),
                         [](const ::testing::TestParamInfo<EventCase>& info) {
                             // GoogleTest allows no underscore in a parameter name, so
                             // CmdRun_Click becomes CmdRunClick.
                             QString name = info.param.handler;
                             return name.remove('_').toStdString();
                         });

// Unwinds through setValue to the outer handler.
TEST_F(EventBoundary, AnErrorInANestedHandlerIsShownUnderTheUsersEvent)
{
    BoundaryForm& f = form();
    f.ChkNested.Click = {"ChkNested_Click", [] { platform::raiseError(platform::error::DiskFull); }};
    bool after = false;
    f.CmdRun.Click = {"CmdRun_Click", [&] {
                          // Setting the value fires ChkNested's Click inside this call, so its
                          // error comes out here and skips the next line.
                          f.ChkNested.setValue(CheckBox::Checked);
                          after = true;
                      }};
    dialogs().answer(Answer::Ok, "ERROR No:61");
    QTest::mouseClick(static_cast<QPushButton*>(f.CmdRun.widget()), Qt::LeftButton);
    EXPECT_FALSE(after);
    ASSERT_EQ(dialogs().log().size(), 1u);
    EXPECT_EQ(dialogs().log()[0].title, "CmdRun_Click");
}

TEST_F(EventBoundary, AHandlerWiredWithoutANameIsShownUnderItsWindowsCaption)
{
    BoundaryForm& f = form();
    f.setCaption("Boundary");
    f.CmdRun.Click = [] { platform::raiseError(platform::error::DiskFull); };
    dialogs().answer(Answer::Ok, "ERROR No:61");
    QTest::mouseClick(static_cast<QPushButton*>(f.CmdRun.widget()), Qt::LeftButton);
    ASSERT_EQ(dialogs().log().size(), 1u);
    EXPECT_EQ(dialogs().log()[0].title, "Boundary");
}
