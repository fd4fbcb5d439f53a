// A move stopped after each step, as a kill stops it.
// History: A, B, C, E, with A, B, E and totals ticked.
// Received: B' (B's name, new Pmax) and D, both ticked.
// D sorts between C and E: a memory read by position
// would move E's tick onto D.
#include "../history/data_view_support.h"
#include "history/core/history_folder.h"
#include "history/core/history_load.h"
#include "history/core/move_journal.h"
#include "platform/files/folder_tree.h"
#include "received/core/move_steps.h"
#include "received/core/received_load.h"
#include "support/meas_captions.h"
#include "support/read_only_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

// Named: unity builds join it with other files.
namespace move_stopped {

using instrument::MeasRecord;

// A measurement told apart by its number and Pmax.
using Measurement = std::pair<QString, QString>;

// OldB and NewB share the number 0001-01-02, and so one file name. Pmax, 101 against 201, is what
// tells which of them a folder holds.
const Measurement A{"0001-01-01", "100"}, OldB{"0001-01-02", "101"}, NewB{"0001-01-02", "201"},
    C{"0001-01-03", "102"}, D{"0001-01-04", "103"}, E{"0001-01-05", "104"};
const QString NameB = "250630_100200_0001-01-02.csv";
const QString NameD = "250630_100400_0001-01-04.csv";
// The date line is older than the measurements' 25/06/30, so finding that date in the file shows
// that a move's finish has written it.
const QByteArray OldTotals = "Roof\r\n24/01/01\r\nSEL_OK,1\r\nSEL_OK,2\r\nSEL_OK,3\r\n\r\n\r\n\r\n\r\nmemo\r\n";

Measurement identity(const MeasRecord& record) { return {record[MeasRecord::Code], record[MeasRecord::Pmax]}; }

// The last two digits of the number build the record ("0001-01-05" gives 5), and the file name is
// then made from the record. So a Measurement alone settles which file is written.
QString fileOf(const Measurement& m, instrument::MeasVariant variant, const QString& folder,
               const text::TextTable& texts)
{
    MeasRecord record = DataViewTest::measurement(m.first.right(2).toInt(), 1, m.second);
    const QString path = folder + '/' + instrument::RowFileName(record);
    EXPECT_TRUE(instrument::HistoryFileWrite(path, record, {variant}, texts));
    return path;
}

// A folder's measurement files and their bytes.
std::map<QString, QByteArray> measurementFiles(const QString& folder)
{
    // Keyed by bare file name, so snapshots taken at two moments compare equal exactly when the
    // names and the bytes do.
    std::map<QString, QByteArray> files;
    for (const QString& path : history::listMeasurementFiles(folder).paths)
        files[QFileInfo(path).fileName()] = readFile(path);
    return files;
}

// Keeps a history and a received folder under one temporary folder, and in set_ the received list
// as it was loaded before the move. Tests run some of the steps of a MoveSteps built on set_, drop
// it, then load both folders into new sets, as a restarted program would. What those loads show
// can then come from the disk alone.
class MoveStopped : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(received_) && QDir().mkpath(history_));
        for (const Measurement& m : {A, OldB, C, E})
            fileOf(m, instrument::MeasVariant::History, history_, texts_);
        // The first line is the totals row, the rest follow the files in name order: A, B, C, E.
        // The one False is therefore C's.
        writeFile(history::selectionFilePath(history_), "True\r\nTrue\r\nTrue\r\nFalse\r\nTrue\r\n");
        writeFile(history::totalsFilePath(history_), OldTotals);
        for (const Measurement& m : {NewB, D})
            fileOf(m, instrument::MeasVariant::Received, received_, texts_);
        // Must follow the writing of the files: the steps work from this list, not from a new look
        // at the folder. An empty result means that no file was unreadable.
        ASSERT_TRUE(received::loadReceived(set_, received_).isEmpty());
        // One tick each for B' and D in name order; the third entry lies past the two files and
        // stays 0.
        set_.ForwardSel = {1, 1, 0};
    }

    // Lets one test run many rounds. A failed ASSERT in SetUp leaves only SetUp, so callers wrap
    // this in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void fresh()
    {
        QDir(received_).removeRecursively();
        QDir(history_).removeRecursively();
        SetUp();
    }

    // Kept apart from set_, which still lists the files as they were before the move.
    struct Loaded {
        history::MeasSet history;
        received::ReceivedSet received;
    };
    // The journal lies in the history folder and the pointer in the received folder. A stopped
    // move can thus be met first from either side, and both orders have to end in the same state.
    Loaded load(bool historyFirst)
    {
        Loaded loaded;
        const auto loadHistory = [&] { history::loadHistory(loaded.history, history_, {}); };
        const auto loadReceived = [&] { received::loadReceived(loaded.received, received_); };
        if (historyFirst) {
            loadHistory();
            loadReceived();
        } else {
            loadReceived();
            loadHistory();
        }
        return loaded;
    }

    // Each once, where `*Moved` says, every tick its own;
    // the move's own files gone.
    void expectOnePlaceEach(const Loaded& loaded, bool bMoved, bool dMoved)
    {
        // A map and a set rather than lists: a measurement found twice in one folder makes the
        // insert fail, which the expectations report.
        std::map<Measurement, bool> inHistory;
        for (int k = 0; k < loaded.history.MeasCount; ++k) {
            const Measurement m = identity(loaded.history.measurements[std::size_t(k)].record);
            // MeasShow[0] belongs to the totals row, so measurement k has its tick at k + 1.
            EXPECT_TRUE(inHistory.emplace(m, loaded.history.MeasShow[std::size_t(k) + 1]).second) << m.second.toStdString();
        }
        std::set<Measurement> received;
        for (const MeasRecord& record : loaded.received.ForwardData)
            EXPECT_TRUE(received.insert(identity(record)).second);

        // These three are never part of the move, so their ticks must come through unchanged
        // whatever B' and D do.
        std::map<Measurement, bool> expectedHistory{{A, true}, {C, false}, {E, true}};
        std::set<Measurement> expectedReceived;
        // A moved record comes in unticked, even over a ticked one. Before the move the history
        // has OldB ticked and NewB is still received; afterwards NewB stands in OldB's place with
        // false, and OldB is gone.
        bMoved ? void(expectedHistory[NewB] = false) : void(expectedHistory[OldB] = true);
        bMoved ? void() : void(expectedReceived.insert(NewB));
        dMoved ? void(expectedHistory[D] = false) : void(expectedReceived.insert(D));
        EXPECT_EQ(inHistory, expectedHistory);
        EXPECT_EQ(received, expectedReceived);
        EXPECT_TRUE(loaded.history.MeasShow[0]); // the totals row
        EXPECT_FALSE(QFileInfo::exists(history::moveJournalPath(history_)));
        EXPECT_FALSE(QFileInfo::exists(history::movePointerPath(received_)));
        // B' is the first to move and D has the same date, so bMoved alone decides whether the
        // line reads 25/06/30.
        EXPECT_EQ(readFile(history::totalsFilePath(history_)).startsWith("Roof\r\n25/06/30\r\n"), bMoved);
    }

    // Must stay above received_ and history_: members are initialised in the order of declaration,
    // and both paths are made from this one.
    QTemporaryDir dir_;
    const QString received_ = dir_.path() + "/FORWARD_DATA";
    const QString history_ = dir_.path() + "/USER_DATA/0001_Tanaka/1_Roof";
    const text::TextTable texts_ = measCaptions();
    received::ReceivedSet set_;
};

TEST_F(MoveStopped, EveryStepLeavesEachMeasurementInOnePlaceWithItsOwnTick)
{
    // 0 journal, 1 pointer, 2-3 write and delete B',
    // 4-5 the same for D, 6-9 the finish.
    const int steps = received::MoveSteps(set_, history_, texts_).count();
    ASSERT_EQ(steps, 10);
    // Runs from 0 steps, where nothing has begun, up to all 10, where the loads have nothing left
    // to finish.
    for (int stepsRun = 0; stepsRun <= steps; ++stepsRun) {
        for (const bool historyFirst : {true, false}) {
            SCOPED_TRACE(QStringLiteral("after %1 steps, %2 loaded first")
                             .arg(stepsRun)
                             .arg(historyFirst ? "history" : "received list")
                             .toStdString());
            ASSERT_NO_FATAL_FAILURE(fresh());
            {
                // The scope ends the steps object before the loads, so nothing it holds in memory
                // can help them.
                received::MoveSteps move(set_, history_, texts_);
                for (int k = 0; k < stepsRun; ++k)
                    move.run(k);
            }
            // A measurement counts as moved once its history file is written, even if its received
            // file is still there. After 3 steps B' is in both folders, and the load has to remove
            // the received one; D reaches that point after 5.
            const bool bMoved = stepsRun > 2, dMoved = stepsRun > 4;
            Loaded loaded = load(historyFirst);
            expectOnePlaceEach(loaded, bMoved, dMoved);
            // Calculating the totals writes the selection memory anew. The second load then shows
            // that the written ticks still belong to the same measurements, and that no trace of
            // the move has come back.
            const history::TotalsOutcome totals = history::DataViewTotalCalc(loaded.history);
            EXPECT_TRUE(totals.selectionWritten);
            expectOnePlaceEach(load(historyFirst), bMoved, dMoved);
        }
    }
}

// Later records stay received; nothing is in both
// places; the failure names the file.
TEST_F(MoveStopped, AReceivedFileThatWillNotGoTakesBackItsHistoryWrite)
{
    // The delete steps are 3 for B' and 5 for D, each just after its write. By the time D's delete
    // is refused, B' has already moved.
    const struct {
        const char* what;
        int deleteStep;
        bool bMoved;
    } cases[] = {{"B' replacing B", 3, false}, {"D, a new name", 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(fresh());
        received::MoveSteps move(set_, history_, texts_);
        // Stops short of the write, so that `before` is the state to return to. For D, steps 0 to
        // 3 run here, step 4 writes D into the history, and step 5 is the delete that is refused.
        for (int k = 0; k < c.deleteStep - 1; ++k)
            move.run(k);
        const std::map<QString, QByteArray> before = measurementFiles(history_);
        move.run(c.deleteStep - 1);
        {
            // A file cannot be deleted from a folder that is read-only, though it can still be
            // read. The steps after the refused one are run too, to show that they move nothing
            // more.
            const ReadOnlyFolders readOnly({received_});
            for (int k = c.deleteStep; k < move.count(); ++k)
                move.run(k);
        }
        // Bytes are compared, not just names: in the first case B' has overwritten B under the
        // same name, and the old content has to be back.
        EXPECT_EQ(measurementFiles(history_), before);
        const QString failed = received_ + '/' + (c.bMoved ? NameD : NameB);
        EXPECT_EQ(move.outcome().failed.path, failed);
        EXPECT_EQ(move.outcome().failed.fault, platform::error::PermissionDenied);
        EXPECT_EQ(move.outcome().moved, c.bMoved ? 1 : 0);
        // The received folder is writable again here, so this load can clear what remains of the
        // move.
        expectOnePlaceEach(load(true), c.bMoved, false);
    }
}

// B' in both places and stuck: each load names it and
// why until one can finish.
TEST_F(MoveStopped, ALoadThatCannotFinishAStoppedMoveSaysWhatStaysAndWhy)
{
    {
        received::MoveSteps move(set_, history_, texts_);
        for (int k = 0; k < 3; ++k) // journal, pointer, B' written
            move.run(k);
    }
    const QString receivedB = received_ + '/' + NameB;
    {
        const ReadOnlyFolders readOnly({received_});
        // The first load cannot finish, so the move is still stopped for the second one, which
        // must tell the same from its own side.
        for (const bool historyFirst : {true, false}) {
            SCOPED_TRACE(historyFirst ? "history loaded" : "received list loaded");
            history::MeasSet history;
            received::ReceivedSet received;
            history::UnfinishedMove unfinished;
            if (historyFirst)
                unfinished = history::loadHistory(history, history_, {}).unfinishedMove;
            else
                received::loadReceived(received, received_, nullptr, nullptr, &unfinished);
            ASSERT_EQ(unfinished.retried.size(), 1u);
            EXPECT_EQ(unfinished.retried[0].path, receivedB);
            EXPECT_EQ(unfinished.retried[0].fault, platform::error::PermissionDenied);
            EXPECT_FALSE(unfinished.dateLine);
        }
    }
    // With the folder writable again, one history load is enough to delete the received B' and
    // remove the journal and the pointer.
    history::MeasSet history;
    EXPECT_TRUE(history::loadHistory(history, history_, {}).unfinishedMove.empty());
    EXPECT_FALSE(QFileInfo::exists(receivedB));
    EXPECT_FALSE(QFileInfo::exists(history::moveJournalPath(history_)));
    EXPECT_FALSE(QFileInfo::exists(history::movePointerPath(received_)));
}

// No ticks can be read there, nor written: the move is
// told unfinished, and once the memory is back the next
// load finishes it with the memory's ticks.
TEST_F(MoveStopped, AMemoryGivingNoTicksLeavesTheMoveUnfinishedUntilItIsBack)
{
    const QString memory = history::selectionFilePath(history_);
    const QTemporaryDir outside;
    const QString empty = outside.path() + "/empty.csv";
    writeFile(empty, "");
    // Three ways for the memory to be present without being a regular file. `plant` returns
    // whether it could be put there.
    const struct {
        const char* what;
        std::function<bool()> plant;
    } cases[] = {
        {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(memory).constData(), 0600) == 0; }},
        {"a link to /dev/null", [&] { return QFile::link("/dev/null", memory); }},
        {"a link to an empty file", [&] { return QFile::link(empty, memory); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(fresh());
        // Kept so that the same ticks can be put back at the end of the round.
        const QByteArray ticks = readFile(memory);
        // The removal has to come first: neither a FIFO nor a link can be made under a name that
        // is taken.
        ASSERT_TRUE(QFile::remove(memory) && c.plant());

        // Both files do move; the ticks are all that is left undone. That is why `failed` stays
        // empty and the memory is named under `unfinished` instead.
        const received::MoveOutcome outcome = received::moveTicked(set_, history_, texts_);
        EXPECT_EQ(outcome.moved, 2);
        EXPECT_TRUE(outcome.failed.path.isEmpty());
        // By the move, and by a load while it stands.
        history::MeasSet stillBlocked;
        const history::UnfinishedMove tellings[] = {outcome.unfinished,
                                                    history::loadHistory(stillBlocked, history_, {}).unfinishedMove};
        for (const history::UnfinishedMove& told : tellings) {
            ASSERT_EQ(told.retried.size(), 1u);
            EXPECT_EQ(told.retried[0].path, memory);
            EXPECT_TRUE(told.retried[0].notRegularFile);
        }
        EXPECT_TRUE(QFileInfo::exists(history::moveJournalPath(history_)));
        // Nothing may be written through the link into the file outside the history.
        EXPECT_EQ(readFile(empty), "");

        // Removes the link or FIFO itself, not what a link leads to. Without this, writeFile would
        // write through it.
        ASSERT_TRUE(QFile::remove(memory));
        writeFile(memory, ticks);
        expectOnePlaceEach(load(true), true, true);
    }
}

// Copied by hand with B' in both places: loading the copy
// never deletes the original's received file.
TEST_F(MoveStopped, ACopiedDataFolderFinishesTheMoveInItself)
{
    {
        received::MoveSteps move(set_, history_, texts_);
        for (int k = 0; k < 3; ++k) // journal, pointer, B' written
            move.run(k);
    }
    // Copied while the journal and the pointer exist, so the copy holds a stopped move of its own.
    const QTemporaryDir copyDir;
    const QString copy = copyDir.path() + "/data";
    platform::files::copyFolderTree(dir_.path(), copy, platform::files::ExistingFiles::Refuse, [] {});
    ASSERT_TRUE(QFileInfo::exists(history::moveJournalPath(copy + "/USER_DATA/0001_Tanaka/1_Roof")));
    const std::map<QString, QByteArray> originalReceived = measurementFiles(received_);

    // Both rounds use the same copy. The first finishes the move there, and the second shows that
    // loading again in the other order changes nothing.
    for (const bool historyFirst : {true, false}) {
        SCOPED_TRACE(historyFirst ? "history first" : "received list first");
        Loaded loaded;
        const auto loadHistory = [&] { history::loadHistory(loaded.history, copy + "/USER_DATA/0001_Tanaka/1_Roof", {}); };
        if (historyFirst)
            loadHistory();
        received::loadReceived(loaded.received, copy + "/FORWARD_DATA");
        if (!historyFirst)
            loadHistory();
        EXPECT_EQ(loaded.history.MeasCount, 4); // A, B', C, E
        EXPECT_EQ(loaded.received.ForwardCount, 1); // D; B' is in the copy's history
        EXPECT_EQ(measurementFiles(received_), originalReceived);
        // The original is still stopped, so its journal must remain for its own load to use.
        EXPECT_TRUE(QFileInfo::exists(history::moveJournalPath(history_)));
    }
    // Only now is the original loaded: B' ends up in the history, while D, whose steps never ran,
    // stays received.
    expectOnePlaceEach(load(true), true, false);
}

} // namespace move_stopped
