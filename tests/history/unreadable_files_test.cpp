// Pipes and dangling links: never waited on, named with
// why, left alone. A link to a file elsewhere loads.
#include "data_view_support.h"

#include "support/folder_snapshot.h"
#include "support/unreadable_files.h"
#include "text/core/text_numbers.h"

using platform::dialogs::Answer;

namespace {

class HistoryUnreadableFilesTest : public DataViewTest {
protected:
    // And their links' targets; not the history's own files,
    // which every load's totals rewrite.
    auto measurementFiles(const QString& folder)
    {
        auto files = folderSnapshot(folder);
        std::erase_if(files, [](const auto& entry) { return !entry.first.starts_with("250630_"); });
        return std::pair(files, folderSnapshot(path("elsewhere")));
    }
};

TEST_F(HistoryUnreadableFilesTest, TheLoadNamesEachUnreadableFileAndLoadsTheRest)
{
    storeCustomer("0001", "Alpha", {"roof"});
    const QString folder = historyFolder("0001", "Alpha", 1, "roof");
    const QString elsewhere = path("elsewhere");
    writeMeasurements(folder, 3);
    const QString third = folder + "/250630_100300_0001-01-03.csv";
    const QByteArray thirdBytes = readFile(third);
    ASSERT_TRUE(QFile::remove(third));
    makeStanding(Standing::LinkToFile, third, elsewhere, thirdBytes);
    const QStringList entries =
        makeUnreadableMeasurements(folder, elsewhere, text(texts::NotARegularFile), text(texts::CannotBeRead));
    const auto before = measurementFiles(folder);
    const QString told = unreadableFilesMessage(text(texts::FilesNotRead), entries);

    dialogs().answer(Answer::Ok, told);
    enterDataView("0001");
    EXPECT_EQ(set().MeasCount, 3);
    EXPECT_EQ(row(4).mid(0, 3), (QStringList{"25/06/30", "10:03:00", "0001"}));
    EXPECT_EQ(dialogs().texts(), QStringList{told});
    EXPECT_EQ(measurementFiles(folder), before);
}

} // namespace
