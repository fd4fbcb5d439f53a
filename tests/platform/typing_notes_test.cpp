// The note takes no key: what is typed after a refusal
// stays in the box, keys and input method alike. It
// stays up to be read after Enter or Tab, clear of the
// box's buttons.
#include "platform/dialogs/qt_dialogs.h"
#include "platform/dialogs/typing_note.h"
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"
#include "support/user_typing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString Comma = "A comma cannot be used in a measuring-point name.";
const QString UnstorableNotice = "These characters cannot be stored in the data files:";

// The first box is the one typed into; the second exists to take the focus away, so a test can
// check that the note outlives the move.
class NameForm : public ui::Form {
public:
    using Form::Form;
    ui::TextBox name{*this};
    ui::TextBox next{*this};
};

// A script of keys and input-method commits.
struct Typing {
    const char* name;
    // Fills a UserTyping with the script; the input reaches the focused box when the test calls
    // deliver().
    std::function<void(UserTyping&)> type;
    QString kept;
    // The message, a newline, then the refused character, so a comma gives Comma, "\n" and ",".
    QString notice;
};

const std::vector<Typing>& typings()
{
    // Built on the first call and kept for the whole run, so the returned reference stays good.
    // Each refusal appears once as keys and once as a commit followed by keys, with letters still
    // to come after the refused character.
    static const std::vector<Typing> all = {
        {"keys with a comma", [](UserTyping& t) { t.keys("North roof, east string 01"); }, "North roof east string 01",
         Comma + "\n,"},
        {"input method with a comma, then keys",
         [](UserTyping& t) { t.commit("North roof,").commit(" east string").keys(" 01"); }, "North roof east string 01",
         Comma + "\n,"},
        {"keys with an accent", [](UserTyping& t) { t.keys(QString::fromUtf8("Caf\u00E9 roof 01")); }, "Caf roof 01",
         UnstorableNotice + QString::fromUtf8("\n\u00E9")},
        {"input method with an accent, then keys",
         [](UserTyping& t) { t.commit(QString::fromUtf8("Caf\u00E9")).keys(" roof 01"); }, "Caf roof 01",
         UnstorableNotice + QString::fromUtf8("\n\u00E9")},
    };
    return all;
}

// What the user saw right after typing.
struct Seen {
    QString text;
    // True when the box still has the focus and its window is still the active one; a note that
    // activated itself would break the second half.
    bool focusStayed = false;
    QString note;         // the text of the note beside the box
    bool noteClear = false; // within the screen, clear of the box and its window's buttons
};

QRect onScreen(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }

// Taken while the box is on screen: the note outlives it.
QList<QRect> obstaclesOf(const QWidget& box)
{
    // The box comes first, then each visible button of its window. NameForm declares no buttons,
    // so there the list is the box alone; in the input dialog it also holds the dialog's buttons.
    QList<QRect> rects{onScreen(box)};
    for (const QAbstractButton* button : box.window()->findChildren<QAbstractButton*>())
        if (button->isVisible())
            rects << onScreen(*button);
    return rects;
}

bool clearOf(const dialogs::TypingNote& note, const QList<QRect>& obstacles)
{
    // Uses the note's frame, not its contents, for both tests. The available geometry leaves out
    // areas such as a taskbar, and the note must lie wholly inside it.
    return note.screen()->availableGeometry().contains(note.frameGeometry())
        && std::none_of(obstacles.begin(), obstacles.end(), [&](const QRect& r) { return r.intersects(note.frameGeometry()); });
}

Seen look(QLineEdit& box)
{
    // With no note on screen the text stays empty and noteClear stays false, so expectSeen fails
    // instead of passing on a missing note.
    Seen seen;
    seen.text = box.text();
    seen.focusStayed = QApplication::focusWidget() == &box && QApplication::activeWindow() == box.window();
    if (const auto* note = dialogs::TypingNote::shownFor(box)) {
        seen.note = note->text();
        seen.noteClear = clearOf(*note, obstaclesOf(box));
    }
    return seen;
}

void expectSeen(const Seen& seen, const Typing& typing)
{
    EXPECT_EQ(seen.text, typing.kept);
    EXPECT_TRUE(seen.focusStayed);
    EXPECT_EQ(seen.note, typing.notice); // once, however often it was told
    EXPECT_TRUE(seen.noteClear);
}

// Gives the dialogs the wording for unstorable characters. The wording for a comma is not part of
// the language: each test hands it over with the refused character.
class TypingNotesTest : public ::testing::Test {
protected:
    TypingNotesTest()
    {
        dialogs::DialogLanguage language;
        language.unstorableTyped = UnstorableNotice;
        dialogs_.setLanguage(language);
    }

    ~TypingNotesTest() override
    {
        // Notes are top-level windows that outlast the box they belong to, so those left open are
        // closed here, while dialogs_ and runtime_ still exist, and cannot show up in the next
        // test.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (dynamic_cast<dialogs::TypingNote*>(window))
                window->close();
    }

    // Declared before runtime_, which is constructed with it and so must also be destroyed first.
    dialogs::QtDialogs dialogs_;
    Runtime runtime_{sys::SystemInfo{}, dialogs_};
};

} // namespace

TEST_F(TypingNotesTest, ATextBoxKeepsEveryKeyTypedAfterWhatItLeftOut)
{
    for (const Typing& typing : typings()) {
        SCOPED_TRACE(typing.name);
        NameForm form(runtime_);
        form.name.refuseTyped(",", Comma);
        form.Show();
        // Qt reports a focus widget only within an active window, and look() checks both.
        QApplication::setActiveWindow(form.widget());
        form.name.SetFocus();
        auto& box = *qobject_cast<QLineEdit*>(form.name.widget());

        UserTyping user;
        typing.type(user);
        ASSERT_TRUE(user.deliver());
        expectSeen(look(box), typing);

        // The note stays to be read wherever the focus goes.
        form.next.SetFocus();
        // Lets work queued by the focus change run first, so a note closed by it would be noticed.
        QApplication::processEvents();
        // Only the note is compared here, since focusStayed is now rightly false.
        EXPECT_EQ(look(box).note, typing.notice);
        EXPECT_EQ(form.name.Text(), typing.kept);
    }
}

TEST_F(TypingNotesTest, TheInputBoxKeepsEveryKeyTypedAfterWhatItLeftOut)
{
    for (const Typing& typing : typings()) {
        SCOPED_TRACE(typing.name);
        Seen seen;
        // Queued before input() is called, because that call blocks in the dialog's own event loop
        // until the dialog closes; the zero timer fires inside that loop.
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            auto& box = *dialog->findChild<QLineEdit*>();
            QApplication::setActiveWindow(dialog);
            box.setFocus();
            UserTyping user;
            typing.type(user);
            EXPECT_TRUE(user.deliver());
            // Copied out while the dialog is still open; accept() then lets input() return and the
            // checks follow.
            seen = look(box);
            dialog->accept();
        });
        EXPECT_EQ(dialogs_.input("Model name", "title", "", {",", Comma}), typing.kept);
        expectSeen(seen, typing);
    }
}

// Typed at 30 ms a key, Enter or Tab right after the refused
// character: a second later the note still says why.
TEST_F(TypingNotesTest, TheNoteOutlivesEnterAndTabTypedAtOnce)
{
    struct Paced {
        const char* name;
        bool inputBox; // else a form's text box, left by the key
        QString typed;
        Qt::Key then;
        QString kept;
        QString notice;
    };
    const QString accent = UnstorableNotice + QString::fromUtf8("\n\u00E9");
    const Paced cases[] = {
        {"input box, accent, Enter", true, QString::fromUtf8("Caf\u00E9"), Qt::Key_Return, "Caf", accent},
        {"input box, comma, Enter", true, "roof, east", Qt::Key_Return, "roof east", Comma + "\n,"},
        {"text box, comma, Enter", false, "End,", Qt::Key_Return, "End", Comma + "\n,"},
        {"text box, accent, Tab", false, QString::fromUtf8("Caf\u00E9 Verde"), Qt::Key_Tab, "Caf Verde", accent},
    };
    struct Left {
        // A QPointer turns null if the note is deleted, so the check after the wait fails cleanly
        // and does not follow a dangling pointer.
        QPointer<const dialogs::TypingNote> note;
        QList<QRect> obstacles;
    };
    std::vector<Left> left;
    // Keeps the forms alive past their loop pass and through the wait below.
    std::vector<std::unique_ptr<NameForm>> forms;
    for (const Paced& typed : cases) {
        SCOPED_TRACE(typed.name);
        const auto typeInto = [&](QLineEdit& box) {
            UserTyping user;
            // The note and the obstacles are recorded after the last character but before Enter or
            // Tab, because Enter closes the input dialog and takes the box with it.
            user.paced(30).keys(typed.typed).then([&] { left.push_back({dialogs::TypingNote::shownFor(box), obstaclesOf(box)}); });
            user.press(typed.then);
            EXPECT_TRUE(user.deliver());
        };
        if (typed.inputBox) {
            QTimer::singleShot(0, qApp, [&] {
                auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                ASSERT_TRUE(dialog);
                QApplication::setActiveWindow(dialog);
                typeInto(*dialog->findChild<QLineEdit*>());
            });
            EXPECT_EQ(dialogs_.input("Model name", "title", "", {",", Comma}), typed.kept); // accepted at once
        } else {
            auto& form = *forms.emplace_back(std::make_unique<NameForm>(runtime_));
            form.name.refuseTyped(",", Comma);
            form.Show();
            QApplication::setActiveWindow(form.widget());
            form.name.SetFocus();
            typeInto(*qobject_cast<QLineEdit*>(form.name.widget()));
            EXPECT_EQ(form.name.Text(), typed.kept);
        }
        // The difference of pointers is the case's index, so after the first case one record is
        // expected. This keeps left[i] paired with cases[i] in the loop below.
        ASSERT_EQ(left.size(), std::size_t(&typed - cases + 1));
    }
    // Keeps the event loop running for the second, so any timer that would close the note gets its
    // chance.
    QTest::qWait(1000);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_TRUE(left[i].note);
        EXPECT_TRUE(left[i].note->isVisible());
        EXPECT_EQ(left[i].note->text(), cases[i].notice);
        // Measured against the places recorded during typing, since the input dialogs are gone by
        // now.
        EXPECT_TRUE(clearOf(*left[i].note, left[i].obstacles));
    }
}
