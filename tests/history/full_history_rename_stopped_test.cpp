// A rename killed at each step, in a history at the load's
// file limit: one name too many between steps. Two loads, a
// totals run and a load must show each measurement once with
// its tick and leave the folder at its count. Measurement k:
// 250630_100000_kkkk-01-01.csv, Pmax 100 + k; every third
// unticked, so a tick moved onto a neighbour shows.
#include "data_view_support.h"
#include "history/core/history_folder.h"
#include "history/core/history_load.h"
#include "history/core/meas_file_rewrite.h"
#include "platform/files/whole_read.h"
#include "support/meas_captions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Unity builds hold other files with these names.
namespace full_history_rename {

using instrument::MeasRecord;

// With k = 1, 2, 3, 4 this gives ticked, ticked, unticked, ticked. If every tick moved on by one
// place, 3 would get the tick of 2 and 4 the blank of 3, and both would be reported.
bool tickedAtFirst(int k) { return k % 3 != 0; }

// Padded to four digits so that names sort as numbers do: 7 gives 0007-01-01, which comes before
// 0010-01-01.
QString numberOf(int k) { return QStringLiteral("%1-01-01").arg(k, 4, 10, QChar('0')); }

// Date and time are the same for every k, so the number alone decides the order of the files. Pmax
// carries k as well, 107 for k = 7, and still tells which measurement it is after an edit has
// changed the date or the number.
MeasRecord measurementOf(int k)
{
    MeasRecord record = DataViewTest::measurement(1, 1, QString::number(100 + k));
    record[MeasRecord::Code] = numberOf(k);
    record[MeasRecord::Time] = "10:00:00";
    return record;
}

// A failed assertion only leaves this function. Callers wrap it in ASSERT_NO_FATAL_FAILURE where
// they must stop too.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Made once per size, written for each case.
using Files = std::map<QString, QByteArray>;
const Files& historyOf(int count)
{
    // Kept for the whole run, since the files are the same for every case of one size. The
    // returned reference stays valid when another size is added, because std::map does not move
    // its entries.
    static std::map<int, Files> made;
    if (const auto found = made.find(count); found != made.end())
        return found->second;
    const text::TextTable texts = measCaptions();
    Files files;
    // The first line is the totals row's, so the tick of measurement k is line k + 1.
    QByteArray memory = "True\r\n";
    for (int k = 1; k <= count; ++k) {
        MeasRecord record = measurementOf(k);
        files[instrument::RowFileName(record)] = instrument::measFileBytes(record, {instrument::MeasVariant::History}, texts);
        memory += tickedAtFirst(k) ? "True\r\n" : "False\r\n";
    }
    // The selection file goes in under its bare name, like the measurement files, so writeFolder
    // can put the whole set into whatever folder it is given.
    files[QFileInfo(history::selectionFilePath({})).fileName()] = memory;
    return made[count] = std::move(files);
}

void writeFolder(const Files& files, const QString& folder)
{
    QDir().mkpath(folder);
    for (const auto& [name, bytes] : files)
        ASSERT_NO_FATAL_FAILURE(writeBytes(folder + '/' + name, bytes));
}

// One change of one field, with the number of steps the rename must take. stopAndReload checks
// that number first; otherwise a rename with more steps would leave some stopping points untried.
struct Edit {
    const char* what;
    bool last;    // the history's last measurement, else its first
    int field;
    const char* value;
    int steps;
};
// File names begin with the date, so 250701 sorts behind every 250630 and 250629 in front of them.
// Either way the measurement changes its place in the list, and its tick has to go with it: six
// steps instead of three.
const Edit FirstMovesLast{"the first one's date moves it last", false, MeasRecord::Date, "25/07/01", 6};
const Edit LastMovesFirst{"the last one's date moves it first", true, MeasRecord::Date, "25/06/29", 6};
// Only the end of the number changes, for example 0007-01-01 to 0007-01-02. The first four digits
// still put the last measurement last.
const Edit LastKeepsItsPlace{"the last one's number keeps its place", true, MeasRecord::Code, "-01-02", 3};

// The editor's steps, over the files as loaded.
struct EditRun {
    // steps is given the address of this set's file list, so both live in one object that is
    // filled in place. Members are destroyed in reverse order, which ends steps before the list it
    // was given.
    history::MeasSet loaded;
    std::optional<history::RenameSteps> steps;
    int edited = 0; // k of the edited measurement
};

void prepare(EditRun& run, const QString& folder, const Edit& edit, int count, const text::TextTable& texts)
{
    // The rename starts from a full load with nothing left out, so the list handed to the steps
    // holds every file of the history.
    ASSERT_EQ(history::loadHistory(run.loaded, folder, {}).leftOut, 0);
    run.edited = edit.last ? count : 1;
    const MeasRecord original = measurementOf(run.edited);
    const QString oldPath = folder + '/' + instrument::RowFileName(original);
    // Read back from disk as stored, so that the new bytes come from the file itself and only the
    // chosen field is changed by hand.
    MeasRecord edited =
        instrument::readMeasFile(oldPath, instrument::MeasVariant::History, instrument::HistoryReading::AsStored).record;
    edited[edit.field] = edit.field == MeasRecord::Code ? numberOf(run.edited).left(4) + edit.value : edit.value;
    instrument::MeasWriteOptions options{instrument::MeasVariant::History};
    options.withCellTemp2 = true;
    // The steps get the old and new path, the new bytes, the old file's bytes as they are now and
    // the loaded list. Nothing on disk changes until run() is called.
    run.steps.emplace(oldPath, folder + '/' + instrument::RowFileName(edited),
                      instrument::measFileBytes(edited, options, texts), platform::files::readWhole(oldPath),
                      &run.loaded.HistoryFileList);
}

// And nothing left out.
void expectEachOnceWithItsTick(const history::MeasSet& set, const history::LoadProblems& problems, int count)
{
    EXPECT_EQ(problems.leftOut, 0);
    EXPECT_TRUE(problems.unreadable.isEmpty());
    // Fatal, because the counts below mean nothing for a list of another length. Together with as
    // many different k as entries, it shows that no measurement is missing and none comes twice.
    ASSERT_EQ(set.MeasCount, count);
    EXPECT_TRUE(set.MeasShow[0]);
    std::set<int> seen;
    std::vector<int> wrongTicks;
    for (int e = 0; e < set.MeasCount; ++e) {
        // Pmax 107 is k = 7, wherever the entry now stands. Its tick is at e + 1, since entry 0 of
        // MeasShow belongs to the totals row.
        const int k = set.measurements[std::size_t(e)].record[MeasRecord::Pmax].toInt() - 100;
        seen.insert(k);
        if (set.MeasShow[std::size_t(e) + 1] != tickedAtFirst(k))
            wrongTicks.push_back(k);
    }
    EXPECT_EQ(int(seen.size()), count);
    // The message is only built when the check fails, and then the vector has at least one
    // element, so front() is valid.
    EXPECT_TRUE(wrongTicks.empty()) << wrongTicks.size() << " wrong ticks, the first on measurement "
                                    << wrongTicks.front();
}

// As a file-by-file copy leaves it: two names of one file
// become two files.
void breakLinks(const QString& folder)
{
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        const QString path = folder + '/' + name;
        const QByteArray bytes = platform::files::readWhole(path).value_or(QByteArray());
        // Removed before it is written: opening the name for writing would empty the one file both
        // names share and leave them linked.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_NO_FATAL_FAILURE(writeBytes(path, bytes));
    }
}

// Then loads twice, saves once and loads again.
void stopAndReload(const Edit& edit, int count, int stepsRun, bool copiedWithoutLinks)
{
    const text::TextTable texts = measCaptions();
    QTemporaryDir dir;
    const QString folder = dir.path() + "/1_Roof";
    ASSERT_NO_FATAL_FAILURE(writeFolder(historyOf(count), folder));
    {
        // The run ends with this block, before the first reload. What the loads find is then only
        // what the steps left on disk, as after a killed program.
        EditRun run;
        ASSERT_NO_FATAL_FAILURE(prepare(run, folder, edit, count, texts));
        ASSERT_EQ(run.steps->count(), edit.steps);
        for (int k = 0; k < stepsRun; ++k)
            ASSERT_TRUE(run.steps->run(k)) << k;
    }
    if (copiedWithoutLinks)
        ASSERT_NO_FATAL_FAILURE(breakLinks(folder));
    history::MeasSet set;
    // The first load may set a surplus file aside. The second must find nothing more to do, so the
    // repair is finished after one load.
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        const history::LoadProblems problems = history::loadHistory(set, folder, {});
        ASSERT_NO_FATAL_FAILURE(expectEachOnceWithItsTick(set, problems, count));
        // Listed with room for two more than the count; with the count itself as the limit, a
        // surplus file could stay unseen.
        EXPECT_EQ(history::listMeasurementFiles(folder, count + 2).paths.size(), count);
        if (load == 2)
            EXPECT_TRUE(problems.setAside.isEmpty());
    }
    // Writes the selection anew from the loaded set. The load after it must read the same ticks
    // back from that file.
    EXPECT_TRUE(history::DataViewTotalCalc(set).selectionWritten);
    // The set is passed by reference and the load is one of the arguments, so it has run by the
    // time the check looks at the set.
    ASSERT_NO_FATAL_FAILURE(expectEachOnceWithItsTick(set, history::loadHistory(set, folder, {}), count));
}

std::string caseName(int count, const Edit& edit, int stepsRun)
{
    return QStringLiteral("%1 files, %2, after step %3").arg(count).arg(edit.what).arg(stepsRun).toStdString();
}

TEST(FullHistoryRenameStopped, EveryStepLeavesEveryMeasurementOnceWithItsOwnTick)
{
    // A full history goes over the limit while a rename holds two names; one file fewer just
    // reaches it.
    for (const int count : {history::MaxHistoryFiles, history::MaxHistoryFiles - 1}) {
        for (const Edit* edit : {&FirstMovesLast, &LastMovesFirst, &LastKeepsItsPlace}) {
            // From 0, nothing done yet, up to and including all steps, the finished rename.
            for (int stepsRun = 0; stepsRun <= edit->steps; ++stepsRun) {
                SCOPED_TRACE(caseName(count, *edit, stepsRun));
                stopAndReload(*edit, count, stepsRun, false);
            }
        }
    }
}

// Two files where there were two names of one: the second,
// past the limit, is still found by its content.
TEST(FullHistoryRenameStopped, ACopyMadeWithoutLinksSettlesAsWell)
{
    for (const Edit* edit : {&FirstMovesLast, &LastMovesFirst}) {
        // Only the stops in between: 1 to 5 of the six steps. Before the first and after the last,
        // the rename is not under way.
        for (int stepsRun = 1; stepsRun < edit->steps; ++stepsRun) {
            SCOPED_TRACE(caseName(history::MaxHistoryFiles, *edit, stepsRun));
            stopAndReload(*edit, history::MaxHistoryFiles, stepsRun, true);
        }
    }
}

// All alike but for their numbers; none is a copy.
TEST(FullHistoryRenameStopped, FilesPastTheMostALoadTakesStayLeftOut)
{
    const text::TextTable texts = measCaptions();
    for (const int past : {2, 20}) {
        SCOPED_TRACE(past);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/1_Roof";
        ASSERT_NO_FATAL_FAILURE(writeFolder(historyOf(history::MaxHistoryFiles), folder));
        for (int k = history::MaxHistoryFiles + 1; k <= history::MaxHistoryFiles + past; ++k) {
            // Every extra file has the readings of one measurement and differs in its number. That
            // must not be enough to take one for a copy and set it aside.
            MeasRecord record = measurementOf(history::MaxHistoryFiles + 1);
            record[MeasRecord::Code] = numberOf(k);
            writeBytes(folder + '/' + instrument::RowFileName(record),
                       instrument::measFileBytes(record, {instrument::MeasVariant::History}, texts));
        }
        for (int load = 1; load <= 2; ++load) {
            history::MeasSet set;
            const history::LoadProblems problems = history::loadHistory(set, folder, {});
            EXPECT_EQ(problems.leftOut, past);
            EXPECT_TRUE(problems.setAside.isEmpty());
            EXPECT_EQ(set.MeasCount, history::MaxHistoryFiles);
            // The files left out are those at the end of the order, so the last one kept is the
            // highest number within the limit.
            EXPECT_EQ(set.measurements.back().record[MeasRecord::Code], numberOf(history::MaxHistoryFiles));
        }
    }
}

} // namespace full_history_rename
