/*
 * Checks how forms and controls behave over real Qt widgets: which handlers run, in what order,
 * and what a property reads back. UiTest builds one TestForm on first use, and handlers append to
 * that form's log, so many tests compare a whole sequence at once. Stores by code go through the
 * controls' setters, while the user's actions are sent to the Qt widgets with QTest, which lets
 * the tests tell the two roads apart. Sizes given to controls are in twips, 15 to a pixel, and
 * ending the program unwinds the code that was running.
 */
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/window_slot.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace platform::ui;
using platform::sys::ProgramEnded;

namespace {

class TestForm : public Form {
public:
    using Form::Form;

    ComboBox combo{*this};
    ComboBox editable{*this, ComboStyle::DropdownCombo};
    TextBox text{*this};
    TextBox memo{*this, TextLines::Multi};
    CheckBox check{*this};
    OptionButton optionA{*this};
    OptionButton optionB{*this};
    CommandButton button{*this};

    // Shared by the form's own key handler and the handlers the tests attach, so the order between
    // them can be read off.
    std::vector<QString> log;
    std::vector<CloseReason> closeRequests;
    // The answer Form_QueryUnload gives; the request is recorded whether or not it is refused.
    bool cancelClose = false;
    int loads = 0;

protected:
    void Form_Load() override { ++loads; }
    void Form_QueryUnload(bool& cancel, CloseReason reason) override
    {
        closeRequests.push_back(reason);
        cancel = cancelClose;
    }
    void Form_KeyPress(int& keyAscii) override
    {
        // Logged before the key is swallowed, so an "x" leaves "form x" even though the control
        // does not get it.
        log.push_back("form " + QString(QChar(keyAscii)));
        if (keyAscii == 'x')
            keyAscii = 0;
    }
};

class UiTest : public ProgramFixture {
protected:
    TestForm& form()
    {
        // The form starts with items but nothing chosen, and is not shown; tests that need a
        // visible window or real key presses call Show() themselves.
        if (!form_) {
            form_ = std::make_unique<TestForm>(program().runtime);
            form_->combo.AddItem("one");
            form_->combo.AddItem("two");
            form_->editable.AddItem("first");
        }
        return *form_;
    }
    std::vector<QString>& log() { return form().log; }

private:
    std::unique_ptr<TestForm> form_;
};

struct StoreCase {
    const char* name;
    // Returns the event itself by reference so that the test can assign a handler to it. The
    // lambdas below need "-> auto&" for this, as a plain return would deduce a copy.
    Event<void()>& (*handler)(TestForm&);
    void (*store)(TestForm&); // changes the value
};

// All cases run on one form, in order. The first leaves "two" chosen, so storing "one" by text in
// the second is again a change.
const StoreCase storeCases[] = {
    {"combo ListIndex", [](TestForm& f) -> auto& { return f.combo.Click; }, [](TestForm& f) { f.combo.setListIndex(1); }},
    {"combo Text", [](TestForm& f) -> auto& { return f.combo.Click; }, [](TestForm& f) { f.combo.setText("one"); }},
    {"editable combo Text", [](TestForm& f) -> auto& { return f.editable.Change; }, [](TestForm& f) { f.editable.setText("typed"); }},
    {"text box Text", [](TestForm& f) -> auto& { return f.text.Change; }, [](TestForm& f) { f.text.setText("abc"); }},
    {"multi-line Text", [](TestForm& f) -> auto& { return f.memo.Change; }, [](TestForm& f) { f.memo.setText("a\nb"); }},
    {"check box Value", [](TestForm& f) -> auto& { return f.check.Click; }, [](TestForm& f) { f.check.setValue(CheckBox::Checked); }},
    {"option button Value", [](TestForm& f) -> auto& { return f.optionA.Click; }, [](TestForm& f) { f.optionA.setValue(true); }},
};

} // namespace

TEST_F(UiTest, StoreByCodeRunsTheHandlerNestedAndOnlyOnChange)
{
    for (const StoreCase& c : storeCases) {
        SCOPED_TRACE(c.name);
        log().clear();
        // An entry between "before" and "after" proves that the handler ran inside the setter and
        // was not queued for later.
        c.handler(form()) = [this] { log().push_back("handler"); };
        log().push_back("before");
        c.store(form());
        log().push_back("after");
        // Adds nothing to the log, because the value does not change.
        c.store(form()); // the same value again
        EXPECT_EQ(log(), (std::vector<QString>{"before", "handler", "after"}));
    }
}

TEST_F(UiTest, AddingItemsSelectsNothingAndClearingFiresNothing)
{
    int clicks = 0;
    form().combo.Click = [&] { ++clicks; };
    form().editable.Change = [&] { ++clicks; };
    EXPECT_EQ(form().combo.ListIndex(), -1);
    EXPECT_EQ(form().combo.Text(), "");
    EXPECT_EQ(form().editable.ListIndex(), -1);
    EXPECT_EQ(form().editable.Text(), "");

    form().combo.setListIndex(0);
    // Inserting at 0 pushes "one" from index 0 to 1; the choice follows the item, not the number.
    form().combo.AddItem("zero", 0); // the chosen item stays chosen
    EXPECT_EQ(form().combo.ListIndex(), 1);
    EXPECT_EQ(form().combo.Text(), "one");
    form().combo.Clear();
    form().editable.setText("typed");
    form().editable.Clear();
    // The two are setListIndex(0) on the combo and setText("typed") on the editable one. The
    // insertion and both Clear() calls add none, although Clear() empties the text.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(form().combo.ListIndex(), -1);
    EXPECT_EQ(form().combo.ListCount(), 0);
    EXPECT_EQ(form().editable.Text(), "");

    form().combo.AddItem("again");
    EXPECT_EQ(form().combo.ListIndex(), -1);
    EXPECT_EQ(clicks, 2);
}

// Told before any Click, and only when the item moves.
TEST_F(UiTest, EveryMoveOfTheChosenItemIsTold)
{
    const struct {
        const char* name;
        void (*road)(TestForm&); // from "one", "two" with "two" chosen
        // A move is told whenever the index changes, a click only when a store or the user changes
        // the choice. Removing the item above turns index 1 into 0 with the same item chosen, so
        // it gives "moved to 0" and no click.
        std::vector<QString> heard;
    } cases[] = {
        {"store", [](TestForm& f) { f.combo.setListIndex(0); }, {"moved to 0", "click"}},
        {"store of none", [](TestForm& f) { f.combo.setListIndex(-1); }, {"moved to -1", "click"}},
        {"store by text", [](TestForm& f) { f.combo.setText("one"); }, {"moved to 0", "click"}},
        {"the user's choice", [](TestForm& f) { QTest::keyClick(f.combo.widget(), Qt::Key_Up); }, {"moved to 0", "click"}},
        {"clear", [](TestForm& f) { f.combo.Clear(); }, {"moved to -1"}},
        {"removing the chosen item", [](TestForm& f) { f.combo.RemoveItem(1); }, {"moved to -1"}},
        {"removing an item above it", [](TestForm& f) { f.combo.RemoveItem(0); }, {"moved to 0"}},
        {"adding an item above it", [](TestForm& f) { f.combo.AddItem("zero", 0); }, {"moved to 2"}},
        {"the same store again", [](TestForm& f) { f.combo.setListIndex(1); }, {}},
        {"adding an item below it", [](TestForm& f) { f.combo.AddItem("three"); }, {}},
        {"renaming it", [](TestForm& f) { f.combo.setList(1, "deux"); }, {}},
    };
    form().Show();
    ComboBox& combo = form().combo;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both handlers are emptied before the list is rebuilt, so the preparation is not heard
        // and each case starts from "two" at index 1.
        combo.ListIndexChanged = {};
        combo.Click = {};
        combo.Clear();
        combo.AddItem("one");
        combo.AddItem("two");
        combo.setListIndex(1);
        log().clear();
        // Reads the index from the combo during the call, so the new value must already be in
        // place when the event is told.
        combo.ListIndexChanged = [&] { log().push_back(QStringLiteral("moved to %1").arg(combo.ListIndex())); };
        combo.Click = [&] { log().push_back("click"); };
        c.road(form());
        EXPECT_EQ(log(), c.heard);
    }
}

TEST_F(UiTest, BadStoresRaiseTheClassicErrors)
{
    const struct {
        const char* name;
        void (*store)(TestForm&);
        // Values out of range give 380, and a text that matches no item of the list gives 383.
        int error;
    } cases[] = {
        {"ListIndex past the end", [](TestForm& f) { f.combo.setListIndex(2); }, 380},
        {"ListIndex below -1", [](TestForm& f) { f.combo.setListIndex(-2); }, 380},
        {"no such item", [](TestForm& f) { f.combo.setText("three"); }, 383},
        {"check value 3", [](TestForm& f) { f.check.setValue(3); }, 380},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The error's number is checked as well as its type, which a plain EXPECT_THROW would not
        // do; a store that raises nothing is reported as a failure.
        try {
            c.store(form());
            ADD_FAILURE() << "no error";
        } catch (const platform::RuntimeError& error) {
            EXPECT_EQ(error.number(), c.error);
        }
    }
}

TEST_F(UiTest, HandlerStoringIntoAnotherControlRunsItsHandlerNested)
{
    form().combo.Click = [this] {
        log().push_back("combo in");
        // The text box's Change runs to its end inside this store, so "text two" lands between
        // "combo in" and "combo out".
        form().text.setText(form().combo.Text());
        log().push_back("combo out");
    };
    form().text.Change = [this] { log().push_back("text " + form().text.Text()); };
    form().combo.setListIndex(1);
    log().push_back("after");
    EXPECT_EQ(log(), (std::vector<QString>{"combo in", "text two", "combo out", "after"}));
}

TEST_F(UiTest, OptionButtonsExcludeEachOtherAndOnlyTheChosenOneRuns)
{
    form().optionA.Click = [this] { log().push_back("A"); };
    form().optionB.Click = [this] { log().push_back("B"); };
    form().optionA.setValue(true);
    // Choosing B clears A, but A's Click does not run for being cleared. Storing false into B
    // below is silent too, which leaves just "A" and "B" in the log.
    form().optionB.setValue(true);
    EXPECT_FALSE(form().optionA.Value());
    form().optionB.setValue(false);
    EXPECT_FALSE(form().optionB.Value());
    EXPECT_EQ(log(), (std::vector<QString>{"A", "B"}));
}

TEST_F(UiTest, EndingInAStoredHandlerUnwindsTheCaller)
{
    form().combo.Click = [this] { program().end(); };
    bool after = false;
    asHandler([&] {
        // The end raised in Click passes out through this store, so the line after it is not
        // reached.
        form().combo.setListIndex(0);
        after = true;
    });
    EXPECT_TRUE(ended());
    EXPECT_FALSE(after);
}

TEST_F(UiTest, UserEventsRunAtTheBoundaryWhereAnEndStops)
{
    form().Show();
    form().combo.Click = [this] { log().push_back("picked " + form().combo.Text()); };
    // With nothing chosen yet, Down picks the first item.
    QTest::keyClick(form().combo.widget(), Qt::Key_Down);
    EXPECT_EQ(log(), std::vector<QString>{"picked one"});

    bool after = false;
    form().button.Click = [&] {
        program().end();
        after = true;
    };
    // The end stops the rest of the handler, but nothing is thrown out of mouseClick: the
    // unwinding halts where the user's event entered the program, before it could pass through Qt.
    QTest::mouseClick(static_cast<QPushButton*>(form().button.widget()), Qt::LeftButton);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(after);
    // No handler runs once the program has ended.
    QTest::keyClick(form().combo.widget(), Qt::Key_Down);
    EXPECT_EQ(log().size(), 1u);
}

// By code it runs Click alone, marking no edit.
TEST_F(UiTest, OnlyTheUsersChoiceInAComboIsReportedAsTheUsers)
{
    form().Show();
    form().combo.Click = [this] { log().push_back("click " + form().combo.Text()); };
    form().combo.UserChoice = [this] { log().push_back("user's choice " + form().combo.Text()); };
    // Logs "click one" alone. The key below moves on to "two" and logs the click first, then the
    // user's choice.
    form().combo.setListIndex(0);
    QTest::keyClick(form().combo.widget(), Qt::Key_Down);
    EXPECT_EQ(log(), (std::vector<QString>{"click one", "click two", "user's choice two"}));
}

TEST_F(UiTest, TypingKeepsToMaxLengthButCodeStoresStayWhole)
{
    form().Show();
    int changes = 0;
    form().text.Change = [&] { ++changes; };
    form().text.setMaxLength(3);
    auto* edit = static_cast<QLineEdit*>(form().text.widget());
    QTest::keyClicks(edit, "ab");
    QTest::keyClicks(edit, "cd");
    EXPECT_EQ(form().text.Text(), "abc");
    // Typing "abcd" against a limit of 3 changes the text three times; the "d" is dropped without
    // a Change.
    EXPECT_EQ(changes, 3);
    form().text.setText("longer than three");
    EXPECT_EQ(form().text.Text(), "longer than three");
}

TEST_F(UiTest, KeyPreviewSeesKeysBeforeTheControlAndCanSwallowThem)
{
    form().setKeyPreview(true);
    form().Show();
    form().text.SetFocus();
    form().text.KeyPress = [this](int& keyAscii) { log().push_back("text " + QString(QChar(keyAscii))); };
    QWidget* edit = form().text.widget();
    QTest::keyClick(edit, Qt::Key_A, Qt::NoModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::NoModifier);
    // The "a" passes the form and then the box. The "x" stops at the form, so there is no "text x"
    // and the box keeps just "a".
    EXPECT_EQ(log(), (std::vector<QString>{"form a", "text a", "form x"}));
    EXPECT_EQ(form().text.Text(), "a");
}

TEST_F(UiTest, GeometryIsInTwipsAndVisibleIsTheControlsOwnFlag)
{
    const struct {
        int left, top, width, height;
        QRect pixels;
        // The width read back in twips, which can differ from the pixel width times 15.
        int readWidth;
    } cases[] = {
        {15, 30, 1500, 300, QRect(1, 2, 100, 20), 1500},
        {0, 0, 100, 7, QRect(0, 0, 7, 0), 100}, // stored twips read back while the pixels agree
        {7, 8, 22, 23, QRect(0, 1, 1, 2), 22},
    };
    for (const auto& c : cases) {
        form().button.Move(c.left, c.top, c.width, c.height);
        EXPECT_EQ(form().button.widget()->geometry(), c.pixels);
        EXPECT_EQ(form().button.Width(), c.readWidth);
    }
    form().setClientSize(7380, 3270);
    // 7380 / 15 is 492 and 3270 / 15 is 218.
    EXPECT_EQ(form().widget()->size(), QSize(492, 218));
    EXPECT_EQ(form().ScaleWidth(), 7380);
    form().widget()->resize(100, 50); // as the user would
    // The stored 7380 no longer matches the window's pixels, so the width is worked out anew: 100
    // pixels times 15.
    EXPECT_EQ(form().ScaleWidth(), 1500);

    EXPECT_FALSE(form().Visible());
    EXPECT_TRUE(form().button.Visible()); // on a window not shown
    // Set while the window is hidden, the flag must survive Show(), which would otherwise bring up
    // all the children.
    form().button.setVisible(false);
    form().Show();
    EXPECT_FALSE(form().button.Visible());
    EXPECT_TRUE(form().text.Visible());
}

TEST_F(UiTest, AWindowShownAgainStandsWhereItWasOrWhereTheProgramPutIt)
{
    form().setClientSize(4500, 3000);
    form().Show();
    // Moved while on screen, then hidden and shown: the place must survive. Further down the move
    // and the new size are made while the window is hidden, and must take effect when it is shown.
    form().Move(1500, 900);
    form().Hide();
    form().Show();
    EXPECT_EQ(form().Left(), 1500);
    EXPECT_EQ(form().Top(), 900);
    form().Hide();
    form().Move(3000, 1500);
    form().setClientSize(6000, 3750);
    form().Show();
    EXPECT_EQ(form().Left(), 3000);
    EXPECT_EQ(form().Top(), 1500);
    EXPECT_EQ(form().ScaleWidth(), 6000);
    EXPECT_EQ(form().ScaleHeight(), 3750);
}

TEST_F(UiTest, CloseRequestsTellTheirReasonAndMayBeRefused)
{
    form().Show();
    form().cancelClose = true;
    // Closing the widget arrives as CloseBox and is refused, as is the System request after it.
    // Unload() arrives as Code and goes through once cancelClose is off.
    form().widget()->close();
    EXPECT_FALSE(form().requestClose(CloseReason::System));
    EXPECT_TRUE(form().Visible());
    form().cancelClose = false;
    EXPECT_TRUE(form().Unload());
    EXPECT_EQ(form().closeRequests, (std::vector<CloseReason>{CloseReason::CloseBox, CloseReason::System, CloseReason::Code}));
    EXPECT_FALSE(form().Visible());
    EXPECT_TRUE(form().unloaded());
}

TEST_F(UiTest, ProgressBarKeepsItsValueInRange)
{
    ProgressBar bar(form());
    bar.setMax(18.5f);
    bar.setMin(0);
    const struct {
        // Values outside the range are brought to the nearer end without an error: 19 reads back
        // as 18.5 and -1 as 0.
        float stored, read;
    } cases[] = {{0, 0}, {18, 18}, {18.5f, 18.5f}, {19, 18.5f}, {-1, 0}};
    for (const auto& c : cases) {
        bar.setValue(c.stored);
        EXPECT_FLOAT_EQ(bar.Value(), c.read) << c.stored;
    }
}

TEST_F(UiTest, ControlArrayElementsShareOneHandlerTakingTheIndex)
{
    ControlArray<CommandButton> buttons;
    buttons.add(3, form());
    // Attached between the two add() calls, so the handler has to reach the element already there
    // and the one added later.
    buttons.on(&CommandButton::Click, [this](int index) { log().push_back(QString::number(index)); });
    buttons.add(7, form());
    form().Show();
    for (int index : buttons.indexes())
        QTest::mouseClick(static_cast<QPushButton*>(buttons[index].widget()), Qt::LeftButton);
    EXPECT_EQ(log(), (std::vector<QString>{"3", "7"}));
    // Indexes may have gaps, but asking for one that was not added raises an error, and so does
    // adding 3 a second time.
    EXPECT_THROW(buttons[4], platform::RuntimeError);
    EXPECT_THROW(buttons.add(3, form()), platform::RuntimeError);
}

// Any button; a double click stays DblClick.
TEST_F(UiTest, ImagePressesReachTheArrayWithButtonAndShift)
{
    ControlArray<Image> images;
    for (int index : {0, 2}) {
        QPixmap picture(40, 20);
        picture.fill(Qt::red);
        // The image takes its size from the picture, which gives each element an area to press.
        images.add(index, form()).setPicture(picture);
    }
    images.on(&Image::MouseDown, [this](int index, int button, int shift) {
        log().push_back(QStringLiteral("%1 %2 %3").arg(index).arg(button).arg(shift));
    });
    images.on(&Image::DblClick, [this](int index) { log().push_back(QStringLiteral("double %1").arg(index)); });
    form().Show();
    // The right button comes as 2, and Shift with Control as 3. The middle button comes as 4 and
    // the left as 1.
    QTest::mousePress(images[2].widget(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::mouseRelease(images[2].widget(), Qt::RightButton);
    QTest::mousePress(images[0].widget(), Qt::MiddleButton);
    QTest::mouseRelease(images[0].widget(), Qt::MiddleButton);
    QTest::mouseClick(images[0].widget(), Qt::LeftButton);
    QTest::mouseDClick(images[0].widget(), Qt::LeftButton);
    // The left click logs "0 1 0" and the double click just "double 0", without another MouseDown.
    EXPECT_EQ(log(), (std::vector<QString>{"2 2 3", "0 4 0", "0 1 0", "double 0"}));
}

TEST_F(UiTest, SlotLoadsOnFirstUseAndMakesAFreshWindowAfterUnload)
{
    WindowSlot<TestForm> slot([this] { return std::make_unique<TestForm>(program().runtime); });
    // Asking for loaded() does not itself create the window; get() does, and returns the same one
    // until it is unloaded.
    EXPECT_EQ(slot.loaded(), nullptr);
    TestForm& first = slot.get();
    EXPECT_EQ(first.loads, 1);
    EXPECT_EQ(&slot.get(), &first);
    first.combo.AddItem("kept only in this window");
    EXPECT_TRUE(slot.unload());
    EXPECT_EQ(slot.loaded(), nullptr);
    // Lets events left pending by the unload run before the slot is used again.
    QTest::qWait(0);
    // The arrow loads a new window. The item added to the first one is gone, and the load count
    // starts again at 1.
    EXPECT_EQ(slot->combo.ListCount(), 0);
    EXPECT_EQ(slot->loads, 1);
}

TEST_F(UiTest, ModalShowReturnsWhenHiddenAndUnwindsAfterAnEnd)
{
    // Queued first because ShowModal() does not return until the form is hidden; the timer fires
    // inside the modal loop.
    QTimer::singleShot(0, form().widget(), [this] { form().Hide(); });
    form().ShowModal();
    EXPECT_FALSE(form().Visible());

    // Ending through userEvent() keeps the exception from passing through Qt's event loop.
    // ShowModal() raises ProgramEnded itself once the loop is over, so its caller is unwound too.
    QTimer::singleShot(0, form().widget(), [this] { form().userEvent([this] { program().end(); }); });
    EXPECT_THROW(form().ShowModal(), ProgramEnded);
}

namespace {

// Members die in reverse order: a frame may go first.
TEST_F(UiTest, AControlOutlivingItsFrameLeavesTheWindowCleanly)
{
    auto frame = std::make_unique<Frame>(form());
    auto label = std::make_unique<Label>(*frame);
    frame.reset(); // takes the label's widget with it
    // The label's widget was deleted along with the frame's, so the label must notice this and not
    // delete it again.
    label.reset();
    TextBox fresh(form());
    fresh.setText("after");
    EXPECT_EQ(fresh.Text(), "after");
}

// A shorter caption or new weight restores the size.
TEST_F(UiTest, AShrinkingLabelFitsItsCaptionAndKeepsTheGivenSize)
{
    Label label(form());
    label.setFont(QStringLiteral("IPAGothic"), 9, false);
    label.Move(0, 0, 1200, 300); // 80 pixels
    label.setShrinkToFit(true);
    form().Show();
    // Measures the caption in the font the widget really uses, so it checks the drawn result and
    // not just the reported size.
    const auto fits = [&label] {
        QWidget* widget = label.widget();
        return QFontMetrics(widget->font()).horizontalAdvance(label.Caption()) <= widget->contentsRect().width();
    };

    label.setCaption(QStringLiteral("Irradiance (W/m2)"));
    EXPECT_LT(label.FontSize(), 9);
    EXPECT_TRUE(fits());
    // Bold text is wider, so the size has to be worked out again from the given 9 points.
    label.setFontBold(true);
    EXPECT_LT(label.FontSize(), 9);
    EXPECT_TRUE(fits());

    label.setCaption(QStringLiteral("FF"));
    // Each fit starts from the size given to setFont, not from the last shrunken one, or the label
    // could not grow back.
    EXPECT_EQ(label.FontSize(), 9);
    label.setCaption(QStringLiteral("Irradiance (W/m2)"));
    label.Move(0, 0, 150, 300); // 10 pixels: as small as it goes
    // At 10 pixels the caption cannot fit, so the size stops at 5 points and fits() is not asked.
    EXPECT_EQ(label.FontSize(), 5);
}

// The largest size whose lines fit its height.
TEST_F(UiTest, AShrinkingWrappedLabelFitsItsLinesInItsHeight)
{
    Label label(form());
    label.setFont(QStringLiteral("IPAGothic"), 9, false);
    label.Move(0, 0, 1500, 600); // 100 x 40 pixels
    label.setWordWrap(true);
    label.setShrinkToFit(true);
    form().Show();
    const auto linesFit = [&label](double points) {
        QFont font = label.widget()->font();
        font.setPointSizeF(points);
        const QRect room = label.widget()->contentsRect();
        // The rectangle is given far more height than needed, so the result is the full height of
        // the wrapped lines at the label's width, to be compared with the room there is.
        return QFontMetrics(font)
                   .boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, label.Caption())
                   .height() <= room.height();
    };

    label.setCaption(QStringLiteral("Connector replaced, sky clear")); // wider than the label, two lines
    EXPECT_EQ(label.FontSize(), 9);
    label.setCaption(QStringLiteral("Connector of string 4 replaced, then measured again; clear sky, light wind."));
    EXPECT_LT(label.FontSize(), 9);
    EXPECT_TRUE(linesFit(label.FontSize()));
    // One step larger no longer fits, which proves that the label chose the largest size and did
    // not shrink too far.
    EXPECT_FALSE(linesFit(label.FontSize() + Label::ShrinkStep));
}

} // namespace

// Even a picture made for a finer screen.
TEST_F(UiTest, AnImageTakesItsPicturesSizeAt96Dpi)
{
    platform::ui::Image image(form());
    QPixmap sharp(300, 60);
    sharp.setDevicePixelRatio(2);
    image.setPicture(sharp);
    // 300 by 60 pixels at a ratio of 2 count as 150 by 30, and times 15 that makes 2250 by 450
    // twips.
    EXPECT_EQ(image.Width(), 2250);
    EXPECT_EQ(image.Height(), 450);
}

TEST_F(UiTest, LostFocusRunsWhenAnotherControlTakesTheFocusOrTheFocusedControlIsHidden)
{
    int lost = 0;
    form().text.LostFocus = [&] { ++lost; };
    form().Show();
    // Focus changes are delivered only in an active window, so this comes before the first
    // SetFocus().
    QApplication::setActiveWindow(form().widget());
    form().text.SetFocus();
    ASSERT_TRUE(form().text.widget()->hasFocus());
    form().button.SetFocus();
    EXPECT_EQ(lost, 1);

    form().text.SetFocus();
    // Hiding the box takes its focus away, which counts as a loss just like a move to the button.
    form().text.setVisible(false);
    EXPECT_EQ(lost, 2);

    // A popup borrowing the focus gives it back.
    form().text.setVisible(true);
    form().text.SetFocus();
    // A focus-out with the popup reason is sent by hand, and the count must stay at 2.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(form().text.widget(), &popup);
    EXPECT_EQ(lost, 2);
}
