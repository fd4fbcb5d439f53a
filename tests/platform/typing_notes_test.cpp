// The note takes no key: what is typed after a refusal
// stays in the box, keys and input method alike.
#include "platform/dialogs/qt_dialogs.h"
#include "platform/dialogs/typing_note.h"
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"
#include "support/user_typing.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString Comma = "A comma cannot be used in a measuring-point name.";
const QString UnstorableNotice = "These characters cannot be stored in the data files:";

class NameForm : public ui::Form {
public:
    using Form::Form;
    ui::TextBox name{*this};
    ui::TextBox next{*this};
};

// A script of keys and input-method commits.
struct Typing {
    const char* name;
    std::function<void(UserTyping&)> type;
    QString kept;
    QString notice;
};

const std::vector<Typing>& typings()
{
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
    bool focusStayed = false;
    QString note;         // the text of the note beside the box
    bool noteClear = false; // within the screen, and clear of the box
};

Seen look(QLineEdit& box)
{
    Seen seen;
    seen.text = box.text();
    seen.focusStayed = QApplication::focusWidget() == &box && QApplication::activeWindow() == box.window();
    const auto* note = box.findChild<dialogs::TypingNote*>();
    if (note && note->isVisible()) {
        seen.note = note->text();
        const QRect boxRect(box.mapToGlobal(QPoint(0, 0)), box.size());
        seen.noteClear = box.screen()->availableGeometry().contains(note->frameGeometry())
            && !note->frameGeometry().intersects(boxRect);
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

class TypingNotesTest : public ::testing::Test {
protected:
    TypingNotesTest()
    {
        dialogs::DialogLanguage language;
        language.unstorableTyped = UnstorableNotice;
        dialogs_.setLanguage(language);
    }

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
        QApplication::setActiveWindow(form.widget());
        form.name.SetFocus();
        auto& box = *qobject_cast<QLineEdit*>(form.name.widget());

        UserTyping user;
        typing.type(user);
        ASSERT_TRUE(user.deliver());
        expectSeen(look(box), typing);

        // The note goes with the focus.
        form.next.SetFocus();
        QApplication::processEvents();
        EXPECT_EQ(look(box).note, "");
        EXPECT_EQ(form.name.Text(), typing.kept);
    }
}

TEST_F(TypingNotesTest, TheInputBoxKeepsEveryKeyTypedAfterWhatItLeftOut)
{
    for (const Typing& typing : typings()) {
        SCOPED_TRACE(typing.name);
        Seen seen;
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            auto& box = *dialog->findChild<QLineEdit*>();
            QApplication::setActiveWindow(dialog);
            box.setFocus();
            UserTyping user;
            typing.type(user);
            EXPECT_TRUE(user.deliver());
            seen = look(box);
            dialog->accept();
        });
        EXPECT_EQ(dialogs_.input("Model name", "title", "", {",", Comma}), typing.kept);
        expectSeen(seen, typing);
    }
}
