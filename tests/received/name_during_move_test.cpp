// A name typed while another program moves its file away:
// neither the names file nor the history keeps it, so the
// user is told, as for a name typed after the move.
#include "received_edit_support.h"

#include "received/core/move_to_history.h"
#include "received/core/point_names.h"
#include "received/core/received_load.h"
#include "text/core/text_numbers.h"

#include <functional>

namespace {

using platform::dialogs::Answer;

// Two kinds of mover take the file in the middle of an edit. Both must end alike: one message, the
// cell back at its earlier name, and "East" stored in neither place.
TEST_F(ReceivedEditTest, ANameTypedWhileAnotherProgramMovesItsFileIsToldNotKept)
{
    writeReceivedMeasurements(2);
    enterReceived("0001");
    edit(1, 5, "West");
    edit(2, 5, "North");
    const QString history = historyFolder("0001", "Tanaka", 1, "Roof");
    const auto moveFirstListed = [&](const QString&) {
        // A second set loaded from the same folder plays the other program, so the page's own list
        // still holds the row when its file goes.
        received::ReceivedSet other;
        received::loadReceived(other, forwardFolder());
        other.ForwardSel[0] = 1;
        ASSERT_EQ(received::moveTicked(other, history, program().lang.LangText).moved, 1);
    };
    const auto renameOnly = [&](const QString& file) {
        ASSERT_TRUE(QFile::rename(forwardFolder() + file, history + '/' + file));
    };
    const struct {
        const char* mover;
        int row;
        QString file;
        QString shown;
        std::function<void(const QString& file)> move;
    } cases[] = {
        // It takes the name stored before this one.
        {"this program", 1, "250630_100100_0001-01-01.csv", "West", moveFirstListed},
        {"one that only moves the file", 2, "250630_100200_0001-01-02.csv", "North", renameOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mover);
        bool moved = false;
        // The hook runs inside the edit below. The exchange lets the move happen once, since a
        // second try would find no file and fail.
        receivedPage().namesRead = [&] {
            if (!std::exchange(moved, true))
                c.move(c.file);
        };
        dialogs().clear();
        dialogs().answer(Answer::Ok, text(texts::EditedFileGone));
        edit(c.row, 5, "East");
        receivedPage().namesRead = {};
        // Without this, an edit that did not reach the hook would go on with no move tested.
        ASSERT_TRUE(moved);
        EXPECT_FALSE(dialogs().pending());
        EXPECT_EQ(dialogs().texts(), QStringList{text(texts::EditedFileGone) + '\n' + c.file});
        // The second case still finds its file at row 2, so the first loss must not shift the
        // rows.
        EXPECT_EQ(receivedList().TextMatrix(c.row, 5), c.shown);
        EXPECT_FALSE(received::readPointNames(forwardFolder()).contains(c.file));
        EXPECT_TRUE(QFileInfo::exists(history + '/' + c.file));
        EXPECT_FALSE(bytesOf(history + '/' + c.file).contains("East"));
    }
}

} // namespace
