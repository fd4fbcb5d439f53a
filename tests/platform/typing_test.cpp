// Characters cp932 stores as others become those at once;
// what it cannot hold is taken out and named in a notice.
#include "platform/files/cp932.h"
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"
#include "support/input_method.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace platform::ui;

namespace {

const QString Unstorable = "cannot be stored in the data files:";

// cp932's nine twins, with Windows' bytes.
const struct {
    const char* typed;
    // What the box shows in place of the typed character, and what the bytes decode to.
    const char* held;
    QByteArray bytes;
} Twins[] = {
    {"\u301C", "\uFF5E", "\x81\x60"}, {"\u2212", "\uFF0D", "\x81\x7C"}, {"\u2014", "\u2015", "\x81\x5C"},
    {"\u2016", "\u2225", "\x81\x61"}, {"\u00A2", "\uFFE0", "\x81\x91"}, {"\u00A3", "\uFFE1", "\x81\x92"},
    {"\u00AC", "\uFFE2", "\x81\xCA"}, {"\u00A5", "\uFFE5", "\x81\x8F"}, {"\u203E", "\uFFE3", "\x81\x50"},
};

// text and memo take free text, number is switched to half-width numbers by its own test, and next
// is there to receive the focus from memo.
class BoxForm : public Form {
public:
    using Form::Form;
    TextBox text{*this};
    TextBox memo{*this, TextLines::Multi};
    TextBox next{*this};
    TextBox number{*this};
};

class TypingTest : public ProgramFixture {
protected:
    BoxForm& form()
    {
        // Built on first use and then shared by the whole test. The notice wording is set before
        // the window is shown, so each expected notice can be written as Unstorable, a newline and
        // the characters.
        if (!form_) {
            form_ = std::make_unique<BoxForm>(program().runtime);
            platform::dialogs::DialogLanguage language;
            language.unstorableTyped = Unstorable;
            dialogs().setLanguage(language);
            form_->Show();
        }
        return *form_;
    }
    static void commit(TextBox& box, const QString& text, const QString& preedit = {})
    {
        // An empty text with a preedit stands for composition still under way; a text without one
        // is a finished commit.
        commitTyped(box.widget(), text, preedit);
    }
    // One key per character, as a full-width keyboard sends.
    static void typeKeys(TextBox& box, const QString& text)
    {
        for (QChar c : text) {
            // Full-width characters have no key code of their own, so the event carries the
            // character as its text. sendEvent delivers at once, so the box has dealt with one
            // character before the next arrives.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box.widget(), &press);
        }
    }
    static void paste(TextBox& box)
    {
        // A single-line box is a QLineEdit and a memo a QPlainTextEdit. Each class has its own
        // paste(), so the widget has to be told apart first.
        if (auto* line = qobject_cast<QLineEdit*>(box.widget()))
            line->paste();
        else
            static_cast<QPlainTextEdit*>(box.widget())->paste();
    }

private:
    std::unique_ptr<BoxForm> form_;
};

} // namespace

TEST(Cp932, EachTwinIsWhatTheFileHoldsAndReadsBackAsItself)
{
    for (const auto& twin : Twins) {
        const QString typed = QString::fromUtf8(twin.typed);
        SCOPED_TRACE(typed.toStdString());
        // Follows one character all the way: typed to held, held to bytes, bytes back to held.
        // U+301C becomes U+FF5E, is written as 81 60 and is read back as U+FF5E.
        const QString held = QString(platform::files::cp932Twin(typed[0]));
        EXPECT_EQ(held, QString::fromUtf8(twin.held));
        EXPECT_EQ(platform::files::encodeCp932(held), twin.bytes);
        EXPECT_EQ(platform::files::decodeCp932(twin.bytes), held);
    }
    // A character without a twin comes back unchanged, even one that cannot be stored such as
    // U+00E9; taking it out is not this function's work.
    EXPECT_EQ(platform::files::cp932Twin(u'\\'), u'\\');
    EXPECT_EQ(platform::files::cp932Twin(QChar(0xE9)), QChar(0xE9));
}

// Mid-text, in a text box and a memo, cursor after it;
// "é" alone is taken out and named.
TEST_F(TypingTest, InputMethodCommitsBecomeWhatTheFileHolds)
{
    struct Case {
        QString typed, shown;
    };
    std::vector<Case> cases;
    for (const auto& twin : Twins)
        cases.push_back({QString::fromUtf8(twin.typed), QString::fromUtf8(twin.held)});
    // An empty shown marks the character that is taken out, and the check below expects a notice
    // for exactly that case.
    cases.push_back({QString::fromUtf8("\u00E9"), ""});
    for (TextBox* box : {&form().text, &form().memo}) {
        for (const Case& c : cases) {
            SCOPED_TRACE((c.typed + (box == &form().memo ? " memo" : " text box")).toStdString());
            box->setText("9:00");
            box->setSelStart(4);
            int changes = 0;
            box->Change = [&] { ++changes; };
            dialogs().clear();
            commit(*box, c.typed + "17:00");
            EXPECT_EQ(box->Text(), "9:00" + c.shown + "17:00");
            EXPECT_EQ(box->SelStart(), box->Text().size());
            // Swapping or removing a character must not show as a second edit: one commit, one
            // Change.
            EXPECT_EQ(changes, 1);
            EXPECT_EQ(dialogs().texts(), c.shown.isEmpty() ? QStringList{Unstorable + '\n' + c.typed} : QStringList{});
            EXPECT_EQ(dialogs().notes(), dialogs().texts()) << "a note, never a modal box";
        }
    }
}

// Each lost character named once; a preedit is no edit.
TEST_F(TypingTest, APasteKeepsAllButWhatNoFileHoldsAndTellsItOnce)
{
    for (TextBox* box : {&form().text, &form().memo}) {
        SCOPED_TRACE(box == &form().memo ? "memo" : "text box");
        box->setText("");
        dialogs().clear();
        // U+00E9 occurs twice and U+00FC once. The notice names them in order of first appearance,
        // two spaces apart, and the spaces around the lost characters stay in the text.
        QApplication::clipboard()->setText(QString::fromUtf8("10\u6642\u301C12\u6642 caf\u00E9 \u00FCber \u00E9"));
        paste(*box);
        EXPECT_EQ(box->Text(), QString::fromUtf8("10\u6642\uFF5E12\u6642 caf ber "));
        EXPECT_EQ(dialogs().notes(), QStringList{Unstorable + QString::fromUtf8("\n\u00E9  \u00FC")});

        dialogs().clear();
        const QString before = box->Text();
        // A preedit alone changes neither the text nor the notices, although it holds an
        // unstorable character. Committing the same character below is what brings the one notice.
        commit(*box, {}, QString::fromUtf8("\u00E9"));
        EXPECT_EQ(box->Text(), before);
        EXPECT_TRUE(dialogs().texts().isEmpty());
        commit(*box, QString::fromUtf8("\u00E9"));
        EXPECT_EQ(box->Text(), before);
        EXPECT_EQ(dialogs().texts().size(), 1);
    }
}

TEST_F(TypingTest, StoresByCodeAreTakenAsTheyAreAndStayWhenTheUserTypes)
{
    const QString stored = QString::fromUtf8("\u301C\u00E9");
    for (TextBox* box : {&form().text, &form().memo}) {
        box->setText(stored);
        EXPECT_EQ(box->Text(), stored);
        // The cursor goes behind both stored characters, so the commit of "x" shows that typing
        // filters the new text and leaves the old alone.
        box->setSelStart(2);
        commit(*box, "x");
        EXPECT_EQ(box->Text(), stored + "x");
    }
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(TypingTest, UndoInAMemoNeverGivesBackTheReplacedCharacter)
{
    auto* memo = static_cast<QPlainTextEdit*>(form().memo.widget());
    form().memo.setText("a");
    form().memo.setSelStart(1);
    commit(form().memo, QString::fromUtf8("\u301C"));
    EXPECT_EQ(form().memo.Text(), QString::fromUtf8("a\uFF5E"));
    // One undo step has to cover both the commit and its replacement; were they separate, this
    // would bring back U+301C.
    memo->undo();
    EXPECT_EQ(form().memo.Text(), "a");
}

// Shift+Tab comes back, as in every other box.
TEST_F(TypingTest, TabInAMemoMovesTheFocus)
{
    QApplication::setActiveWindow(form().widget());
    form().memo.setText("line");
    form().memo.SetFocus();
    // Without the focus in the memo at the start, the Tab check below would prove nothing.
    ASSERT_TRUE(form().memo.widget()->hasFocus());
    QTest::keyClick(form().memo.widget(), Qt::Key_Tab);
    // A QPlainTextEdit takes Tab as a character by default, so the unchanged text matters as much
    // as the move of the focus.
    EXPECT_EQ(form().memo.Text(), "line");
    EXPECT_TRUE(form().next.widget()->hasFocus());
    QTest::keyClick(form().next.widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(form().memo.widget()->hasFocus());
}

// Keys, commits or pastes; free-text boxes keep them.
// Nothing else changes, and nothing is told.
TEST_F(TypingTest, ABoxOfNumbersTurnsFullWidthDigitsPointAndSignsIntoAscii)
{
    form().number.setHalfWidthNumbers(true);
    // The twins apply in free text too: U+2212 shows as U+FF0D there and as "-" in the number box.
    // Letters are left alone in both, so "1O" keeps its O and full-width "kg" stays full-width
    // after "12".
    const struct {
        const char *typed, *number, *free;
    } cases[] = {
        {"\uFF11\uFF12", "12", "\uFF11\uFF12"},
        {"\uFF12\uFF0E\uFF15", "2.5", "\uFF12\uFF0E\uFF15"},
        {"\uFF0D\uFF10\uFF0E\uFF14\uFF15", "-0.45", "\uFF0D\uFF10\uFF0E\uFF14\uFF15"},
        {"\u2212\uFF10\uFF0E\uFF14\uFF15", "-0.45", "\uFF0D\uFF10\uFF0E\uFF14\uFF15"},
        {"\uFF0B\uFF13", "+3", "\uFF0B\uFF13"},
        {"1O", "1O", "1O"},
        {"\uFF11\uFF12\uFF4B\uFF47", "12\uFF4B\uFF47", "\uFF11\uFF12\uFF4B\uFF47"},
    };
    enum class Way { Keys, Commit, Paste };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        for (Way way : {Way::Keys, Way::Commit, Way::Paste}) {
            // The free-text box runs the same input as a control: what changes there comes from
            // the twins and not from the number setting.
            for (TextBox* box : {&form().number, &form().text}) {
                const bool number = box == &form().number;
                SCOPED_TRACE((typed + (number ? " number" : " free") + " way " + QString::number(int(way))).toStdString());
                box->setText("1");
                box->setSelStart(1);
                dialogs().clear();
                if (way == Way::Keys) {
                    typeKeys(*box, typed);
                } else if (way == Way::Commit) {
                    commit(*box, typed);
                } else {
                    QApplication::clipboard()->setText(typed);
                    paste(*box);
                }
                const QString shown = "1" + QString::fromUtf8(number ? c.number : c.free);
                EXPECT_EQ(box->Text(), shown);
                // Each replacement is one character for one, so the cursor ends after the new
                // text: "1" followed by "-0.45" puts it at 6.
                EXPECT_EQ(box->SelStart(), shown.size());
                EXPECT_TRUE(dialogs().log().empty());
            }
        }
    }
}
