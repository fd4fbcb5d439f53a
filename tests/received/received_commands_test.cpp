// Moving ticked measurements into a history; deleting them.
#include "received_support.h"

#include "history/core/move_journal.h"
#include "platform/files/folder_tree.h"
#include "received/core/move_to_history.h"
#include "support/file_size_limit.h"
#include "support/read_only_folders.h"
#include "text/core/text_numbers.h"

#include <QFile>

namespace {

using platform::dialogs::Answer;
using received::ReceivedPage;

// Customer 0001 starts with two histories, Roof and Wall, and Roof has totals to lose. A test
// enters the page, ticks boxes, queues the dialog answers it expects and then calls command, which
// fails the test if an answer was left unused. The answers must be queued before the click,
// because the dialogs come up while the handler runs.
class ReceivedCommandsTest : public ReceivedTest {
protected:
    void SetUp() override
    {
        ReceivedTest::SetUp();
        storeCustomer("0001", "Tanaka", {"Roof", "Wall"});
        // Ten lines: title, date, three SEL_OK lines, four empty ones and the memo. A move that
        // goes ahead blanks the SEL_OK lines and changes the date; title, memo and line count
        // stay, so a test can compare the whole file.
        writeFile(roof() + "/MeasData.csv", "Roof\r\n24/01/01\r\nSEL_OK,1\r\nSEL_OK,2\r\nSEL_OK,3\r\n\r\n\r\n\r\n\r\nmemo\r\n");
    }
    QString roof() const { return historyFolder("0001", "Tanaka", 1, "Roof"); }
    QStringList measurementsIn(const QString& folder) const
    {
        // The pattern fits names such as 250630_100200_0001-01-02.csv and leaves out MeasData.csv.
        // QDir::Files also leaves out a folder that bears a measurement's name, which the blocked
        // move further down relies on.
        return QDir(folder).entryList({"??????_??????_*.csv"}, QDir::Files, QDir::Name);
    }
    // Customer 0001, the customer page on its second history
    // page, "Roof" chosen as the destination.
    void enterWithReceived(int count)
    {
        // The files have to exist before the page is entered, since entering reads the folder into
        // the list.
        writeReceivedMeasurements(count);
        enterReceived("0001", 1);
        asHandler([&] { receivedPage().CmbHistorySel[1].setListIndex(0); });
    }
    void command(int index)
    {
        asHandler([&] { receivedPage().CmdDataControl_Click(index); });
        // An answer still queued means that an expected dialog did not appear.
        EXPECT_FALSE(dialogs().pending());
    }
};

// The first and third of three are ticked, so the one left behind lies between them and a mix-up
// of box and row would show.
TEST_F(ReceivedCommandsTest, AMoveFilesTheTickedMeasurementsAndShowsTheCustomerAgain)
{
    enterWithReceived(3);
    tickReceived(0);
    tickReceived(2);
    // Taken before the move: the list is rebuilt afterwards and these indexes then stand for other
    // measurements.
    const QStringList moved{instrument::RowFileName(received().ForwardData[0]), instrument::RowFileName(received().ForwardData[2])};
    dialogs().answer(Answer::Yes, text(texts::MoveQuestion));
    command(ReceivedPage::MoveToHistory);

    EXPECT_EQ(measurementsIn(roof()), moved);
    // The third measurement carries Pmax 102, so reading it back shows that the contents went
    // along under the right name.
    const instrument::MeasFileContent content =
        instrument::readMeasFile(roof() + '/' + moved[1], instrument::MeasVariant::History);
    EXPECT_EQ(content.record[MeasRecord::Pmax], "102");
    EXPECT_EQ(forwardNames(), QStringList{"250630_100200_0001-01-02.csv"});
    // The date is now that of the moved measurements, and the three SEL_OK lines are empty: 3 + 4
    // = 7 empty lines before the memo, ten lines in all as before.
    EXPECT_EQ(readFile(roof() + "/MeasData.csv"), "Roof\r\n25/06/30\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nmemo\r\n");

    EXPECT_EQ(mainWindow().SSTab.Tab(), shell::PageCustomers);
    customers::CustomerPage& customerPage = mainWindow().customerPage();
    EXPECT_EQ(customerPage.MfgUserList.TextMatrix(program().customers.UserGridRow, 0), "0001");
    // The history index counts from 0 and the page label from 1, so index 1 is shown as 2.
    EXPECT_EQ(program().customers.WorkHistoryCur, 1);
    EXPECT_EQ(customerPage.LblPage.Caption(), "2");
    EXPECT_EQ(received().ForwardCount, 1); // the list was rebuilt
}

// The destination is this page's own choice.
TEST_F(ReceivedCommandsTest, AMoveIntoAnotherCustomerLeavesTheCustomerPageOnItsOwn)
{
    storeCustomer("0002", "Sato", {"Yard"});
    enterWithReceived(1);
    asHandler([&] {
        // Picking the code has to come first, because the history index then refers to the
        // histories of the customer picked, here Yard of 0002. The name is checked before anything
        // is moved.
        receivedPage().CmbCodeName[1].setListIndex(1);
        receivedPage().CmbHistorySel[1].setListIndex(0);
    });
    ASSERT_EQ(receivedPage().CmbUserName[1].Text(), "Sato");
    tickReceived(0);
    dialogs().answer(Answer::Yes, text(texts::MoveQuestion));
    command(ReceivedPage::MoveToHistory);
    EXPECT_EQ(measurementsIn(historyFolder("0002", "Sato", 1, "Yard")).size(), 1);
    EXPECT_EQ(mainWindow().customerPage().MfgUserList.TextMatrix(program().customers.UserGridRow, 0), "0001");
    EXPECT_EQ(program().customers.CurUser.ManageNo, "0001");
}

// A hand-made copy lists as a second customer of the same
// number and name.
TEST_F(ReceivedCommandsTest, ACopiedCustomerFolderIsAMoveTargetOfItsOwn)
{
    const QString copy = customerFolder("0001", "Tanaka") + " (copy)";
    // Copied before the page is entered, so that the list of customers read then holds both
    // folders.
    platform::files::copyFolderTree(customerFolder("0001", "Tanaka"), copy, platform::files::ExistingFiles::Refuse);
    enterWithReceived(1);
    // Both entries show the same number and name. Just the list index tells them apart, so a
    // destination looked up by number or name could end in the wrong folder.
    ASSERT_EQ(receivedPage().CmbUserName[1].ListCount(), 2);
    asHandler([&] {
        receivedPage().CmbCodeName[1].setListIndex(1);
        receivedPage().CmbHistorySel[1].setListIndex(0);
    });
    tickReceived(0);
    dialogs().answer(Answer::Yes, text(texts::MoveQuestion));
    command(ReceivedPage::MoveToHistory);
    EXPECT_EQ(measurementsIn(copy + "/1_Roof").size(), 1);
    EXPECT_TRUE(measurementsIn(roof()).isEmpty());
}

// A case prepares one obstacle and lists the dialogs it leads to, in order, as answer and message
// number. Whatever stops the move, both files, the totals and the open page must be as they were.
TEST_F(ReceivedCommandsTest, AMoveThatCannotGoAheadMovesNothing)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        QList<std::pair<Answer, int>> dialogs;
    };
    // The first case has no history chosen either, yet expects no dialog, so the check for ticks
    // comes before the check for a destination. The last one is asked the question first and told
    // of the full history after the Yes.
    const Case cases[] = {
        {"nothing ticked", [&] { asHandler([&] { receivedPage().CmbHistorySel[1].Clear(); }); }, {}},
        {"no history chosen",
         [&] {
             tickReceived(0);
             asHandler([&] { receivedPage().CmbHistorySel[1].Clear(); });
         },
         {{Answer::Ok, 550}}},
        {"answered No", [&] { tickReceived(0); }, {{Answer::No, 551}}},
        {"history full",
         [&] {
             tickReceived(0);
             tickReceived(1);
             // Fills the folder up to 799 files, whatever it holds already: from a count of 1 it
             // writes other1.txt to other798.txt. The two ticked files would make it 801.
             for (int i = received::filesInFolder(roof()); i < 799; ++i)
                 writeFile(roof() + QStringLiteral("/other%1.txt").arg(i), "x");
         },
         {{Answer::Yes, 551}, {Answer::Ok, 585}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folders are emptied and the customer stored again for each case, so no file or tick
        // of the case before plays a part. The MeasData.csv written by SetUp goes too, which is
        // why the totals are read inside the loop, after prepare.
        QDir(forwardFolder()).removeRecursively();
        QDir(roof()).removeRecursively();
        storeCustomer("0001", "Tanaka", {"Roof", "Wall"});
        enterWithReceived(2);
        c.prepare();
        const QByteArray totals = readFile(roof() + "/MeasData.csv");
        for (const auto& [answer, message] : c.dialogs)
            dialogs().answer(answer, text(message));
        command(ReceivedPage::MoveToHistory);
        EXPECT_EQ(forwardNames().size(), 2);
        EXPECT_TRUE(measurementsIn(roof()).isEmpty());
        EXPECT_EQ(readFile(roof() + "/MeasData.csv"), totals);
        EXPECT_EQ(mainWindow().SSTab.Tab(), shell::PageReceived);
    }
}

// A folder on the way, gone since it was listed.
TEST_F(ReceivedCommandsTest, AMoveIntoAVanishedFolderNamesItAndMakesNothing)
{
    // The three folders lie one inside the other. The message has to name the outermost one that
    // is gone: with the customer folder removed, that folder and not the Roof folder below it.
    const struct {
        const char* what;
        QString removed;
    } cases[] = {
        {"history", roof()},
        {"customer", customerFolder("0001", "Tanaka")},
        {"data folder", QDir::cleanPath(dataRoot())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back what the pass before has removed; the page is then entered anew, so its list
        // is read while the folders still exist.
        storeCustomer("0001", "Tanaka", {"Roof", "Wall"});
        enterWithReceived(2);
        tickReceived(0);
        const QStringList received = forwardNames();
        // Removed after ticking, so the page still believes in the destination it has listed.
        ASSERT_TRUE(QDir(c.removed).removeRecursively());
        // An answer needs just a part of the message to match, so the line break matters. The
        // customer's path is also the beginning of the Roof path, and without the break a message
        // naming the deeper folder would pass.
        dialogs()
            .answer(Answer::Yes, text(texts::MoveQuestion))
            .answer(Answer::Ok, "ERROR No:76 Path not found: " + c.removed + '\n');
        command(ReceivedPage::MoveToHistory);
        EXPECT_FALSE(QFileInfo::exists(c.removed));
        EXPECT_EQ(mainWindow().SSTab.Tab(), shell::PageReceived);
        // Removing the data folder can take the received files with it; there is nothing to
        // compare then.
        if (QFileInfo::exists(forwardFolder())) {
            EXPECT_EQ(forwardNames(), received);
        }
    }
}

// Gone files are named; with none moved, the history's
// date and totals stay.
TEST_F(ReceivedCommandsTest, AMoveOfVanishedFilesLeavesTheHistoryAsItWas)
{
    enterWithReceived(2);
    tickReceived(1);
    // Deleted after the list was read, so the row and its tick are still there when the move
    // starts.
    QFile::remove(received().ForwardFile[1]);
    const QByteArray totals = readFile(roof() + "/MeasData.csv");
    // The file name alone is enough to match the dialog; its full wording is compared afterwards.
    dialogs().answer(Answer::Yes, text(texts::MoveQuestion)).answer(Answer::Ok, "250630_100200_0001-01-02.csv");
    command(ReceivedPage::MoveToHistory);
    // Of a move, not the deletion's "not deleted".
    EXPECT_EQ(dialogs().texts().back(), "These selected measurements had no file any more and were not moved:\n"
                                        "250630_100200_0001-01-02.csv");
    EXPECT_EQ(readFile(roof() + "/MeasData.csv"), totals);
    EXPECT_TRUE(measurementsIn(roof()).isEmpty());
    EXPECT_EQ(received().ForwardCount, 1);
}

// A folder stands where the file would go.
TEST_F(ReceivedCommandsTest, AMoveThatFailsShowsTheListAsTheFolderNowIs)
{
    enterWithReceived(2);
    tickReceived(0);
    tickReceived(1);
    const QString blocked = roof() + '/' + QFileInfo(received().ForwardFile[0]).fileName();
    // Writing a file below that path turns the measurement's own name into a folder that is not
    // empty, so no file can take its place.
    writeFile(blocked + "/inside.txt", "x");
    const QByteArray totals = readFile(roof() + "/MeasData.csv");
    dialogs().answer(Answer::Yes, text(texts::MoveQuestion)).answer(Answer::Ok, "ERROR No:75");
    command(ReceivedPage::MoveToHistory);
    // Both were ticked, but the failure on the first keeps the second from moving as well.
    EXPECT_EQ(forwardNames().size(), 2);
    EXPECT_TRUE(measurementsIn(roof()).isEmpty());
    EXPECT_EQ(readFile(roof() + "/MeasData.csv"), totals);
    EXPECT_TRUE(receivedList().Visible());
    // The header and the two measurements that are still in the folder.
    EXPECT_EQ(receivedList().Rows(), 3);
    EXPECT_EQ(mainWindow().SSTab.Tab(), shell::PageReceived);
}

// What was not moved stays on the page.
TEST_F(ReceivedCommandsTest, AMoveTheDiskRefusesSaysWhyAndNamesTheFile)
{
    enterWithReceived(2);
    const QString first = received().ForwardFile[0];
    const QString name = QFileInfo(first).fileName();
    const QString inHistory = roof() + '/' + name;
    // One refusal per case, through folders without write permission or through a limit on file
    // size; RLIM_INFINITY sets no limit. The expected text holds the path of the file that could
    // not be written, which differs from case to case.
    const struct {
        const char* what;
        QStringList readOnly;
        rlim_t sizeLimit;
        QString shown;
        QStringList inHistory;
    } cases[] = {
        // The move's journal cannot go into the history.
        {"read-only history", {roof()}, RLIM_INFINITY,
         "ERROR No:70 Permission denied: " + history::moveJournalPath(roof()), {}},
        // Journal and pointer fit, the file does not.
        {"full disk", {}, 1024, "ERROR No:61 Disk full: " + inHistory, {}},
        // No pointer in the received folder: nothing
        // goes into the history either.
        {"read-only received folder", {forwardFolder()}, RLIM_INFINITY,
         "ERROR No:70 Permission denied: " + history::movePointerPath(forwardFolder()), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The page is entered once for the three cases. After a refusal the same two files are
        // listed again, so box 0 stands for the same measurement each time.
        tickReceived(0);
        dialogs().answer(Answer::Yes, text(texts::MoveQuestion)).answer(Answer::Ok, c.shown);
        {
            // Both guards end with the inner block, so the checks and the next case run with the
            // folders writable and the size unlimited again.
            const ReadOnlyFolders readOnly(c.readOnly);
            const FileSizeLimit limit(c.sizeLimit);
            command(ReceivedPage::MoveToHistory);
        }
        EXPECT_EQ(forwardNames().size(), 2);
        EXPECT_EQ(measurementsIn(roof()), c.inHistory);
        EXPECT_EQ(mainWindow().SSTab.Tab(), shell::PageReceived);
    }
}

// On this platform deleting a file needs write permission on its folder, so making the received
// folder read-only is enough to have the deletion refused. The message gives the file's full path.
TEST_F(ReceivedCommandsTest, ADeleteTheDiskRefusesSaysWhyAndNamesTheFile)
{
    enterWithReceived(2);
    tickReceived(0);
    const QString first = received().ForwardFile[0];
    dialogs()
        .answer(Answer::Yes, text(texts::DeleteReceivedQuestion))
        .answer(Answer::Ok, "ERROR No:70 Permission denied: " + first);
    {
        const ReadOnlyFolders readOnly({forwardFolder()});
        command(ReceivedPage::DeleteTicked);
    }
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_EQ(forwardNames().size(), 2);
}

// An unnamed 8.6 file has 168 lines: "VER,8.6", 46 field
// lines, the points header (line 47), points 48-167. 99
// adds the point count, so its header is line 48. A cut
// file must never reach the history as a whole curve.
TEST_F(ReceivedCommandsTest, FilesCutShortAreNamedListedEmptyAndNotMoved)
{
    struct Cut {
        const char* what;
        int points;     // the record's curve: 120 for version 8.6, more for version 99
        int linesKept;  // the file's first lines that are left
        bool cutCurrent = false; // the last line kept loses its current
    };
    // The cuts step through the layout given above: 47 lines end just before the header, 48 just
    // after it, 108 keep 60 of 120 points and 167 keep 119. The sixth has its full 168 lines and
    // lacks just the last value. In the version 99 file 49 lines precede the points, so 250 of 300
    // are left.
    const Cut cuts[] = {
        {"in the field lines", 120, 20},
        {"before the points header", 120, 47},
        {"right after the points header", 120, 48},
        {"after half the points", 120, 108},
        {"one point short", 120, 167},
        {"through the last point's line", 120, 168, true},
        {"version 99, 250 of 300 points", 300, 49 + 250},
    };
    // The one complete file is number 1, so it sorts before the cut ones and takes row 1.
    const QString whole = writeReceived(measurement(1, 1, "100"));
    QStringList cutNames;
    QList<QByteArray> cutBytes;
    for (std::size_t c = 0; c < std::size(cuts); ++c) {
        const Cut& cut = cuts[c];
        // Numbers from 2 on give the cut files names of their own, in the order of the table.
        MeasRecord record = measurement(int(c) + 2, 1, "100");
        // More points than the classic layout holds need version 99 and the point total in the
        // record; the curve is then filled in point by point.
        if (cut.points > MeasRecord::ClassicPoints) {
            record[MeasRecord::Version] = "99";
            record[MeasRecord::PointTotal] = QString::number(cut.points);
            for (int p = 0; p < cut.points; ++p) {
                record.setPoint(MeasRecord::RowVoltage, p, QString::number(p));
                record.setPoint(MeasRecord::RowCurrent, p, "1.000");
            }
        }
        const QString path = writeReceived(record);
        QList<QByteArray> lines = readFile(path).split('\n');
        // Splitting at the line breaks yields one empty piece after the last, so 48 + 120 + 1 =
        // 169, or 49 + 300 + 1 = 350 for version 99. If the writer's layout changes, this stops
        // the test before the cuts land in the wrong places.
        ASSERT_EQ(lines.size(), (cut.points > MeasRecord::ClassicPoints ? 49 : 48) + cut.points + 1) << cut.what;
        lines = lines.mid(0, cut.linesKept);
        if (cut.cutCurrent)
            lines.last() = lines.last().left(lines.last().lastIndexOf(','));
        // The lines keep their carriage returns, so joining them restores the original bytes. A
        // file cut inside its last line gets no line break, as it ends right there.
        const QByteArray bytes = lines.join('\n') + (cut.cutCurrent ? "" : "\n");
        writeFile(path, bytes);
        cutNames << QFileInfo(path).fileName();
        cutBytes << bytes;
    }

    // Queued before entering, because the files are read and the unreadable ones reported on
    // entry. One message has to name them together.
    dialogs().answer(Answer::Ok, text(texts::FilesUnreadable));
    enterReceived("0001", 1);
    ASSERT_EQ(dialogs().texts().size(), 1);
    for (const QString& name : cutNames)
        EXPECT_TRUE(dialogs().texts()[0].contains(name)) << name.toStdString();
    // The header, the complete file and the seven cut ones: an unreadable file keeps its row, with
    // empty cells.
    ASSERT_EQ(receivedList().Rows(), int(std::size(cuts)) + 2);
    EXPECT_EQ(receivedList().TextMatrix(1, 6), "100");
    for (int row = 2; row < receivedList().Rows(); ++row)
        EXPECT_EQ(receivedList().TextMatrix(row, 0), "") << row;

    asHandler([&] { receivedPage().CmbHistorySel[1].setListIndex(0); });
    // Box 0 is the complete file and boxes 1 to 7 are the cut ones. They are ticked along with it,
    // so it is the move that has to pass them over.
    for (int box = 0; box <= int(std::size(cuts)); ++box)
        tickReceived(box);
    // The reread names them; the move says they stayed.
    dialogs()
        .answer(Answer::Yes, text(texts::MoveQuestion))
        .answer(Answer::Ok, text(texts::FilesUnreadable))
        .answer(Answer::Ok, text(texts::NotMovedUnreadable));
    command(ReceivedPage::MoveToHistory);
    for (const QString& name : cutNames)
        EXPECT_TRUE(dialogs().texts().last().contains(name)) << name.toStdString();
    EXPECT_EQ(measurementsIn(roof()), QStringList{QFileInfo(whole).fileName()});
    EXPECT_EQ(forwardNames(), cutNames);
    // Compared byte for byte: a file left behind must not have been rewritten or completed either.
    for (qsizetype c = 0; c < cutNames.size(); ++c)
        EXPECT_EQ(readFile(forwardFolder() + cutNames[c]), cutBytes[c]) << cuts[c].what;
}

// The No comes first and must keep the files and the ticks, since the second run deletes without
// ticking again.
TEST_F(ReceivedCommandsTest, DeleteRemovesTheTickedFilesAndSaysWhatWasPassedOver)
{
    enterWithReceived(5);
    tickReceived(1);
    tickReceived(4);
    // Kept as paths, because the deletion rebuilds the list and shifts the rows.
    const QStringList deleted{received().ForwardFile[1], received().ForwardFile[4]};
    dialogs().answer(Answer::No, text(texts::DeleteReceivedQuestion));
    command(ReceivedPage::DeleteTicked);
    EXPECT_EQ(forwardNames().size(), 5);

    dialogs().answer(Answer::Yes, text(texts::DeleteReceivedQuestion)).answer(Answer::Ok, text(texts::DataDeleted));
    command(ReceivedPage::DeleteTicked);
    EXPECT_FALSE(QFileInfo::exists(deleted[0]) || QFileInfo::exists(deleted[1]));
    EXPECT_EQ(forwardNames().size(), 3);
    EXPECT_EQ(receivedList().Rows(), 4);
    // The rows that moved up must not take over the ticks of those deleted, or the next command
    // would strike the wrong files.
    EXPECT_EQ(std::count(received().ForwardSel.begin(), received().ForwardSel.end(), 1), 0);

    // A ticked file gone meanwhile is named; with
    // nothing deleted, no word of a deletion.
    tickReceived(0);
    const QString gone = received().ForwardFile[0];
    QFile::remove(gone);
    dialogs().answer(Answer::Yes, text(texts::DeleteReceivedQuestion)).answer(Answer::Ok, text(texts::PassedOver));
    command(ReceivedPage::DeleteTicked);
    EXPECT_FALSE(dialogs().texts().last().contains(text(texts::DataDeleted)));
    EXPECT_TRUE(dialogs().texts().last().contains(QFileInfo(gone).fileName()));
    // The header and two files: the row of the vanished file goes as well, although nothing was
    // deleted.
    EXPECT_EQ(receivedList().Rows(), 3);
}

// The customer read from that folder, or none.
TEST_F(ReceivedCommandsTest, ReopeningACustomerNoLongerListedOpensNone)
{
    storeCustomer("0002", "Sato", {"Yard"});
    customers::CustomerPage& customerPage = mainWindow().customerPage();
    asHandler([&] { customerPage.reopen("0001_Tanaka", 1); });
    EXPECT_EQ(customerPage.MfgUserList.TextMatrix(program().customers.UserGridRow, 1), "Tanaka");
    EXPECT_EQ(customerPage.LblPage.Caption(), "2");
    // The number belongs to one customer and the name to the other, so a match on either part
    // alone would open the wrong one. Grid row 0 is the header and stands for no customer.
    asHandler([&] { customerPage.reopen("0002_Tanaka", 0); });
    EXPECT_EQ(program().customers.UserGridRow, 0);
}

} // namespace
