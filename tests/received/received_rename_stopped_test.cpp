// An edit stopped after each step, as a kill stops it.
// The folder: 250630_100100_0001-01-01.csv (Pmax 100,
// "West") and 250630_100200_0001-01-02.csv (Pmax 101).
#include "received_edit_support.h"

#include "received/core/edit_steps.h"
#include "received/core/point_names.h"
#include "support/file_size_limit.h"
#include "text/core/text_numbers.h"

namespace {

using instrument::MeasRecord;
using platform::dialogs::Answer;

// The tests carry an edit out only up to a chosen step, or make it fail, and then reload the page
// to see what a user would find. fill sets up the folder, runUntil drives the steps without the
// page, and expectOnceNamed checks that the measurement of Pmax 100 is listed once as West.
const QString OldName = "250630_100100_0001-01-01.csv";

// The column and typed text are what a user enters. The field, value and new name are what the
// record and the folder hold afterwards, and must agree with them.
struct Edit {
    const char* what;
    int column;
    const char* typed;
    int field;
    const char* value;
    const char* newName;
};
// 250701 sorts after 250630, so the measurement moves from row 1 to row 2.
const Edit DateMovesItLast{"date", 0, "25/7/1", MeasRecord::Date, "25/07/01", "250701_100100_0001-01-01.csv"};
// The time 100100 still sorts before 100200, so the measurement stays in row 1.
const Edit NumberKeepsItsPlace{"number", 4, "5", MeasRecord::Code, "0001-01-05", "250630_100100_0001-01-05.csv"};

class ReceivedRenameStoppedTest : public ReceivedEditTest {
protected:
    QString oldPath() const { return forwardFolder() + OldName; }

    // The first in key/value or line layout (1120 records);
    // any rewrite makes it key/value.
    void fill(bool lineLayout)
    {
        QDir(forwardFolder()).removeRecursively();
        QDir().mkpath(forwardFolder());
        instrument::MeasWriteOptions options{instrument::MeasVariant::Received};
        MeasRecord first = measurement(1, 1, "100");
        if (lineLayout) {
            options.layout = instrument::MeasLayout::LineC;
            first = measurement(1, 1, "100", {{MeasRecord::Version, ""}, {MeasRecord::Voc, "10"}, {MeasRecord::Isc, "1"}});
        }
        ASSERT_TRUE(instrument::HistoryFileWrite(oldPath(), first, options, program().lang.LangText));
        writeReceived(measurement(2, 1, "101"));
        enterReceived("0001");
        edit(1, 5, "West");
        // A failed assertion leaves this function alone, not the test, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(received::readPointNames(forwardFolder()), (received::PointNames{{OldName, "West"}}));
    }

    struct Stopped {
        int steps = 0;     // of the whole edit
        bool copy = false; // two files of the measurement stand
    };
    // The first `stop` steps, as the page runs them.
    Stopped runUntil(const Edit& edit, int stop)
    {
        const QString newPath = forwardFolder() + edit.newName;
        // A reference into the loaded set, so the page must not reload while the steps are in use.
        // If the old path is not listed, the index of -1 becomes a huge number and at() throws.
        const MeasRecord& before = received().ForwardData.at(std::size_t(received().ForwardFile.indexOf(oldPath())));
        MeasRecord written = before;
        written[edit.field] = edit.value;
        received::EditSteps steps(oldPath(), before, newPath, written, edit.field, {instrument::MeasVariant::Received},
                                  program().lang.LangText, commitBackup());
        // A stop of 0 runs nothing, and a stop beyond the last step runs the whole edit.
        for (int k = 0; k < std::min(stop, steps.count()); ++k) {
            EXPECT_TRUE(steps.run(k)) << k;
        }
        return {steps.count(), QFileInfo::exists(oldPath()) && QFileInfo::exists(newPath)};
    }

    // Row of Pmax 100, checked listed once and named; each
    // of `others` by its name.
    int expectOnceNamed(const std::map<QString, QString>& others = {{"101", ""}})
    {
        EXPECT_EQ(received().ForwardCount, int(others.size()) + 1);
        int row = -1;
        for (int r = 0; r < received().ForwardCount; ++r) {
            const QString pmax = received().ForwardData[std::size_t(r)][MeasRecord::Pmax];
            // Pmax identifies the measurement, because its row and file name may have changed.
            const bool mine = pmax == "100";
            EXPECT_EQ(receivedList().TextMatrix(r + 1, 5), mine ? "West" : others.at(pmax)) << r;
            if (mine) {
                EXPECT_EQ(row, -1) << "listed twice";
                row = r + 1;
            }
        }
        EXPECT_NE(row, -1);
        return row;
    }
};

TEST_F(ReceivedRenameStoppedTest, EveryStepLeavesTheMeasurementOnceWithItsName)
{
    for (const bool lineLayout : {false, true}) {
        for (const Edit* change : {&DateMovesItLast, &NumberKeepsItsPlace}) {
            // The number of steps is known only after a run, so the loop has no bound here. With
            // four steps it would stop after 0, 1, 2, 3 and 4, and the last round is the finished
            // edit.
            for (int stop = 0;; ++stop) {
                SCOPED_TRACE(std::string(lineLayout ? "line layout, " : "") + change->what + " stopped after step "
                             + std::to_string(stop));
                ASSERT_NO_FATAL_FAILURE(fill(lineLayout));
                const Stopped stopped = runUntil(*change, stop);

                // The notice is expected only while both files stand. An answer queued without
                // need would stay pending and fail the check below.
                if (stopped.copy)
                    dialogs().answer(Answer::Ok, text(texts::ReceivedCopiesSetAside));
                reloadReceived();
                EXPECT_FALSE(dialogs().pending());
                expectOnceNamed();
                reloadReceived(); // the copy, if any, was set aside: nothing more to tell
                const int row = expectOnceNamed();

                // The recovered measurement must take a further edit, in whichever row it was
                // found.
                edit(row, 4, "9");
                reloadReceived();
                expectOnceNamed();
                EXPECT_FALSE(dialogs().pending());
                EXPECT_TRUE(dialogs().unexpected().isEmpty());
                if (stop >= stopped.steps) {
                    EXPECT_TRUE(QFileInfo::exists(commitBackup() + '/' + change->newName));
                    break;
                }
            }
        }
    }
}

// The name stays with its measurement.
TEST_F(ReceivedRenameStoppedTest, ARefusedEditChangesNoFileAndNoName)
{
    // Hidden files are included, so a temporary file left behind would count as a change.
    const auto contents = [&] {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(forwardFolder()).entryList(QDir::Files | QDir::Hidden))
            files[name] = bytesOf(forwardFolder() + name);
        return files;
    };
    const struct {
        const char* what;
        int column;
        const char* typed;
        // One names line such as 250630_100100_0001-01-01.csv,West takes 35 bytes with its line
        // end, so 20 stops the names file. Three names and a second entry for West come to 141, so
        // 200 lets it through and stops the larger measurement file.
        rlim_t writable; // bytes a write may reach
        QString told;    // part of the box shown
    } roads[] = {
        // Names file first: nothing renamed.
        {"full disk for the names", 0, "25/7/1", 20, "ERROR No:61"},
        // Names for both; the rewrite fails, undone.
        {"full disk for the file", 0, "25/7/1", 200, "ERROR No:61"},
        // A third measurement's name stays untouched.
        {"name taken", 1, "10:02:00", RLIM_INFINITY, text(texts::NameTaken)},
    };
    const std::map<QString, QString> others{{"101", "East"}, {"102", "North"}};
    for (const auto& r : roads) {
        SCOPED_TRACE(r.what);
        ASSERT_NO_FATAL_FAILURE(fill(false));
        edit(2, 5, "East");
        // The time 10:02:00 with the code 0001-01-01 gives this file the very name that the third
        // case's edit would need.
        writeReceived(measurement(1, 1, "102", {{MeasRecord::Time, "10:02:00"}}));
        ASSERT_TRUE(received::storePointName(forwardFolder(), {"250630_100200_0001-01-01.csv"}, "North"));
        reloadReceived();
        const auto before = contents();
        dialogs().answer(Answer::Ok, r.told);
        {
            // The limit holds for this block alone, so the checks and the reload after it run
            // without it.
            const FileSizeLimit full(r.writable);
            edit(1, r.column, r.typed);
        }
        EXPECT_FALSE(dialogs().pending());
        if (r.writable == 20) {
            EXPECT_TRUE(dialogs().texts().last().contains(received::pointNamesPath(forwardFolder())));
        }
        // Names and bytes are compared for the whole folder, which covers the names file as well
        // as the measurements.
        EXPECT_EQ(contents(), before);
        EXPECT_EQ(receivedList().TextMatrix(1, 0), "25/06/30");
        EXPECT_EQ(receivedList().TextMatrix(1, 1), "10:01:00");
        expectOnceNamed(others);
        reloadReceived();
        expectOnceNamed(others);
        EXPECT_TRUE(dialogs().unexpected().isEmpty());
    }
}

} // namespace
