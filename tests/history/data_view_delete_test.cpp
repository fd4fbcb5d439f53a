/*
 * Drives the delete command of the history page on a folder of three measurement files, then
 * checks the files, the list, the loaded set and the saved ticks against each other. A test ticks
 * boxes, queues the answers its dialogs will need and runs the command through deleteTicked. The
 * queueing has to come first, because the questions come up while the command runs. Box 0 is the
 * combined row and boxes 1 to 3 are the measurements in name order, so box n belongs to list row n
 * + 1.
 */
#include "data_view_support.h"

#include "text/core/text_numbers.h"

namespace {

using platform::dialogs::Answer;

class DataViewDeleteTest : public RoofHistoryTest {
protected:
    QString memory() const { return folder() + "/CheckMemory.csv"; }
    void deleteTicked()
    {
        asHandler([&] { page().CmdDataControl_Click(history::DataViewPage::DeleteTicked); });
    }
};

TEST_F(DataViewDeleteTest, OnlyTheCombinedRowTickedAsksNothing)
{
    tick(0);
    deleteTicked();
    EXPECT_EQ(files().size(), 3);
    // No answer was queued either, so a question asked here would show up among the recorded
    // texts.
    EXPECT_TRUE(dialogs().texts().isEmpty());
}

TEST_F(DataViewDeleteTest, NoDeletesNothing)
{
    tick(1);
    dialogs().answer(Answer::No, text(texts::DeleteMeasurementsQuestion));
    deleteTicked();
    EXPECT_EQ(files().size(), 3);
    EXPECT_EQ(set().MeasCount, 3);
}

TEST_F(DataViewDeleteTest, YesDeletesTheTickedFilesAndListsTheRest)
{
    tick(1);
    tick(3);
    // Its cells changed: the loaded file goes all the same.
    list().setTextMatrix(2, 2, "9999");
    dialogs().answer(Answer::Yes, text(texts::DeleteMeasurementsQuestion));
    dialogs().answer(Answer::Ok, text(texts::DataDeleted));
    deleteTicked();
    // An answer still pending would mean that an expected dialog never came up.
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(files(), QStringList{"250630_100200_0001-01-02.csv"});
    EXPECT_EQ(set().MeasCount, 1);
    // Header, combined row and one measurement make three rows. Measurement 2 moved up from row 3
    // to row 2, and its Pm of 101 in column 6 tells it from the others.
    EXPECT_EQ(list().Rows(), 3);
    EXPECT_EQ(list().TextMatrix(2, 6), "101");
    EXPECT_TRUE(list().Visible());
}

// Ticked meanwhile by another program: kept, not deleted.
TEST_F(DataViewDeleteTest, AnotherProgramsTickOutlivesTheDeletion)
{
    tick(1);
    // This tick goes in through the folder while the page here has only box 1 ticked. What is
    // deleted has to follow the ticks made here, not those found in the folder.
    ProgramOnHistory(folder(), program().customers.CurArray).tick(3);
    dialogs().answer(Answer::Yes, text(texts::DeleteMeasurementsQuestion));
    dialogs().answer(Answer::Ok, text(texts::DataDeleted));
    deleteTicked();
    EXPECT_EQ(files().size(), 2);
    // Index 0 is the combined row. With measurement 1 gone, 2 and 3 sit at indexes 1 and 2, so the
    // tick made on 3 is now at 2.
    EXPECT_EQ(set().MeasShow, (std::vector<bool>{false, false, true}));
}

TEST_F(DataViewDeleteTest, AFileAlreadyGoneIsNamedAndTheOthersAreDeleted)
{
    tick(1);
    tick(2);
    // Removed behind the page's back: its box stays ticked and the loaded list still names it.
    QFile::remove(folder() + "/250630_100100_0001-01-01.csv");
    dialogs().answer(Answer::Yes, text(texts::DeleteMeasurementsQuestion));
    // One box tells both outcomes: the deletion of the second file, then the missing one by name.
    dialogs().answer(Answer::Ok,
                     text(texts::DataDeleted) + '\n' + text(texts::PassedOver) + "\n250630_100100_0001-01-01.csv");
    deleteTicked();
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(files(), QStringList{"250630_100300_0001-01-03.csv"});

    // Nothing left to delete: no word of a deletion.
    tick(1);
    // Box 1 now stands for the former third measurement, the only one left.
    QFile::remove(folder() + "/250630_100300_0001-01-03.csv");
    dialogs().answer(Answer::Yes, text(texts::DeleteMeasurementsQuestion));
    dialogs().answer(Answer::Ok, text(texts::PassedOver) + "\n250630_100300_0001-01-03.csv");
    deleteTicked();
    EXPECT_FALSE(dialogs().pending());
}

// The error shows; the files left keep their ticks.
TEST_F(DataViewDeleteTest, AFailurePartOfTheWayShowsTheListOfWhatIsLeft)
{
    for (int box = 0; box <= 3; ++box)
        tick(box);
    // A folder as the second file: the third is not reached.
    const QString blocked = folder() + "/250630_100200_0001-01-02.csv";
    // A folder that is not empty cannot be removed as a file, so the deletion fails at this name
    // whatever rights the test runs with.
    QFile::remove(blocked);
    QDir().mkpath(blocked + "/inside");
    dialogs().answer(Answer::Yes, text(texts::DeleteMeasurementsQuestion));
    // The answers are used in order: the question, the error naming the blocked file, then the
    // word of the deletion, which still comes because the first file did go.
    dialogs().answer(Answer::Ok, "250630_100200_0001-01-02.csv");
    dialogs().answer(Answer::Ok, text(texts::DataDeleted));
    deleteTicked();
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(files(), QStringList{"250630_100300_0001-01-03.csv"});
    EXPECT_EQ(set().MeasCount, 1);
    EXPECT_TRUE(list().Visible());
    // One entry for the combined row and one for measurement 3, which moved from index 3 to 1 with
    // its tick. The folder counts as no measurement.
    EXPECT_EQ(set().MeasSel, (std::vector<std::uint8_t>{1, 1}));
    EXPECT_EQ(readFile(memory()), "True\r\nTrue\r\n");
}

// The memory goes by position: a stale one would drop
// every tick at the next load.
TEST_F(DataViewDeleteTest, TheCombinedRowKeepsItsTick)
{
    tick(0);
    tick(2);
    dialogs().answer(Answer::Yes, text(texts::DeleteMeasurementsQuestion));
    dialogs().answer(Answer::Ok, text(texts::DataDeleted));
    deleteTicked();
    EXPECT_EQ(files(), (QStringList{"250630_100100_0001-01-01.csv", "250630_100300_0001-01-03.csv"}));
    // The ticked measurement is gone and the two left were never ticked, so only the combined
    // row's own tick remains.
    EXPECT_EQ(set().MeasSel, (std::vector<std::uint8_t>{1, 0, 0}));
    EXPECT_EQ(readFile(memory()), "True\r\nFalse\r\nFalse\r\n");
}

// None once all are gone. Measurements 1-3: Pm 100, 101, 102;
// Voc 380.0, Isc 7.200.
TEST_F(DataViewDeleteTest, TheStoredTotalsFollowWhatIsLeft)
{
    struct Case {
        const char* what;
        std::vector<int> ticked;
        QString storedPm;   // before the deletion
        bool secondStuck;   // a folder as the second file stops it there
        QStringList left;
        QStringList stored; // lines 2 to 4 of "MeasData.csv" afterwards
        QStringList shown;  // the customer page's Pm, Voc and Isc for the history
    };
    const QStringList none{"", "", ""};
    const QStringList dashes{"----", "----", "----"};
    const QString second = "250630_100200_0001-01-02.csv";
    // The totals add up the ticked measurements: 100 + 101 + 102 = 303.00, and 100 + 102 = 202.00.
    // When no ticked one is left, the stored lines are blank and the page shows dashes. In the
    // stuck case only the third remains ticked, so the totals are its own values.
    const Case cases[] = {
        {"every measurement", {1, 2, 3}, "SEL_OK,303.00", false, {}, none, dashes},
        {"the first and the last", {1, 3}, "SEL_OK,202.00", false, {second}, none, dashes},
        // The third is not reached and stays ticked.
        {"all but the stuck one", {1, 2, 3}, "SEL_OK,303.00", true, {"250630_100300_0001-01-03.csv"},
         {"SEL_OK,102.00", "SEL_OK,380.0", "SEL_OK,7.200"}, {"102.00", "380.0", "7.200"}},
    };
    // The split counts from 0, so the entries 2, 3 and 4 are Pm, Voc and Isc.
    const auto storedTotals = [&] {
        return QString::fromLatin1(readFile(folder() + "/MeasData.csv")).split("\r\n").mid(2, 3);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder left under the second name is not in files() and would keep that measurement
        // from being written again.
        QDir(folder() + '/' + second).removeRecursively();
        for (const QString& name : files())
            QFile::remove(folder() + '/' + name);
        writeMeasurements(folder(), 3);
        enterDataView("0001");
        for (int box : c.ticked)
            tick(box);
        // Ticking alone has stored these totals. Without this check, blank lines afterwards could
        // also mean that nothing was ever stored.
        ASSERT_EQ(storedTotals().value(0), c.storedPm);

        // The error comes between the question and the word of the deletion, so its answer is
        // queued between theirs.
        if (c.secondStuck) {
            QFile::remove(folder() + '/' + second);
            QDir().mkpath(folder() + '/' + second + "/inside");
            dialogs().answer(Answer::Yes, text(texts::DeleteMeasurementsQuestion));
            dialogs().answer(Answer::Ok, second);
        } else {
            dialogs().answer(Answer::Yes, text(texts::DeleteMeasurementsQuestion));
        }
        dialogs().answer(Answer::Ok, text(texts::DataDeleted));
        deleteTicked();
        EXPECT_FALSE(dialogs().pending());
        EXPECT_EQ(files(), c.left);
        EXPECT_EQ(storedTotals(), c.stored);

        customers::CustomerPage& customerPage = openCustomer("0001");
        EXPECT_EQ((QStringList{customerPage.LblMeasDataPm.Caption(), customerPage.LblMeasDataVoc.Caption(),
                               customerPage.LblMeasDataIsc.Caption()}),
                  c.shown);
    }
}

} // namespace
