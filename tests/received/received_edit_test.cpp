// The received list's in-place editor.
#include "received_edit_support.h"

#include "received/core/move_to_history.h"
#include "received/core/received_load.h"
#include "text/core/text_numbers.h"

namespace {

using platform::dialogs::Answer;
namespace key = platform::ui::key;

// The file name carries the code, so editing a part of the code means writing a new file and
// deleting the old one. List, record, stored path and folder have to agree afterwards.
TEST_F(ReceivedEditTest, ARenameWritesTheNewFileAndItsBackupAndDeletesTheOld)
{
    writeReceivedMeasurements(2);
    // A backup from an earlier day, with a time stamp other than the fixed clock's.
    const QString earlier = backupRoot() + "/20250630_120000/250630_100100_0001-01-01.csv";
    QDir().mkpath(QFileInfo(earlier).path());
    QFile::copy(forwardFolder() + "250630_100100_0001-01-01.csv", earlier);
    enterReceived("0001");

    // Column 3 is the middle part of the code. The typed 4 is filled up to 04, which turns
    // 0001-01-01 into 0001-04-01 in the list, the record and the file name.
    edit(1, 3, "4");
    EXPECT_EQ(forwardNames(), (QStringList{"250630_100100_0001-04-01.csv", "250630_100200_0001-01-02.csv"}));
    const QString written = forwardFolder() + "250630_100100_0001-04-01.csv";
    EXPECT_EQ(bytesOf(commitBackup() + "/250630_100100_0001-04-01.csv"), bytesOf(written));
    EXPECT_TRUE(QFileInfo::exists(earlier)); // older copies stay
    EXPECT_EQ(receivedList().TextMatrix(1, 3), "04");
    EXPECT_EQ(received().ForwardData[0][MeasRecord::Code], "0001-04-01");
    EXPECT_EQ(received().ForwardFile[0], written);
    EXPECT_TRUE(receivedList().Enabled());

    // The list reads the same from the folder.
    reloadReceived();
    EXPECT_EQ(receivedRow(1).mid(0, 5), (QStringList{"25/06/30", "10:01:00", "0001", "04", "01"}));
}

// Kept beside the received file; the rest of the record
// keeps its place.
TEST_F(ReceivedEditTest, ATypedNameOutlivesAReloadAndTravelsIntoTheHistory)
{
    writeReceivedMeasurements(2);
    enterReceived("0001");
    const QStringList before = receivedRow(1);
    edit(1, 5, "West");
    // The second name has to replace the first; the reload would bring West back if the older
    // entry were the one found.
    edit(1, 5, "East");
    EXPECT_EQ(receivedList().TextMatrix(1, 5), "East");

    QStringList named = before;
    named[5] = "East";
    reloadReceived();
    EXPECT_EQ(receivedRow(1), named);
    // The name belongs to the one measurement and must not spread to its neighbour.
    EXPECT_EQ(receivedList().TextMatrix(2, 5), "");
    enterReceived("0001"); // the page reset reads the folder again
    EXPECT_EQ(receivedRow(1), named);

    tickReceived(0);
    dialogs().answer(Answer::Yes, text(texts::MoveQuestion));
    asHandler([&] { receivedPage().CmdDataControl_Click(received::ReceivedPage::MoveToHistory); });
    const auto moved = instrument::readMeasFile(historyFolder("0001", "Tanaka", 1, "Roof") + "/250630_100100_0001-01-01.csv",
                                                instrument::MeasVariant::History);
    // In the history the name stands in the measurement file itself, and no longer in a file
    // beside it.
    EXPECT_EQ(moved.record[MeasRecord::Position], "East");
    EXPECT_EQ(moved.record[MeasRecord::Pmax], "100");
    enterDataView("0001");
    ASSERT_EQ(set().MeasCount, 1);
    EXPECT_EQ(row(2)[5], "East");
    EXPECT_FALSE(dialogs().pending());
}

// Refused before any write; the warning names the field.
TEST_F(ReceivedEditTest, ANameTheFileCannotHoldIsRefusedWithAWarning)
{
    writeReceivedMeasurements(1);
    enterReceived("0001");
    // A name that is accepted comes first, so that PointNames.csv exists and can be compared byte
    // for byte after the refusal.
    edit(1, 5, "West");
    const QString file = forwardFolder() + "250630_100100_0001-01-01.csv";
    const QByteArray stored = bytesOf(file);
    const QString names = forwardFolder() + "PointNames.csv";
    const QByteArray storedNames = bytesOf(names);
    // Cleared so that a backup folder found at the end could come from the refused edit alone.
    QDir(backupRoot()).removeRecursively();

    dialogs().answer(Answer::Ok, text(texts::NotStorable) + '\n' + text(texts::ReceivedPositionHeader));
    // The é is the one letter outside ASCII here.
    edit(1, 5, QString::fromUtf8("café"));
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(bytesOf(file), stored);
    EXPECT_EQ(bytesOf(names), storedNames);
    EXPECT_EQ(forwardNames(), (QStringList{"250630_100100_0001-01-01.csv", "PointNames.csv"}));
    EXPECT_FALSE(QFileInfo::exists(backupRoot()));
    EXPECT_EQ(receivedList().TextMatrix(1, 5), "West");
    EXPECT_EQ(received().ForwardData[0][MeasRecord::Position], "West");
    EXPECT_TRUE(receivedList().Enabled());
}

// Told, naming the column; nothing is written, not even
// a backup copy.
TEST_F(ReceivedEditTest, ATextTheColumnDoesNotTakeStaysInTheEditor)
{
    writeReceivedMeasurements(1);
    enterReceived("0001");
    const QString file = forwardFolder() + "250630_100100_0001-01-01.csv";
    const QByteArray stored = bytesOf(file);
    // Cleared before the refusals, so the check at the end speaks for them alone.
    QDir(backupRoot()).removeRecursively();
    const struct {
        int col;
        const char* typed;
        int refusal;
    } cases[] = {
        {2, "zzzz", texts::FirstPartRefused}, {0, "25/13/45", texts::NotADate}, {3, "1O", texts::SecondPartRefused}};
    // The title row supplies the column name the message has to end with. The three texts fail in
    // different ways: letters for a number, a month 13, and a letter O in place of a zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs().answer(Answer::Ok, text(c.refusal) + "   [" + receivedList().TextMatrix(0, c.col) + ']');
        edit(1, c.col, c.typed);
        EXPECT_FALSE(dialogs().pending());
        EXPECT_TRUE(editor().Visible());
        // The typed text stays for the user to correct. Escape then gives it up, so that the next
        // case can open the editor on its own column.
        EXPECT_EQ(editor().Text(), c.typed);
        int escape = key::Escape;
        asHandler([&] { receivedPage().TxtPoinrIn_KeyPress(1, escape); });
    }
    EXPECT_EQ(bytesOf(file), stored);
    EXPECT_EQ(forwardNames(), QStringList{"250630_100100_0001-01-01.csv"});
    EXPECT_FALSE(QFileInfo::exists(backupRoot()));
    EXPECT_EQ(received().ForwardData[0][MeasRecord::Code], "0001-01-01");
    EXPECT_TRUE(receivedList().Enabled());

    // A text the column does take still goes through after the three refusals.
    edit(1, 2, "0077");
    EXPECT_EQ(forwardNames(), QStringList{"250630_100100_0077-01-01.csv"});
}

// The older layout: one value per line.
TEST_F(ReceivedEditTest, AFileOfTheOlderLayoutIsRewrittenInTheKeyValueLayout)
{
    // With Pmax 50, Voc 10 and Isc 1 the fill factor is 50 / (10 x 1) = 5.00, the value looked for
    // in the rewritten file. The version is left empty, as the old layout is to be recognised
    // without one.
    MeasRecord record = measurement(1, 1, "50", {{MeasRecord::Version, ""}, {MeasRecord::Voc, "10"}, {MeasRecord::Isc, "1"}});
    QDir().mkpath(forwardFolder());
    const QString old = forwardFolder() + instrument::RowFileName(record);
    instrument::MeasWriteOptions lineC;
    lineC.layout = instrument::MeasLayout::LineC;
    ASSERT_TRUE(instrument::HistoryFileWrite(old, record, lineC, program().lang.LangText));
    enterReceived("0001");

    // Month and day typed with one digit are filled up: 25/7/1 becomes 25/07/01 in the record and
    // 250701 in the file name.
    edit(1, 0, "25/7/1");
    const QString renamed = forwardFolder() + "250701_100100_0001-01-01.csv";
    const QList<QByteArray> lines = bytesOf(renamed).split('\n');
    // A record without a version is written as 8.3. The carriage return is left over from
    // splitting at the line feed.
    EXPECT_EQ(lines.front(), "VER,8.3\r");
    // The last piece after the split is empty and does not count, which leaves 46 + 1 + 120 = 167
    // lines.
    EXPECT_EQ(lines.size() - 1, 46 + 1 + 120); // 46 lines before the points header
    const auto content = instrument::readMeasFile(renamed, instrument::MeasVariant::Received);
    EXPECT_EQ(content.layout, instrument::MeasLayout::Ver);
    EXPECT_EQ(content.record[MeasRecord::FillFactor], "5.00");
    EXPECT_EQ(content.record[MeasRecord::Date], "25/07/01");
    EXPECT_FALSE(QFileInfo::exists(old));
}

// Current row and edited row differ here. An edit that went by ForwardCur would change the first
// measurement, so the checks look at both records.
TEST_F(ReceivedEditTest, TheRowUnderTheEditorIsEditedAfterAPressWithCtrl)
{
    writeReceivedMeasurements(3);
    enterReceived("0001");
    doubleClick(1, 0);
    // Leaving the field ends the first edit without a change, while row 1 stays the current one.
    asHandler([&] { receivedPage().TxtPoinrIn_LostFocus(1); });
    // Ctrl on row 3 keeps row 1 current; editor on row 3.
    edit(3, 4, "9", platform::ui::shift::Ctrl);
    EXPECT_EQ(received().ForwardCur, 0);
    EXPECT_EQ(received().ForwardData[2][MeasRecord::Code], "0001-01-09");
    EXPECT_EQ(received().ForwardData[0][MeasRecord::Code], "0001-01-01");
    EXPECT_EQ(forwardNames().last(), "250630_100300_0001-01-09.csv");
}

// The backup is an addition to the edit and no condition for it: the rename is kept and the user
// is told that the copy is missing.
TEST_F(ReceivedEditTest, ABackupThatCannotBeMadeIsToldAndTheEditStands)
{
    writeReceivedMeasurements(1);
    enterReceived("0001");
    QFile blocker(backupRoot());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the backup folders go
    blocker.close();
    dialogs().answer(Answer::Ok, text(texts::CommitBackupFailed));
    edit(1, 4, "5");
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(forwardNames(), QStringList{"250630_100100_0001-01-05.csv"});
    EXPECT_EQ(receivedList().TextMatrix(1, 4), "05");
}

// The new file goes again; a reload lists it once.
TEST_F(ReceivedEditTest, AnOldFileThatCannotBeDeletedUndoesTheRename)
{
    writeReceivedMeasurements(1);
    enterReceived("0001");
    const QString old = forwardFolder() + "250630_100100_0001-01-01.csv";
    QFile::remove(old);
    // A folder that is not empty now stands under the old file's name, so deleting it as a file
    // fails after the new file has been written.
    QDir().mkpath(old + "/inside");
    dialogs().answer(Answer::Ok, "ERROR No:75");
    edit(1, 4, "5");
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(receivedList().TextMatrix(1, 4), "01");
    EXPECT_EQ(received().ForwardData[0][MeasRecord::Code], "0001-01-01");
    // List, record and path are back at the old name, so the page does not point to the file that
    // was taken away again.
    EXPECT_EQ(received().ForwardFile[0], old);
    EXPECT_TRUE(forwardNames().isEmpty());
    // An edit that was undone leaves no backup copy behind.
    EXPECT_FALSE(QFileInfo::exists(backupRoot()));
}

// Moved by another program after this list was loaded: no
// name is kept for it, no file written back in its place.
TEST_F(ReceivedEditTest, AnEditOfAFileAnotherProgramMovedIsRefusedNamingIt)
{
    writeReceivedMeasurements(2);
    enterReceived("0001");
    // Naming the second measurement creates PointNames.csv, so that a name wrongly added for the
    // missing file would change its bytes.
    edit(2, 5, "North");
    const QString movedName = "250630_100100_0001-01-01.csv";
    {
        // A second set, read straight from the folder, plays the other program. Its move leaves
        // the page's own list untouched, which still shows the file that has gone.
        received::ReceivedSet other;
        received::loadReceived(other, forwardFolder());
        other.ForwardSel[0] = 1;
        const QString history = historyFolder("0001", "Tanaka", 1, "Roof");
        ASSERT_EQ(received::moveTicked(other, history, program().lang.LangText).moved, 1);
    }
    const QStringList leftFiles = forwardNames();
    ASSERT_EQ(leftFiles, (QStringList{"250630_100200_0001-01-02.csv", "PointNames.csv"}));
    const QByteArray names = bytesOf(forwardFolder() + "PointNames.csv");
    QDir(backupRoot()).removeRecursively();

    // The last case types 1 where 01 stands already. The file name would not change, yet the
    // missing file has to be noticed there too.
    const struct {
        const char* what;
        int col;
        const char* typed;
    } cases[] = {{"a name", 5, "East"}, {"a rename", 4, "5"}, {"the same number again", 4, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString shown = receivedList().TextMatrix(1, c.col);
        // Empties the record of dialogs, so that the comparison below sees the one message of this
        // pass.
        dialogs().clear();
        dialogs().answer(Answer::Ok, text(texts::EditedFileGone));
        edit(1, c.col, c.typed);
        EXPECT_FALSE(dialogs().pending());
        EXPECT_EQ(dialogs().texts(), QStringList{text(texts::EditedFileGone) + '\n' + movedName});
        EXPECT_FALSE(editor().Visible());
        EXPECT_EQ(receivedList().TextMatrix(1, c.col), shown);
        EXPECT_EQ(forwardNames(), leftFiles);
        EXPECT_EQ(bytesOf(forwardFolder() + "PointNames.csv"), names);
        EXPECT_FALSE(QFileInfo::exists(backupRoot()));
    }
}

// The empty file still gets a row, but there is no record behind it to edit. The double click on
// the first row shows that the refusal is tied to that row and not to the page.
TEST_F(ReceivedEditTest, AnUnreadableFileOpensNoEditor)
{
    writeReceivedMeasurements(1);
    QFile file(forwardFolder() + "250630_100200_0001-01-02.csv");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)); // empty
    file.close();
    // Queued before entering, because the message comes up while the list is read.
    dialogs().answer(Answer::Ok); // the list names it
    enterReceived("0001");
    doubleClick(2, 0);
    EXPECT_FALSE(editor().Visible());
    doubleClick(1, 0);
    EXPECT_TRUE(editor().Visible());
}

} // namespace
