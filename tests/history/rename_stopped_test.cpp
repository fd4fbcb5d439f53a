// Files 250630_100k00_0001-01-0k.csv, Pmax 100, 101, 102,
// 100; the first two ticked. The fourth has the first's
// values and curve but names no other: alike, not a copy.
// Redating the first to 25/07/01 moves it last by name, so
// a memory kept in the wrong order ticks the wrong ones.
// Renumbering it 0001-01-05 keeps its place and memory.
#include "data_view_support.h"
#include "history/core/history_folder.h"
#include "history/core/history_load.h"
#include "history/core/meas_file_rewrite.h"
#include "support/meas_captions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

using instrument::MeasRecord;

struct Shown {
    int count = 0;
    bool ticked = false;
    QString date;
};

// By measurement number.
std::map<QString, Shown> shownByNumber(const history::MeasSet& set)
{
    std::map<QString, Shown> shown;
    for (int k = 0; k < set.MeasCount; ++k) {
        const MeasRecord& record = set.measurements[std::size_t(k)].record;
        Shown& entry = shown[record[MeasRecord::Code]];
        ++entry.count;
        entry.ticked = set.MeasShow[std::size_t(k) + 1];
        entry.date = record[MeasRecord::Date];
    }
    return shown;
}

void fillHistory(const QString& folder, const text::TextTable& texts)
{
    for (const auto& [k, pmax] : {std::pair{1, "100"}, {2, "101"}, {3, "102"}, {4, "100"}}) {
        MeasRecord record = DataViewTest::measurement(k, 1, pmax);
        ASSERT_TRUE(instrument::HistoryFileWrite(folder + '/' + instrument::RowFileName(record), record,
                                              {instrument::MeasVariant::History}, texts));
    }
    QFile memory(history::selectionFilePath(folder));
    ASSERT_TRUE(memory.open(QIODevice::WriteOnly));
    memory.write("False\r\nTrue\r\nTrue\r\nFalse\r\nFalse\r\n");
}

const QString OldName = "250630_100100_0001-01-01.csv";

struct Edit {
    const char* what;
    int field;
    const char* value;
    const char* newName;
    int steps;
};
const Edit DateMovesItLast{"date", MeasRecord::Date, "25/07/01", "250701_100100_0001-01-01.csv", 6};
const Edit NumberKeepsItsPlace{"number", MeasRecord::Code, "0001-01-05", "250630_100100_0001-01-05.csv", 3};

// As the editor writes: the file's values, one edited.
QByteArray editedBytes(const QString& folder, const Edit& edit, const text::TextTable& texts)
{
    MeasRecord edited = instrument::readMeasFile(folder + '/' + OldName, instrument::MeasVariant::History,
                                                 instrument::HistoryReading::AsStored)
                            .record;
    edited[edit.field] = edit.value;
    instrument::MeasWriteOptions options{instrument::MeasVariant::History};
    options.withCellTemp2 = true;
    return instrument::measFileBytes(edited, options, texts);
}

history::RenameSteps stepsOf(const QString& folder, const Edit& edit, const text::TextTable& texts)
{
    return {folder + '/' + OldName, folder + '/' + edit.newName, editedBytes(folder, edit, texts)};
}

// Hidden entries too, with their bytes.
std::map<QString, QByteArray> contentsOf(const QString& folder)
{
    std::map<QString, QByteArray> contents;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(folder + '/' + name);
        contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("not a file");
    }
    return contents;
}

TEST(RenameStopped, EveryStepLeavesEachMeasurementOnceWithItsOwnTick)
{
    struct Case {
        const Edit& edit;
        int stepsRun;
        bool copySetAside;
        bool showsEdit; // the first measurement shows its edited date or number
    };
    const Case cases[] = {
        {DateMovesItLast, 0, false, false},
        {DateMovesItLast, 1, true, false}, // its old file's second name, the new one
        {DateMovesItLast, 2, true, false}, // the memory lists both names
        {DateMovesItLast, 3, true, true},  // the old file holds the new identity: each names the other
        {DateMovesItLast, 4, true, true},  // the new name shares that file
        {DateMovesItLast, 5, true, true},  // the memory lists the new name alone
        {DateMovesItLast, 6, false, true}, // the old file is gone
        {NumberKeepsItsPlace, 1, true, false},
        {NumberKeepsItsPlace, 2, true, true},
        {NumberKeepsItsPlace, 3, false, true}, // the old file moved over the new name
    };
    const text::TextTable texts = measCaptions();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit.what) + " after step " + std::to_string(c.stepsRun));
        QTemporaryDir dir;
        const QString folder = dir.path();
        ASSERT_NO_FATAL_FAILURE(fillHistory(folder, texts));
        const QByteArray memory = contentsOf(folder).at("CheckMemory.csv");
        history::RenameSteps steps = stepsOf(folder, c.edit, texts);
        ASSERT_EQ(steps.count(), c.edit.steps);
        for (int k = 0; k < c.stepsRun; ++k)
            ASSERT_TRUE(steps.run(k));
        if (&c.edit == &NumberKeepsItsPlace) { // no memory step
            EXPECT_EQ(contentsOf(folder).at("CheckMemory.csv"), memory);
        }

        const bool byNumber = c.edit.field == MeasRecord::Code;
        const QString editedNumber = byNumber && c.showsEdit ? c.edit.value : "0001-01-01";
        QString copyPath;
        QByteArray copyBytes;
        for (int load = 1; load <= 2; ++load) {
            SCOPED_TRACE(load);
            history::MeasSet set;
            const history::LoadProblems problems = history::loadHistory(set, folder, {});
            EXPECT_TRUE(problems.unreadable.isEmpty());
            const std::map<QString, Shown> shown = shownByNumber(set);
            ASSERT_EQ(shown.size(), 4u);
            for (const auto& [number, entry] : shown) {
                EXPECT_EQ(entry.count, 1) << number.toStdString();
                EXPECT_EQ(entry.ticked, number == editedNumber || number == "0001-01-02") << number.toStdString();
            }
            ASSERT_EQ(shown.count(editedNumber), 1u);
            EXPECT_EQ(shown.at(editedNumber).date, !byNumber && c.showsEdit ? c.edit.value : "25/06/30");
            EXPECT_EQ(history::listMeasurementFiles(folder).paths.size(), 4);
            // Kept whole under a name the list passes over; the
            // next load finds none.
            const bool setAside = c.copySetAside && load == 1;
            ASSERT_EQ(problems.setAside.size(), setAside ? 1 : 0);
            if (setAside) {
                const auto copy = instrument::readMeasFile(folder + '/' + problems.setAside[0],
                                                           instrument::MeasVariant::History);
                EXPECT_EQ(copy.record[MeasRecord::Pmax], "100");
                EXPECT_EQ(copy.record.pointCount(), 120);
                copyPath = folder + '/' + problems.setAside[0];
                copyBytes = contentsOf(folder).at(problems.setAside[0]);
            }
        }
        // The copy may share a measurement's file: a rewrite
        // replaces that and leaves the copy alone.
        for (const QString& path : history::listMeasurementFiles(folder).paths) {
            MeasRecord renamed =
                instrument::readMeasFile(path, instrument::MeasVariant::History, instrument::HistoryReading::AsStored).record;
            renamed[MeasRecord::Position] = "West 9";
            ASSERT_EQ(history::rewriteMeasFile(path, path, renamed, {instrument::MeasVariant::History}, texts).result,
                      history::RewriteResult::Done);
        }
        if (!copyPath.isEmpty()) {
            EXPECT_EQ(contentsOf(folder).at(QFileInfo(copyPath).fileName()), copyBytes);
        }
    }
}

// A failed step takes back those before, byte for byte.
TEST(RenameStopped, TakingBackTheStepsRunLeavesTheFolderAsItWas)
{
    const text::TextTable texts = measCaptions();
    for (const Edit& edit : {DateMovesItLast, NumberKeepsItsPlace}) {
        for (int stepsRun = 1; stepsRun < edit.steps; ++stepsRun) { // the last step is never taken back
            SCOPED_TRACE(std::string(edit.what) + " after step " + std::to_string(stepsRun));
            QTemporaryDir dir;
            const QString folder = dir.path();
            ASSERT_NO_FATAL_FAILURE(fillHistory(folder, texts));
            const std::map<QString, QByteArray> before = contentsOf(folder);
            history::RenameSteps steps = stepsOf(folder, edit, texts);
            for (int k = 0; k < stepsRun; ++k)
                ASSERT_TRUE(steps.run(k));
            for (int k = stepsRun - 1; k >= 0; --k)
                ASSERT_TRUE(steps.undo(k)) << k;
            EXPECT_EQ(contentsOf(folder), before);
        }
    }
}

// The new name takes the old file as it is, then rewritten; the
// file left holds exactly the bytes, written once.
TEST(RenameStopped, TheMeasurementIsWrittenOnceAndNamedTwice)
{
    const auto inodeOf = [](const QString& path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const text::TextTable texts = measCaptions();
    for (const Edit& edit : {DateMovesItLast, NumberKeepsItsPlace}) {
        SCOPED_TRACE(edit.what);
        QTemporaryDir dir;
        const QString folder = dir.path();
        ASSERT_NO_FATAL_FAILURE(fillHistory(folder, texts));
        const QString oldPath = folder + '/' + OldName, newPath = folder + '/' + edit.newName;
        const QByteArray bytes = editedBytes(folder, edit, texts);
        history::RenameSteps steps(oldPath, newPath, bytes);
        ino_t rewritten = 0; // the file the old name holds once it took the new identity
        for (int k = 0; k < steps.count(); ++k) {
            SCOPED_TRACE(k);
            const ino_t oldFile = inodeOf(oldPath);
            ASSERT_TRUE(steps.run(k));
            if (k == 0) {
                EXPECT_EQ(inodeOf(newPath), oldFile);
            }
            if (contentsOf(folder).count(OldName) && contentsOf(folder).at(OldName) == bytes && rewritten == 0)
                rewritten = inodeOf(oldPath);
        }
        EXPECT_EQ(inodeOf(newPath), rewritten);
        EXPECT_EQ(contentsOf(folder).at(edit.newName), bytes);
        EXPECT_EQ(contentsOf(folder).count(OldName), 0u);
    }
}

} // namespace
