// The selection memory follows the files by name.
#include "data_view_support.h"
#include "history/core/combined_totals.h"
#include "history/core/history_load.h"
#include "history/core/selection_memory.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using history::MeasSet;

// The names that SetUp's three measurements get from their records. Their order by name is also
// their element order, 1 to 3.
const QString First = "250630_100100_0001-01-01.csv";
const QString Second = "250630_100200_0001-01-02.csv";
const QString Third = "250630_100300_0001-01-03.csv";

// A folder of three measurements with Pmax 100, 101 and 102 and no selection memory yet. Every
// load() returns a set of its own, so a test can compare a set in use, the memory on disk and what
// a later load makes of it.
class SelectionCarry : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        loadEnglishWithDataRoot();
        ASSERT_TRUE(QDir().mkpath(folder()));
        for (int k = 1; k <= 3; ++k)
            writeMeasurement(k, QStringLiteral("10:%1:00").arg(k, 2, 10, QChar('0')));
    }

    // Pmax 99 + k, named by `time`.
    void writeMeasurement(int k, const QString& time)
    {
        // The time goes into the record and from there into the file name, so it decides where the
        // file sorts: 10:01:30 falls between First and Second.
        auto record = DataViewTest::measurement(k, 1, QString::number(99 + k), {{instrument::MeasRecord::Time, time}});
        ASSERT_TRUE(instrument::HistoryFileWrite(folder() + '/' + instrument::RowFileName(record), record,
                                              {instrument::MeasVariant::History}, program().lang.LangText));
    }

    QString folder() const { return dataRoot() + "/USER_DATA/1_Tanaka/1_roof"; }
    QString memory() const { return folder() + "/CheckMemory.csv"; }

    MeasSet load()
    {
        MeasSet set;
        history::loadHistory(set, folder(), program().customers.CurArray);
        return set;
    }
    static QStringList names(const MeasSet& set)
    {
        QStringList names;
        for (const QString& path : set.HistoryFileList)
            names << QFileInfo(path).fileName();
        return names;
    }
    // Clears and sets MeasShow and MeasSel together so that the two agree. Element 0 is the totals
    // row, and assigning the old size keeps one entry per row.
    static void tickOnly(MeasSet& set, bool totalsRow, int element)
    {
        set.MeasShow.assign(set.MeasShow.size(), false);
        set.MeasSel.assign(set.MeasSel.size(), 0);
        set.MeasShow[0] = totalsRow;
        set.MeasSel[0] = totalsRow ? 1 : 0;
        set.MeasShow[std::size_t(element)] = true;
        set.MeasSel[std::size_t(element)] = 1;
    }
};

// Rows stay put after a rename; the next load sorts anew.
TEST_F(SelectionCarry, ARenamedFileKeepsItsTickAfterTheNextLoad)
{
    // `memory` is what is written straight after the rename, already in the new name order. In the
    // first case the order is Second, Third, renamed file, so after the totals row come False,
    // False, True.
    const struct {
        const char* what;
        int element; // ticked and renamed
        QString newName;
        QByteArray memory;
        QStringList namesAfter;
    } cases[] = {
        {"to the end", 1, "250630_100400_0001-01-01.csv", "True\r\nFalse\r\nFalse\r\nTrue\r\n",
         {Second, Third, "250630_100400_0001-01-01.csv"}},
        {"to the front", 3, "250630_100000_0001-01-03.csv", "True\r\nTrue\r\nFalse\r\nFalse\r\n",
         {"250630_100000_0001-01-03.csv", First, Second}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MeasSet set = load();
        tickOnly(set, true, c.element);
        // Elements count from 1, as 0 is the totals row, while the file list counts from 0.
        const QString oldPath = set.HistoryFileList[c.element - 1];
        const QString newPath = folder() + '/' + c.newName;
        ASSERT_TRUE(QFile::rename(oldPath, newPath));
        // The set learns the new path but its rows are not sorted again, so row order and name
        // order now differ. Writing ticks in row order would hand them to other files at the next
        // load.
        set.HistoryFileList[c.element - 1] = newPath;

        EXPECT_TRUE(history::DataViewTotalCalc(set).selectionWritten);
        EXPECT_EQ(readFile(memory()), c.memory);

        const MeasSet reloaded = load();
        ASSERT_EQ(names(reloaded), c.namesAfter);
        // Checks every row, so the tick must be on the renamed file and on no other.
        for (int k = 1; k <= reloaded.MeasCount; ++k)
            EXPECT_EQ(reloaded.MeasShow[std::size_t(k)], names(reloaded)[k - 1] == c.newName) << k;
        EXPECT_TRUE(reloaded.MeasShow[0]);
        // Gives the next case the original names. The memory left behind does not matter, since
        // tickOnly() resets all ticks after the load.
        ASSERT_TRUE(QFile::rename(newPath, oldPath));
    }
}

// Takes the stored ticks through both ways of writing, the totals calculation on a loaded set and
// the selection by name, and expects the same bytes from each.
TEST_F(SelectionCarry, AFreshlyLoadedSetWritesItsMemoryBackAsItWas)
{
    const QByteArray stored = "True\r\nFalse\r\nTrue\r\nTrue\r\n";
    writeFile(memory(), stored);
    MeasSet set = load();
    EXPECT_TRUE(history::DataViewTotalCalc(set).selectionWritten);
    EXPECT_EQ(readFile(memory()), stored);

    // The set's ticks by name must equal those read from the folder, with the totals row kept
    // apart because it has no file name.
    const history::NamedSelection named = history::namedSelection(set);
    const auto read = history::readNamedSelection(folder());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->totalsRow, named.totalsRow);
    EXPECT_EQ(read->byName, named.byName);
    EXPECT_EQ(named.byName, (QHash<QString, bool>{{First, false}, {Second, true}, {Third, true}}));
    EXPECT_TRUE(history::writeNamedSelection(folder(), named));
    EXPECT_EQ(readFile(memory()), stored);
}

// The selection is matched to the folder at the time of writing: a name without a file is dropped,
// and a file the selection does not know is written unticked.
TEST_F(SelectionCarry, ANamedSelectionIsWrittenForTheFilesTheFolderHoldsNow)
{
    // A file gone since, and one unknown to the selection.
    const history::NamedSelection named{false, {{First, true}, {"250630_095900_0001-01-09.csv", true}}};
    // Not a measurement inside, yet it gets a line in the memory.
    writeFile(folder() + "/250630_100500_0001-01-05.csv", "x");
    EXPECT_TRUE(history::writeNamedSelection(folder(), named));
    // The totals row, First, Second, Third and the added file; the file that is gone has no line.
    EXPECT_EQ(readFile(memory()), "False\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n");

    // A memory of the wrong length restores nothing.
    ASSERT_TRUE(QFile::remove(folder() + "/250630_100500_0001-01-05.csv"));
    // The memory still has five lines, while three files and the totals row need four.
    EXPECT_FALSE(history::readNamedSelection(folder()).has_value());
    ASSERT_TRUE(QFile::remove(memory()));
    EXPECT_FALSE(history::readNamedSelection(folder()).has_value());
}

// Two programs on one history, each ticking and writing in turn.
TEST_F(SelectionCarry, TwoProgramsOnOneHistoryKeepEachOthersTicks)
{
    const customers::ArrayLayout& layout = program().customers.CurArray;
    // Both load before either ticks, so whatever one later knows of the other's ticks it must have
    // picked up from the memory.
    ProgramOnHistory first(folder(), layout), second(folder(), layout);
    using Ticks = std::vector<bool>;
    first.tick(1);
    // This program never ticked element 1, but now shows and selects it.
    second.tick(2);
    EXPECT_EQ(second.set.MeasShow, (Ticks{false, true, true, false}));
    EXPECT_EQ(second.set.MeasSel, (std::vector<std::uint8_t>{0, 1, 1, 0}));
    EXPECT_EQ(readFile(memory()), "False\r\nTrue\r\nTrue\r\nFalse\r\n");

    // All three are now ticked here, which makes the combined Pmax 100 + 101 + 102 = 303.
    first.tick(3);
    EXPECT_EQ(first.set.MeasShow, (Ticks{false, true, true, true}));
    EXPECT_EQ(readFile(memory()), "False\r\nTrue\r\nTrue\r\nTrue\r\n");
    // Combined with the other program's tick.
    EXPECT_EQ(history::combinedTotals(first.set)[0].toDouble(), 303.0);

    // An untick holds as well; the totals row goes alike.
    second.tick(1, false);
    // Ticking the totals row also brings in the other program's untick of element 1. Then the
    // second program unticks element 2 and in turn receives the totals row.
    first.tick(0);
    EXPECT_EQ(first.set.MeasShow, (Ticks{true, false, true, true}));
    second.tick(2, false);
    EXPECT_EQ(second.set.MeasShow, (Ticks{true, false, false, true}));

    // A memory that restores nothing: this program's ticks alone.
    writeFile(memory(), "True\r\nTrue\r\n");
    // Two lines cannot serve three files, so nothing is taken from them. This program had the
    // totals row, 2 and 3 ticked; with 1 added all are True, and the other's untick of 2 is lost
    // with the memory that held it.
    first.tick(1);
    EXPECT_EQ(readFile(memory()), "True\r\nTrue\r\nTrue\r\nTrue\r\n");
}

// Another program moved two files in after this one loaded
// (ticks written by name, the new files unticked): a tick
// here keeps every tick, each on its own file.
TEST_F(SelectionCarry, ATickAfterAnotherProgramMovedFilesInKeepsEveryTick)
{
    const customers::ArrayLayout& layout = program().customers.CurArray;
    ProgramOnHistory here(folder(), layout), other(folder(), layout);
    using Ticks = std::vector<bool>;
    other.tick(3);
    // The new files sort second and last of five, which moves Third from element 3 to element 4 of
    // the memory.
    writeMeasurement(4, "10:01:30");
    writeMeasurement(5, "10:03:30");
    // Written from a set that knows three files, so the two new ones come out unticked and the
    // tick on Third goes to its new line.
    ASSERT_TRUE(history::writeNamedSelection(folder(), history::namedSelection(other.set)));

    // This set still has three rows while the memory has lines for five files. Matching by
    // position would fail here; only names connect the two.
    here.tick(1);
    // First, the fourth, Second, Third, the fifth.
    EXPECT_EQ(readFile(memory()), "False\r\nTrue\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\n");
    // The rows loaded earlier stay as they are; the new files show up with the next load.
    EXPECT_EQ(here.set.MeasShow, (Ticks{false, true, false, true}));
    EXPECT_EQ(load().MeasShow, (Ticks{false, true, false, false, true, false}));
}

// Both programs tick at the same moment: the other's write,
// made from the memory both read, lands just after this one's.
TEST_F(SelectionCarry, TicksWrittenAtTheSameMomentAreBothKept)
{
    // In the second case the totals row and Third are ticked before. Ticking First here and
    // unticking Third there must leave the totals row and First: {true, true, false, false}.
    const struct {
        const char* what;
        QByteArray before;
        int otherElement;
        bool otherTicked;
        std::vector<bool> after; // here ticks the first
    } cases[] = {
        {"a tick", "False\r\nFalse\r\nFalse\r\nFalse\r\n", 2, true, {false, true, true, false}},
        {"an untick", "True\r\nFalse\r\nFalse\r\nTrue\r\n", 3, false, {true, true, false, false}},
    };
    const customers::ArrayLayout& layout = program().customers.CurArray;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(memory(), c.before);
        ProgramOnHistory here(folder(), layout), other(folder(), layout);
        // Changed in the other's set before this program ticks, but written only in the callback
        // below, so that write knows nothing of the tick made here.
        other.mark(c.otherElement, c.otherTicked);
        bool landed = false;
        here.tick(1, true, [&] {
            // The other program writes only at the first call, however often the callback runs.
            if (!std::exchange(landed, true)) {
                ASSERT_TRUE(history::writeNamedSelection(folder(), history::namedSelection(other.set)));
            }
        });
        ASSERT_TRUE(landed);
        // The set in use and a new load must agree, so the merged ticks have to be on disk as well
        // as on screen.
        EXPECT_EQ(here.set.MeasShow, c.after);
        EXPECT_EQ(load().MeasShow, c.after);
    }
}

} // namespace
