// Pipes and dead links: never waited on, told each listing.
#include "received_support.h"

#include "support/folder_snapshot.h"
#include "support/unreadable_files.h"
#include "text/core/text_numbers.h"

namespace {

using platform::dialogs::Answer;

class ReceivedUnreadableFilesTest : public ReceivedTest {};

TEST_F(ReceivedUnreadableFilesTest, TheListNamesEachUnreadableFileAtEveryListing)
{
    storeCustomer("0001", "Tanaka", {"Roof"});
    const QString elsewhere = path("elsewhere");
    writeReceivedMeasurements(2);
    const QString second = forwardFolder() + "250630_100200_0001-01-02.csv";
    const QByteArray secondBytes = readFile(second);
    ASSERT_TRUE(QFile::remove(second));
    // The second measurement is swapped for a link to a file with the same bytes. A link that
    // leads to a real file must still be listed, unlike the dead ones made below.
    makeStanding(Standing::LinkToFile, second, elsewhere, secondBytes);
    QString folder = forwardFolder();
    folder.chop(1); // the names below follow one "/"
    const QStringList entries =
        makeUnreadableMeasurements(folder, elsewhere, text(texts::NotARegularFile), text(texts::CannotBeRead));
    // Both folders are recorded, so a listing that touched a file, a link or what a link leads to
    // would show up.
    const auto before = std::pair(folderSnapshot(forwardFolder()), folderSnapshot(elsewhere));
    const QString told = unreadableFilesMessage(text(texts::FilesNotRead), entries);

    // Entering the page, listing again, and again.
    for (int road = 0; road < 3; ++road) {
        SCOPED_TRACE(road);
        // Clearing the log each time means the texts checked below come from this listing alone. A
        // message given only on entry would fail on the second round.
        dialogs().clear();
        dialogs().answer(Answer::Ok, told);
        if (road == 0)
            enterReceived("0001");
        else
            reloadReceived();
        EXPECT_EQ(received().ForwardCount, 2);
        // Row 2 is the linked measurement; its Pmax of 101 shows that the contents were read
        // through the link.
        EXPECT_EQ(receivedList().TextMatrix(2, 6), "101");
        EXPECT_EQ(dialogs().texts(), QStringList{told});
        EXPECT_EQ(std::pair(folderSnapshot(forwardFolder()), folderSnapshot(elsewhere)), before);
    }
}

} // namespace
