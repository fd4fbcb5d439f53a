/*
 * Checks how faults become error boxes, how the scripted dialogs answer, and how ending the
 * program stops its handlers. A fault raised inside guarded is shown in a box titled with the
 * procedure's name. Tests queue their answers beforehand and read the log of shown boxes
 * afterwards.
 */
#include "platform/error_box.h"
#include "support/program_fixture.h"

using namespace platform;
using dialogs::Answer;

class DialogsTest : public ProgramFixture {};

TEST_F(DialogsTest, ErrorBoxShowsNumberDescriptionAndProcedureTitle)
{
    dialogs().answer(Answer::Ok, "ERROR No:6 Overflow");
    // When the body raises, guarded returns the fallback passed to it, here 0. The lambda names
    // its return type because its body has no return statement to deduce int from.
    const int result = guarded(dialogs(), "RoundUp", 0, []() -> int { raiseError(error::Overflow); });
    EXPECT_EQ(result, 0);
    ASSERT_EQ(dialogs().log().size(), 1u);
    EXPECT_EQ(dialogs().log()[0].title, "RoundUp");
    EXPECT_EQ(dialogs().log()[0].icon, dialogs::Icon::None);
}

// Line one as before; the cause in the installed words.
TEST_F(DialogsTest, ErrorBoxOfAFileFaultSaysWhyOnASecondLine)
{
    dialogs::DialogLanguage language;
    language.faultCauses = {{61, "full"}, {70, "read-only"}, {76, "no folder"}, {53, "no file"}};
    dialogs().setLanguage(language);
    // Number 75 has no cause among the words set above, so its box keeps to one line.
    const struct {
        int number;
        QString text;
    } cases[] = {
        {61, "ERROR No:61 Disk full: /d/a.csv\nfull"},
        {70, "ERROR No:70 Permission denied: /d/a.csv\nread-only"},
        {76, "ERROR No:76 Path not found: /d/a.csv\nno folder"},
        {53, "ERROR No:53 File not found: /d/a.csv\nno file"},
        {75, "ERROR No:75 Path/File access error: /d/a.csv"},
    };
    for (const auto& c : cases) {
        dialogs().answer(Answer::Ok);
        guarded(dialogs(), "Save", [&] { raiseFileError(c.number, "/d/a.csv"); });
        EXPECT_EQ(dialogs().log().back().text, c.text);
    }
    dialogs().answer(Answer::Ok);
    // A fault raised without a file shows no path, yet still gets its cause on the second line.
    showErrorBox(dialogs(), "Save", RuntimeError(error::DiskFull));
    EXPECT_EQ(dialogs().log().back().text, "ERROR No:61 Disk full\nfull");
}

TEST_F(DialogsTest, ScriptAnswersInOrderAndRecordsTheUnexpected)
{
    // Each answer is used once, and its text need only occur within the question. The third
    // question finds none left: it gets No and is noted as unexpected.
    dialogs().answer(Answer::Yes, "first").answer(Answer::No);
    EXPECT_EQ(dialogs::ask(dialogs(), "the first question", "T", dialogs::Buttons::YesNo, dialogs::Icon::Question), Answer::Yes);
    EXPECT_EQ(dialogs::ask(dialogs(), "second", "T", dialogs::Buttons::YesNo, dialogs::Icon::Question), Answer::No);
    EXPECT_EQ(dialogs::ask(dialogs(), "third", "T", dialogs::Buttons::YesNo, dialogs::Icon::Question), Answer::No);
    ASSERT_EQ(dialogs().unexpected().size(), 1);
    EXPECT_TRUE(dialogs().unexpected()[0].contains("third"));
    dialogs().clear();
}

TEST_F(DialogsTest, EndingUnwindsTheHandlerAndStopsLaterOnes)
{
    bool after = false;
    asHandler([&] {
        // The call does not return. It unwinds to asHandler, which swallows it so that the test
        // goes on, and handlers started afterwards are not run at all.
        program().end();
        after = true;
    });
    EXPECT_TRUE(ended());
    EXPECT_FALSE(after);
    bool later = false;
    asHandler([&] { later = true; });
    EXPECT_FALSE(later);
}
