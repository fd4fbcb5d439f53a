// Huge memos come only from damaged or foreign files.
#include "customer_page_support.h"

#include "customers/core/memo_box.h"
#include "text/core/text_numbers.h"

using platform::dialogs::Answer;

namespace {

// 1,048,576 characters on one line. They are plain ASCII, so the comparisons through toLatin1()
// lose nothing.
const QString LongLine(1 << 20, u'x');
const QString LongMemo = "First line\r\n" + LongLine;

// Stores customers whose own memo and first history's memo are both too long for their boxes, each
// in its own file.
class LongMemoTest : public CustomerPageTest {
protected:
    void storeWithLongMemos(const QString& number)
    {
        // Saved through the core functions, as the page's boxes would cut the memo before it
        // reached the disk.
        customers::CustomerState stored;
        stored.CurUser.ManageNo = number;
        stored.CurUser.Name = "Alpha";
        stored.CurUser.Memo = LongMemo;
        stored.WorkHistoryList[0].Title = "roof";
        stored.WorkHistoryList[0].Memo = LongMemo;
        ASSERT_FALSE(customers::UserDataSave(stored, place(), {}, number + "_Alpha"));
    }
    QString userFile(const QString& number) const { return users() + '/' + number + "_Alpha/UserData.csv"; }
    QString historyFile(const QString& number) const { return users() + '/' + number + "_Alpha/1_roof/MeasData.csv"; }
};

} // namespace

TEST_F(LongMemoTest, TheMemoBoxesShowTheBeginningTheUserIsToldAndASaveKeepsWhatWasNotChanged)
{
    struct Case {
        const char* road;
        QString number;
        QString typed; // what the user types into both memo boxes; empty: left as shown
    };
    // Each case has its own customer, so the memo rewritten in one cannot affect the other.
    const Case cases[] = {{"left as shown", "1", {}}, {"changed", "2", "Rewritten memo"}};
    for (const Case& c : cases)
        storeWithLongMemos(c.number);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        // A single answer, because one notice must name both files with a cut memo.
        dialogs().answer(Answer::Ok, text(texts::MemosCut));
        asHandler([&] { page().UserListIni(true); });
        open(c.number);
        ASSERT_EQ(asked().size(), 1);
        EXPECT_TRUE(asked()[0].startsWith(text(texts::MemosCut)));
        EXPECT_TRUE(asked()[0].contains(userFile(c.number)));
        EXPECT_TRUE(asked()[0].contains(historyFile(c.number)));
        // The two memo boxes, for the customer and for the history. The stored \r\n appears in
        // them as \n.
        for (int box : {10, 12}) {
            const QString shown = page().TxtIn[box].Text();
            EXPECT_LE(shown.size(), customers::MemoBoxLimit) << box;
            EXPECT_TRUE(shown.startsWith("First line\nxxxx")) << box;
        }

        for (int box : {10, 12})
            if (!c.typed.isEmpty())
                page().TxtIn[box].setText(c.typed);
        // The save reopens: long memos are told again.
        if (c.typed.isEmpty())
            dialogs().answer(Answer::Ok, text(texts::MemosCut));
        asHandler([&] { EXPECT_TRUE(page().CmdBtn0_Click(true)); });
        // One notice from opening, and a second from the reopening after the save if the memos are
        // still long.
        EXPECT_EQ(asked().size(), c.typed.isEmpty() ? 2 : 1);
        EXPECT_TRUE(dialogs().unexpected().isEmpty());
        EXPECT_FALSE(dialogs().pending());
        dialogs().clear();
        // For an untouched box the whole stored memo is expected, not the shortened text it
        // showed.
        const QByteArray memo = c.typed.isEmpty() ? LongMemo.toLatin1() : c.typed.toLatin1();
        for (const QString& file : {userFile(c.number), historyFile(c.number)}) {
            const QByteArray bytes = readFile(file);
            // The line break in front fixes where the memo begins: "Rewritten memo" must stand
            // alone on its line, not at the end of older text.
            EXPECT_TRUE(bytes.endsWith("\r\n" + memo + "\r\n")) << file.toStdString() << " " << bytes.size();
            EXPECT_EQ(bytes.contains(LongLine.toLatin1()), c.typed.isEmpty()) << file.toStdString();
        }
    }
}
