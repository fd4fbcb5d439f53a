// Which files the received list takes, and how.
#include "received_support.h"

#include "received/core/received_load.h"
#include "text/core/text_numbers.h"

#include <QFile>
#include <functional>

namespace {

using platform::dialogs::Answer;

// These tests put measurement files in the forward folder, let the page or the loader read them,
// and compare the loaded set with the grid. Grid row 0 is the header, so file index i stands in
// row i + 1. Answers to boxes are queued before the step that opens them.
class ReceivedListTest : public ReceivedTest {};

TEST_F(ReceivedListTest, AnEmptyFolderShowsTheHeaderAlone)
{
    storeCustomer("0001", "Tanaka", {"Roof"});
    enterReceived("0001");
    EXPECT_FALSE(QFileInfo::exists(forwardFolder())); // showing makes nothing
    EXPECT_TRUE(dialogs().log().empty());
    EXPECT_EQ(receivedList().Rows(), 1);
    EXPECT_EQ(receivedList().Cols(), 18);
    EXPECT_EQ(receivedList().TextMatrix(0, 9), text(texts::ReceivedFillFactorHeader));
    EXPECT_EQ(visibleBoxes(), 0);
    EXPECT_FALSE(receivedPage().CmdFwdAll.Visible());
    EXPECT_EQ(received().ForwardCount, 0);
    // The tick array is one longer than the file count, so an empty list still holds a single 0.
    EXPECT_EQ(received().ForwardSel, std::vector<std::uint8_t>{0});
    EXPECT_EQ(received().ForwardCur, -1);
    EXPECT_TRUE(received().ForwardLayoutA);
}

// However the list is shown, nothing is made again.
TEST_F(ReceivedListTest, AVanishedDataFolderIsToldAndNotMadeAgain)
{
    storeCustomer("0001", "Tanaka", {"Roof"});
    writeReceivedMeasurements(2);
    enterReceived("0001");
    ASSERT_EQ(received().ForwardCount, 2);
    // Removed after two rows were loaded, so the next showing has old rows to drop.
    ASSERT_TRUE(QDir(dataRoot()).removeRecursively());
    const QString told = text(texts::DataFolderMissing) + '\n' + dataRoot();
    for (const auto& show : {std::function<void()>([&] { reloadReceived(); }),
                             std::function<void()>([&] { asHandler([&] { receivedPage().ForwordDisplayInitial(); }); })}) {
        dialogs().answer(Answer::Ok, told);
        show();
        EXPECT_FALSE(dialogs().pending());
        EXPECT_EQ(received().ForwardCount, 0);
        EXPECT_EQ(receivedList().Rows(), 1);
        EXPECT_FALSE(QFileInfo::exists(dataRoot()));
    }
}

TEST_F(ReceivedListTest, FilesAreTakenByPatternInNameOrder)
{
    // The default file name follows from these three fields: 25/06/01, 09:00:00 and 0001-01-02
    // give 250601_090000_0001-01-02.csv.
    const auto record = [](const QString& date, const QString& time, const QString& code) {
        return measurement(1, 1, "100", {{MeasRecord::Date, date}, {MeasRecord::Time, time}, {MeasRecord::Code, code}});
    };
    // Written out of name order, so the sorted result cannot come from the order of writing.
    writeReceived(record("25/06/01", "09:00:00", "0001-01-02"));
    writeReceived(record("25/06/01", "09:00:00", "0001-01-01"));
    writeReceived(record("25/05/31", "23:59:59", "0009-09-09"));
    // Off the pattern; one holds a half-width katakana.
    writeReceived(record("25/06/01", "09:00:00", "0001-01-03"), "x250601_090000_0001-01-03.csv");
    writeReceived(record("25/06/01", "09:00:00", "0001-01-04"), "250601_090000_0001-01-04.txt");
    // The katakana takes the place of the last time digit, so the length fits and one character
    // alone is wrong.
    writeReceived(record("25/06/01", "09:00:00", "0001-01-05"), QString::fromUtf8("250601_09000\uFF71_0001-01-05.csv"));
    // The name fits the pattern in full, so the entry has to be left out for being a folder.
    QDir().mkpath(forwardFolder() + "250601_090000_0001-01-06.csv"); // a folder of that name

    received::ReceivedSet set;
    EXPECT_TRUE(received::loadReceived(set, forwardFolder()).isEmpty());
    ASSERT_EQ(set.ForwardCount, 3);
    const QStringList expected{"250531_235959_0009-09-09.csv", "250601_090000_0001-01-01.csv",
                               "250601_090000_0001-01-02.csv"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(set.ForwardFile[i], forwardFolder() + expected[i]);
        // The name rebuilt from the record matches the path at the same index, which shows that
        // paths and records run in parallel.
        EXPECT_EQ(instrument::RowFileName(set.ForwardData[std::size_t(i)]), expected[i]);
    }
    EXPECT_EQ(set.ForwardSel.size(), 4u);
}

TEST_F(ReceivedListTest, OneRecordOfModelJTurnsTheWholeListToColumnSetB)
{
    storeCustomer("0001", "Tanaka", {"Roof"});
    writeReceived(measurement(1, 1, "100"));
    // The model code is given in lower case and still counts as J.
    writeReceived(measurement(2, 1, "101", {{MeasRecord::ModelCode, "j"}, {MeasRecord::Rs, "350"}}));
    enterReceived("0001");
    EXPECT_FALSE(received().ForwardLayoutA);
    EXPECT_EQ(receivedList().TextMatrix(0, 9), text(texts::VpmHeader));
    EXPECT_EQ(receivedList().TextMatrix(0, 14), text(texts::RsHeader));
    EXPECT_EQ(receivedList().TextMatrix(1, 9), "300.0"); // Vpm of the other record too
    EXPECT_EQ(receivedList().TextMatrix(2, 14), "OVER");

    // Index 1 is the J record. The column set is worked out anew at the reload, so it returns to A
    // once that file is gone.
    QFile::remove(received().ForwardFile[1]);
    reloadReceived();
    EXPECT_TRUE(received().ForwardLayoutA);
    EXPECT_EQ(receivedList().TextMatrix(0, 9), text(texts::ReceivedFillFactorHeader));
}

// Values never cut, judgement always shown, no position.
TEST_F(ReceivedListTest, RowsFollowTheListRuleOfReceivedData)
{
    storeCustomer("0001", "Tanaka", {"Roof"});
    writeReceived(measurement(1, 1, "456.5",
                              {{MeasRecord::Voc, "12345.67"}, {MeasRecord::Isc, "8.12345"}, {MeasRecord::JudgeType, "1"},
                               {MeasRecord::Rating, "500"}, {MeasRecord::JudgePct1, "91"}, {MeasRecord::JudgePct2, "95"},
                               {MeasRecord::JudgeResult, "2"}}));
    enterReceived("0001");
    const QStringList row = receivedRow(1);
    // The code 0001-01-01 fills columns 2 to 4 and column 5 is the empty name. 456.5 shows as 457,
    // 12345.67 as 12345.7 and 8.12345 as 8.123.
    EXPECT_EQ(row.mid(0, 9), (QStringList{"25/06/30", "10:01:00", "0001", "01", "01", "", "457", "12345.7", "8.123"}));
    EXPECT_EQ(row.mid(15), (QStringList{"500", "91/95", text(texts::JudgementCaution)}));
}

TEST_F(ReceivedListTest, AnUnreadableFileIsAnEmptyRowNamedInOneWarning)
{
    storeCustomer("0001", "Tanaka", {"Roof"});
    writeReceived(measurement(1, 1, "100"));
    QDir().mkpath(forwardFolder());
    // The name fits the pattern and sorts between the two good files, so the bad row falls in the
    // middle.
    QFile empty(forwardFolder() + "250630_100200_0001-01-02.csv");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    writeReceived(measurement(3, 1, "102"));
    dialogs().answer(Answer::Ok, "250630_100200_0001-01-02.csv");
    enterReceived("0001");
    EXPECT_EQ(dialogs().texts().filter(text(texts::FilesUnreadable)).size(), 1);
    ASSERT_EQ(receivedList().Rows(), 4);
    EXPECT_EQ(receivedList().TextMatrix(1, 6), "100");
    EXPECT_EQ(receivedList().TextMatrix(2, 0), "");
    // An empty record leaves the date blank, but this number column shows 0.
    EXPECT_EQ(receivedList().TextMatrix(2, 7), "0");
    EXPECT_EQ(receivedList().TextMatrix(3, 6), "102");
    // The unreadable file keeps its index, so the row after it still matches its own path.
    EXPECT_EQ(received().ForwardFile[1], empty.fileName());
    EXPECT_EQ(visibleBoxes(), 3);
}

} // namespace
