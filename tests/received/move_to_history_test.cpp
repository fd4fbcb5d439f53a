// Moving ticked measurements into a history.
#include "customers/core/customer_model.h"
#include "history/core/history_load.h"
#include "history/core/move_journal.h"
#include "instrument/core/measurement_file.h"
#include "received/core/move_steps.h"
#include "received/core/move_to_history.h"
#include "received/core/point_names.h"
#include "received/core/received_load.h"
#include "support/file_size_limit.h"
#include "support/meas_captions.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>


namespace {

using instrument::MeasRecord;
using instrument::MeasVariant;
using received::moveTicked;
using received::ReceivedSet;

// 8.6 with 120 points; more points make it version 99.
MeasRecord measurement(const QString& code, const QString& date, int points = MeasRecord::ClassicPoints)
{
    MeasRecord record;
    // Each field gets a text of its own, "f0", "f1" and so on, so a value that lands in the wrong
    // field shows in the comparison.
    for (int f = 0; f < MeasRecord::FieldCount; ++f)
        record[f] = QStringLiteral("f%1").arg(f);
    // Fields a received key/value file has no line for.
    for (int f : {MeasRecord::Position, MeasRecord::Aux4, MeasRecord::CellTemp2})
        record[f] = QString();
    record[MeasRecord::Code] = code;
    record[MeasRecord::Date] = date;
    record[MeasRecord::Time] = QStringLiteral("10:11:12");
    record[MeasRecord::Vpm] = QStringLiteral("30.5");
    record[MeasRecord::Ipm] = QStringLiteral("6.1");
    record[MeasRecord::Version] = points > MeasRecord::ClassicPoints ? QStringLiteral("99") : QStringLiteral("8.6");
    record[MeasRecord::PointTotal] = points > MeasRecord::ClassicPoints ? QString::number(points) : QString();
    for (int k = 0; k < points; ++k) {
        // The voltages differ at every point, so a shifted row cannot pass. Point 60, for example,
        // has voltage 60.5 and current 10.25.
        record.setPoint(MeasRecord::RowVoltage, k, QStringLiteral("%1.5").arg(k));
        record.setPoint(MeasRecord::RowCurrent, k, QStringLiteral("%1.25").arg(k % 50));
    }
    return record;
}

// Hidden files are listed too, so a leftover of the move shows whatever its name. The list is in
// name order with digits before letters, which puts MeasData.csv after the measurements.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// Gives each test a received folder and a history folder that holds only a totals file. A test
// writes files, loads and ticks them with loadAndTick, then calls move, in that order: the move
// works from the list in set_, so a file written after the load is not in it.
class MoveToHistory : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkpath(received()) && QDir().mkpath(history()));
        writeFile(totals(), OldTotals);
    }
    QString received() const { return dir_.path() + "/FORWARD"; }
    QString history() const { return dir_.path() + "/customer/1_roof"; }
    QString totals() const { return history() + "/MeasData.csv"; }

    // The name is given apart from the record, so a file can be named otherwise than its fields
    // would have it.
    void writeReceived(const QString& name, MeasRecord record)
    {
        ASSERT_TRUE(instrument::HistoryFileWrite(received() + '/' + name, record, {MeasVariant::Received}, texts_));
    }
    // Rows count from 0 in the name order of the files. Fails if the load reports an unreadable
    // file, so tests with such a file set the ticks themselves.
    void loadAndTick(std::initializer_list<int> rows)
    {
        ASSERT_TRUE(received::loadReceived(set_, received()).isEmpty());
        for (int row : rows)
            set_.ForwardSel[std::size_t(row)] = 1;
    }
    received::MoveOutcome move() { return moveTicked(set_, history(), texts_); }
    // Fails the test unless it is in the history layout.
    MeasRecord historyRecord(const QString& name)
    {
        const auto content = instrument::readMeasFile(history() + '/' + name, MeasVariant::History);
        EXPECT_EQ(content.layout, instrument::MeasLayout::Ver) << name.toStdString();
        return content.record;
    }

    // A move puts its own date on the second line and blanks the three SEL_OK lines, while the
    // title and the memo stay. The tests compare with this text to tell whether the file was
    // rewritten.
    static constexpr const char* OldTotals = "roof\r\n24/01/02\r\nSEL_OK,1\r\nSEL_OK,2\r\nSEL_OK,3\r\n\r\n\r\n\r\n\r\nmemo\r\n";
    const text::TextTable texts_ = measCaptions();
    ReceivedSet set_;

private:
    QTemporaryDir dir_;
};

// The dates rise from A to C, so name order, and with it row order, is A, B, C.
const QString NameA = "250630_101112_0001-01-01.csv";
const QString NameB = "250701_101112_0001-01-02.csv";
const QString NameC = "250702_101112_0001-01-03.csv";

void expectSameMeasurement(const MeasRecord& actual, const MeasRecord& expected)
{
    for (int f = 0; f < MeasRecord::FieldCount; ++f)
        if (f != MeasRecord::CellTemp2) {
            EXPECT_EQ(actual[f], expected[f]) << "field " << f;
        }
    // One-value CellTemp line: both from it.
    EXPECT_EQ(actual[MeasRecord::CellTemp2], expected[MeasRecord::CellTemp]);
    // ASSERT stops at the first wrong point; EXPECT would report each point of a shifted row.
    for (int row : {MeasRecord::RowVoltage, MeasRecord::RowCurrent})
        for (int k = 0; k < expected.pointCount(); ++k)
            ASSERT_EQ(actual.point(row, k), expected.point(row, k)) << "row " << row << " point " << k;
}

TEST_F(MoveToHistory, TickedRecordsGoIntoTheHistoryLayoutAndLeaveTheReceivedFolder)
{
    const MeasRecord a = measurement("0001-01-01", "25/06/30"), b = measurement("0001-01-02", "25/07/01"),
                     c = measurement("0001-01-03", "25/07/02");
    writeReceived(NameA, a);
    writeReceived(NameB, b);
    writeReceived(NameC, c);
    // B lies between the two ticked rows, so a mix-up of row and tick would move the wrong file.
    loadAndTick({0, 2});

    const auto outcome = move();
    EXPECT_EQ(outcome.moved, 2);
    // The date is that of the last record moved, C.
    EXPECT_EQ(outcome.moveDate, "25/07/02");
    EXPECT_TRUE(outcome.passedOver.isEmpty());
    EXPECT_TRUE(outcome.failed.path.isEmpty());
    EXPECT_TRUE(outcome.unfinished.empty());

    EXPECT_EQ(filesIn(received()), QStringList{NameB});
    EXPECT_EQ(filesIn(history()), (QStringList{NameA, NameC, "MeasData.csv"}));
    expectSameMeasurement(historyRecord(NameA), a);
    expectSameMeasurement(historyRecord(NameC), c);
    // The title and the memo are kept, the date is new, and the SEL_OK lines are blank though
    // still there, so the memo keeps its line.
    EXPECT_EQ(readFile(totals()), "roof\r\n25/07/02\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nmemo\r\n");
}

TEST_F(MoveToHistory, AFileGoesUnderItsOwnNameWhateverItsRecordSays)
{
    // Its fields would name it otherwise.
    const QString renamed = "240101_000000_0009-09-09.csv";
    // The date, time and code here would give 250630_101112_0001-01-01.csv. The move must go by
    // the name on disk.
    const MeasRecord a = measurement("0001-01-01", "25/06/30");
    writeReceived(renamed, a);
    loadAndTick({0});

    EXPECT_EQ(move().moved, 1);
    EXPECT_EQ(filesIn(history()), (QStringList{renamed, "MeasData.csv"}));
    expectSameMeasurement(historyRecord(renamed), a);
    EXPECT_TRUE(filesIn(received()).isEmpty());
}

// Another program stores names while this one's list is
// loaded; the move takes the names file as it stands then.
TEST_F(MoveToHistory, NamesStoredAfterTheLoadGoIntoTheHistoryAndNoneIsLost)
{
    // `moved` is the name the history record must carry, `left` what the names file must hold
    // afterwards.
    const struct {
        const char* what;
        const char* loaded;  // A's name when the list loads; "" none
        const char* stored;  // then stored for A; nullptr: the names file damaged
        QString moved;
        received::PointNames left;
    } cases[] = {
        {"typed", "", "East", "East", {{NameB, "North"}}},
        {"changed", "West", "East", "East", {{NameB, "North"}}},
        {"cleared", "West", "", "", {{NameB, "North"}}},
        {"names file damaged: the name loaded", "West", nullptr, "West", {}},
    };
    // Also usable in the middle of the test: it empties both folders and runs SetUp again. The
    // name is stored before loadAndTick so that the loaded list carries it.
    const auto fresh = [&](const QString& loaded) {
        QDir(received()).removeRecursively();
        QDir(history()).removeRecursively();
        SetUp();
        writeReceived(NameA, measurement("0001-01-01", "25/06/30"));
        writeReceived(NameB, measurement("0001-01-02", "25/07/01"));
        ASSERT_TRUE(received::storePointName(received(), {NameA}, loaded).ok());
        loadAndTick({0});
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(fresh(c.loaded));
        // From here on the disk and the loaded list disagree. A name stored or cleared on disk
        // wins over the loaded one, and B's name must outlast the rewrite of the file.
        if (c.stored) {
            ASSERT_TRUE(received::storePointName(received(), {NameA}, c.stored).ok());
            ASSERT_TRUE(received::storePointName(received(), {NameB}, "North").ok());
        } else {
            // Leaves a names file that gives no names, so the loaded "West" is the one left to
            // use.
            writeFile(received::pointNamesPath(received()), "\x81\r\n");
        }

        EXPECT_EQ(move().moved, 1);
        EXPECT_EQ(historyRecord(NameA)[MeasRecord::Position], c.moved);
        // A's entry goes away with its file, while B, still received, keeps "North".
        EXPECT_EQ(received::readPointNames(received()), c.left);
    }

    // Stopped after its history write: the journal holds that
    // file's hash, so the next load finishes the move.
    ASSERT_NO_FATAL_FAILURE(fresh("West"));
    // Changed after the load, so the list still says "West" while the record to be written must
    // say "East".
    ASSERT_TRUE(received::storePointName(received(), {NameA}, "East").ok());
    {
        received::MoveSteps steps(set_, history(), texts_);
        for (int k = 0; k < 3; ++k) // journal, pointer, history file
            steps.run(k);
    }
    EXPECT_EQ(historyRecord(NameA)[MeasRecord::Position], "East");
    // A's received file was still there when the steps stopped. This load removes it, as its
    // history copy is complete, and lists B alone.
    ASSERT_TRUE(received::loadReceived(set_, received()).isEmpty());
    EXPECT_EQ(set_.ForwardFile, QStringList{received() + '/' + NameB});
    EXPECT_FALSE(QFileInfo::exists(history::moveJournalPath(history())));
}

// Content of no known layout is not the same as an unreadable file: the load in loadAndTick does
// not report it, and it moves.
TEST_F(MoveToHistory, AFileOfNoKnownLayoutMovesAsAnEmptyRecord)
{
    writeFile(received() + '/' + NameA, "not a measurement\r\n");
    loadAndTick({0});

    const auto outcome = move();
    EXPECT_EQ(outcome.moved, 1);
    // The empty record has no date, yet it counts as moved. The totals file therefore loses its
    // old 24/01/02 and gets a blank date line.
    EXPECT_EQ(outcome.moveDate, "");
    EXPECT_TRUE(filesIn(received()).isEmpty());
    EXPECT_EQ(historyRecord(NameA)[MeasRecord::Code], "");
    EXPECT_TRUE(readFile(totals()).startsWith("roof\r\n\r\n\r\n"));
}

// It reads as an empty record; moving would write that
// in place of what the file holds.
TEST_F(MoveToHistory, AFileThatCouldNotBeReadStaysWhereItIs)
{
    // An empty file is one the load reports as unreadable, unlike one whose text merely matches no
    // layout.
    writeFile(received() + '/' + NameA, "");
    writeReceived(NameB, measurement("0001-01-02", "25/07/01"));
    ASSERT_EQ(received::loadReceived(set_, received()), QStringList{NameA});
    // Both rows are ticked by hand, since loadAndTick fails when the load names a file. The tick
    // on A must not be enough to move it.
    set_.ForwardSel = {1, 1, 0};

    const auto outcome = move();
    EXPECT_EQ(outcome.moved, 1);
    // A is reported as unreadable, not as failed, and does not stop B from moving.
    EXPECT_EQ(outcome.unreadable, QStringList{NameA});
    EXPECT_EQ(filesIn(received()), QStringList{NameA});
    EXPECT_EQ(filesIn(history()), (QStringList{NameB, "MeasData.csv"}));
}

TEST_F(MoveToHistory, AVanishedFileIsPassedOverAndTheDateIsTheLastMoved)
{
    writeReceived(NameA, measurement("0001-01-01", "25/06/30"));
    writeReceived(NameB, measurement("0001-01-02", "25/07/01"));
    writeReceived(NameC, measurement("0001-01-03", "25/07/02"));
    loadAndTick({0, 1, 2});
    // Removed after the load, so the list still holds it with its tick and the move meets a
    // missing file.
    ASSERT_TRUE(QFile::remove(received() + '/' + NameC));

    const auto outcome = move();
    EXPECT_EQ(outcome.moved, 2);
    EXPECT_EQ(outcome.passedOver, QStringList{NameC});
    // C was ticked last but never moved, so the date is B's 25/07/01 and not 25/07/02.
    EXPECT_EQ(outcome.moveDate, "25/07/01");
    EXPECT_EQ(filesIn(history()), (QStringList{NameA, NameB, "MeasData.csv"}));
    EXPECT_TRUE(readFile(totals()).startsWith("roof\r\n25/07/01\r\n"));
}

TEST_F(MoveToHistory, NothingMovedLeavesTheTotalsFileAlone)
{
    writeReceived(NameA, measurement("0001-01-01", "25/06/30"));
    writeReceived(NameB, measurement("0001-01-02", "25/07/01"));
    // The order matters: the first case moves nothing and so leaves both files for the second,
    // which deletes them.
    const struct {
        const char* what;
        std::initializer_list<int> ticked;
        bool vanish;
    } cases[] = {{"nothing ticked", {}, false}, {"every ticked file vanished", {0, 1}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loadAndTick(c.ticked);
        if (c.vanish) {
            for (const QString& path : set_.ForwardFile)
                ASSERT_TRUE(QFile::remove(path));
        }
        const auto outcome = move();
        EXPECT_EQ(outcome.moved, 0);
        EXPECT_TRUE(outcome.failed.path.isEmpty());
        EXPECT_EQ(readFile(totals()), OldTotals);
        EXPECT_EQ(filesIn(history()), QStringList{"MeasData.csv"});
    }
}

TEST_F(MoveToHistory, AHistoryFileOfTheSameNameIsReplaced)
{
    // This text is no measurement, so a record that reads back in the history layout proves the
    // file was replaced.
    writeFile(history() + '/' + NameA, "older measurement\r\n");
    const MeasRecord a = measurement("0001-01-01", "25/06/30");
    writeReceived(NameA, a);
    loadAndTick({0});

    EXPECT_EQ(move().moved, 1);
    EXPECT_EQ(filesIn(history()), (QStringList{NameA, "MeasData.csv"}));
    expectSameMeasurement(historyRecord(NameA), a);
}

// The selection memory is by position in name order, so
// files moved in must not shift the history's ticks.
TEST_F(MoveToHistory, TheHistoryKeepsItsTicksAndTheMovedFilesComeInUnticked)
{
    const QString nameD = "250703_101112_0001-01-04.csv";
    // The history has A and C. B then sorts between them and D after them, so C changes position
    // while A does not.
    for (const auto& [name, code] : {std::pair{NameA, "0001-01-01"}, std::pair{NameC, "0001-01-03"}}) {
        MeasRecord record = measurement(code, "25/06/30");
        ASSERT_TRUE(instrument::HistoryFileWrite(history() + '/' + name, record, {MeasVariant::History}, texts_));
    }
    writeFile(history() + "/CheckMemory.csv", "True\r\nFalse\r\nTrue\r\n"); // the totals row and C ticked
    writeReceived(NameB, measurement("0001-01-02", "25/07/01"));
    writeReceived(nameD, measurement("0001-01-04", "25/07/03"));
    loadAndTick({0, 1});

    EXPECT_EQ(move().moved, 2);
    // The lines are now the totals row, A, B, C, D. C's tick moves from the third line to the
    // fourth, because B has come in before it; B and D get False.
    EXPECT_EQ(readFile(history() + "/CheckMemory.csv"), "True\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\n");
    history::MeasSet loaded;
    history::loadHistory(loaded, history(), customers::ArrayLayout{});
    ASSERT_EQ(loaded.HistoryFileList, (QStringList{history() + '/' + NameA, history() + '/' + NameB,
                                                   history() + '/' + NameC, history() + '/' + nameD}));
    // The load has to put the same ticks on the same files: index 0 is the totals row and index 3
    // is C.
    EXPECT_EQ(loaded.MeasSel, (std::vector<std::uint8_t>{1, 0, 0, 1, 0}));
}

TEST_F(MoveToHistory, AFileMovedInPlaceOfATickedOneComesInUnticked)
{
    writeFile(history() + '/' + NameA, "older measurement\r\n");
    // The totals row is unticked and A is ticked. That tick belonged to the older measurement, so
    // it must not pass to the one that replaces it.
    writeFile(history() + "/CheckMemory.csv", "False\r\nTrue\r\n");
    writeReceived(NameA, measurement("0001-01-01", "25/06/30"));
    loadAndTick({0});

    EXPECT_EQ(move().moved, 1);
    EXPECT_EQ(readFile(history() + "/CheckMemory.csv"), "False\r\nFalse\r\n");
}

TEST_F(MoveToHistory, AnOlderOneValueALineFileIsWrittenAsVersion83)
{
    // Third older layout: 40 header lines (code, date, time,
    // 36 values, trailer), 120 voltages, 120 currents.
    QByteArray old = "0001-01-01\r\n25/06/30\r\n10:11:12\r\n";
    for (int line = 0; line < 36; ++line)
        old += "7\r\n";
    old += "NOTE\r\n";
    // The points are numbered from 0 to 119, so the last voltage is 119.5. Header lines counted
    // wrongly would shift it.
    for (int k = 0; k < 120; ++k)
        old += QByteArray::number(k) + ".5\r\n";
    for (int k = 0; k < 120; ++k)
        old += "2.25\r\n";
    writeFile(received() + '/' + NameA, old);
    loadAndTick({0});

    EXPECT_EQ(move().moved, 1);
    // The file had no version line of its own; the history copy gets one, and the values must come
    // through the change of layout.
    EXPECT_TRUE(readFile(history() + '/' + NameA).startsWith("VER,8.3\r\n"));
    const MeasRecord moved = historyRecord(NameA);
    EXPECT_EQ(moved[MeasRecord::Code], "0001-01-01");
    EXPECT_EQ(moved[MeasRecord::Date], "25/06/30");
    EXPECT_EQ(moved[MeasRecord::Trailer], "NOTE");
    EXPECT_EQ(moved.point(MeasRecord::RowVoltage, 119), "119.5");
    EXPECT_EQ(moved.point(MeasRecord::RowCurrent, 119), "2.25");
}

TEST_F(MoveToHistory, AHistoryOf790FilesTakesTenMore)
{
    // 788 photos, the hidden file and MeasData.csv make 790. Files of every kind count, not just
    // measurements.
    for (int i = 0; i < 788; ++i)
        writeFile(history() + QStringLiteral("/photo%1.jpg").arg(i), "x");
    writeFile(history() + "/.hidden", "x"); // with MeasData.csv, 790 files
    ASSERT_TRUE(QDir(history()).mkdir("pictures")); // a folder is no file
    EXPECT_EQ(received::filesInFolder(history()), 790);
    // 790 + 10 = 800 still fits, while 790 + 11 = 801 is one too many.
    EXPECT_FALSE(received::moveWouldOverfill(history(), 10));
    EXPECT_TRUE(received::moveWouldOverfill(history(), 11));
}

TEST_F(MoveToHistory, AFullDiskStopsTheMoveAtTheRecordItCannotWrite)
{
    // The 2,049-point second record overfills.
    writeReceived(NameA, measurement("0001-01-01", "25/06/30"));
    writeReceived(NameB, measurement("0001-01-02", "25/07/01", MeasRecord::MaxPoints));
    writeReceived(NameC, measurement("0001-01-03", "25/07/02"));
    loadAndTick({0, 1, 2});

    received::MoveOutcome outcome;
    {
        // The limit holds for each file written, not for their sum. The digits of 2,049 voltages
        // and currents alone come to some 21,000 characters, over the 16,384 bytes allowed, while
        // A with 120 points fits. It is set only around the move, because the received B had to be
        // written at full size first.
        const FileSizeLimit limit(16 * 1024);
        outcome = move();
    }
    EXPECT_EQ(outcome.moved, 1);
    EXPECT_EQ(outcome.failed.path, history() + '/' + NameB);
    // C would fit, but it stays: the move ends at the first record it cannot write.
    EXPECT_EQ(filesIn(received()), (QStringList{NameB, NameC}));
    // No part of B is left in the history, where a later load could take it for a measurement.
    EXPECT_EQ(filesIn(history()), (QStringList{NameA, "MeasData.csv"}));
    // The move still finishes for what it did move, so the date is A's.
    EXPECT_TRUE(readFile(totals()).startsWith("roof\r\n25/06/30\r\n"));
}

TEST_F(MoveToHistory, AFolderThatCannotBeWrittenStopsTheMoveAndKeepsTheSource)
{
    const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Files in the folder can still be listed and read, but none can be added or removed.
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner | QFile::ExeGroup
                          | QFile::ExeOther; // 0555
    const struct {
        const char* what;
        bool historyReadOnly;
    } cases[] = {{"history read-only: its journal is refused", true},
                 {"received read-only: its pointer is refused", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeReceived(NameA, measurement("0001-01-01", "25/06/30"));
        loadAndTick({0});
        const QString locked = c.historyReadOnly ? history() : received();
        ASSERT_TRUE(QFile::setPermissions(locked, readOnly));
        const auto outcome = move();
        // Given back before the checks, so that a failed one cannot leave the folder locked for
        // the next round or for the removal of the temporary folder.
        QFile::setPermissions(locked, writable);

        EXPECT_EQ(outcome.moved, 0);
        // The journal is written first and the pointer second. With the history locked the very
        // first step fails; with the received folder locked the journal succeeds and the pointer
        // is refused.
        EXPECT_EQ(outcome.failed.path,
                  c.historyReadOnly ? history::moveJournalPath(history()) : history::movePointerPath(received()));
        EXPECT_EQ(outcome.failed.fault, platform::error::PermissionDenied);
        EXPECT_EQ(filesIn(received()), QStringList{NameA});
        // In the second case this also shows that the journal, already written when the pointer
        // was refused, has been taken away again.
        EXPECT_EQ(filesIn(history()), QStringList{"MeasData.csv"}); // nothing in both places
        EXPECT_EQ(readFile(totals()), OldTotals);
    }
}

} // namespace
