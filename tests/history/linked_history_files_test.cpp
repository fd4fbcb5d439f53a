// Links where opening a history writes: a box names
// the file; nothing behind the link is written.
#include "data_view_support.h"

#include "history/core/history_folder.h"
#include "history/core/meas_file_rewrite.h"
#include "support/planted_links.h"

namespace {

using platform::dialogs::Answer;

class LinkedHistoryFilesTest : public DataViewTest {
protected:
    void SetUp() override
    {
        DataViewTest::SetUp();
        mainWindow().Show();
    }
    QString folder() const { return historyFolder("0001", "Alpha", 1, "roof"); }
};

// Each case puts a link in the place of one file of an otherwise whole history. The opening has to
// report that file, and the link's target must be as it was.
TEST_F(LinkedHistoryFilesTest, OpeningAHistoryNeverWritesThroughALink)
{
    // The FIFO cases also show a hang, since a plain open of a FIFO waits for its other end.
    const struct {
        const char* name;
        Planted planted;
        bool told;
    } cases[] = {
        {"CheckMemory.csv", Planted::LinkToFifo, true},
        {"CheckMemory.csv", Planted::LinkOutside, true},
        // Listed by folder name, as an unreadable head or one
        // titled otherwise; its totals are not written.
        {"MeasData.csv", Planted::LinkToFifo, true},
        {"MeasData.csv", Planted::LinkOutside, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + plantedName(c.planted));
        // The customer is stored anew for each case, so that the link of the case before is gone.
        QDir(dataRoot() + "/USER_DATA").removeRecursively();
        program().customers.UserList.clear();
        storeCustomer("0001", "Alpha", {"roof"});
        writeMeasurements(folder(), 2);
        const QString file = folder() + '/' + c.name;
        const PlantedLink link(file, c.planted);
        // The answer is laid ready before the opening, because the box comes up within that call.
        // If none is pending afterwards, the box did appear.
        if (c.told)
            dialogs().answer(Answer::Ok, file);
        openHistory(0, 0);
        EXPECT_FALSE(dialogs().pending());
        EXPECT_TRUE(dialogs().unexpected().isEmpty()) << dialogs().unexpected().join(" | ").toStdString();
        // This stops the test on a wrong count, as the first text is read next.
        ASSERT_EQ(dialogs().texts().size(), c.told ? 1 : 0);
        if (c.told)
            EXPECT_TRUE(dialogs().texts()[0].startsWith("ERROR No:75 Path/File access error: " + file))
                << dialogs().texts()[0].toStdString();
        link.expectUntouched();
        dialogs().clear();
    }
}

// Kept or renamed: it fails naming the file; the link
// stays, and no new file is left.
TEST_F(LinkedHistoryFilesTest, AnEditedMeasurementNeverWritesThroughALink)
{
    // The two names differ in the date alone, so the third case below is a rename within one
    // folder, while the first two keep the name.
    const QString oldPath = folder() + "/250630_100100_0001-01-01.csv";
    const QString renamed = folder() + "/250701_100100_0001-01-01.csv";
    const std::pair<QString, Planted> cases[] = {
        {oldPath, Planted::LinkToFifo}, {oldPath, Planted::LinkOutside}, {renamed, Planted::LinkOutside}};
    for (const auto& [newPath, planted] : cases) {
        SCOPED_TRACE(newPath.toStdString() + plantedName(planted));
        // No measurement is stored here: the link stands as the old file, and the folder's list
        // can be compared exactly.
        QDir(folder()).removeRecursively();
        const PlantedLink link(oldPath, planted);
        MeasRecord record = measurement(1, 1, "100");
        const history::Rewrite rewrite = history::rewriteMeasFile(oldPath, newPath, record,
                                                                  {instrument::MeasVariant::History}, program().lang.LangText);
        EXPECT_EQ(rewrite.result, history::RewriteResult::WriteFailed);
        // The old path is named even when the new name was asked for.
        EXPECT_EQ(rewrite.failedPath, oldPath);
        EXPECT_EQ(rewrite.fault, platform::error::PathFileAccess);
        // Hidden entries would show a temporary file with a leading dot; the System filter is
        // needed for Qt to list a link to a FIFO.
        EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QFileInfo(oldPath).fileName()});
        link.expectUntouched();
    }
}

} // namespace
