#include "platform/error_box.h"
#include "support/program_fixture.h"

using namespace platform;
using dialogs::Answer;

class DialogsTest : public ProgramFixture {};

TEST_F(DialogsTest, ErrorBoxShowsNumberDescriptionAndProcedureTitle)
{
    dialogs().answer(Answer::Ok, "ERROR No:6 Overflow");
    const int result = guarded(dialogs(), "RoundUp", 0, []() -> int { raiseError(error::Overflow); });
    EXPECT_EQ(result, 0);
    ASSERT_EQ(dialogs().log().size(), 1u);
    EXPECT_EQ(dialogs().log()[0].title, "RoundUp");
    EXPECT_EQ(dialogs().log()[0].icon, dialogs::Icon::None);
}

TEST_F(DialogsTest, ScriptAnswersInOrderAndRecordsTheUnexpected)
{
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
        program().end();
        after = true;
    });
    EXPECT_TRUE(ended());
    EXPECT_FALSE(after);
    bool later = false;
    asHandler([&] { later = true; });
    EXPECT_FALSE(later);
}
