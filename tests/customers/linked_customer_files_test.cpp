// Nothing a link leads to is ever written.
#include "customer_page_support.h"

#include "platform/errors.h"
#include "support/customer_stamps.h"
#include "support/planted_links.h"

namespace {

using platform::dialogs::Answer;

// Plants a link in place of one of the customer's files, lets the program save or open, and then
// checks that the link and its target are as before.
class LinkedCustomerFilesTest : public CustomerPageTest {
protected:
    QString customer() const { return users() + "/0001_Alpha"; }
    // Call it after the link is planted, because the stamps are taken from the files as they lie
    // at that moment.
    customers::CustomerState stored()
    {
        customers::CustomerState state;
        state.CurUser.ManageNo = "0001";
        state.CurUser.Name = "Alpha";
        state.WorkHistoryList[0].Title = "roof";
        state.CurUserFolder = "0001_Alpha";
        customers::restampCustomerFiles(state, place()); // as read, link and all
        return state;
    }
};

TEST_F(LinkedCustomerFilesTest, ASaveNeverWritesThroughALink)
{
    for (const char* name : {"UserData.csv", "MakerData.csv", "1_roof/MeasData.csv", "1_roof/PictureData.csv"}) {
        for (const Planted planted : EveryPlanted) {
            SCOPED_TRACE(std::string(name) + " " + plantedName(planted));
            // The round before put a link in place of a real file, so each one stores the customer
            // anew.
            QDir(users()).removeRecursively();
            storeCustomer("0001", "Alpha", {"roof"});
            const QString file = customer() + '/' + name;
            const PlantedLink link(file, planted);
            customers::CustomerState state = stored();
            try {
                (void)customers::UserDataSave(state, place(), "0001_Alpha", "0001_Alpha");
                // Reached if the save did not throw, which is a failure for every file and kind of
                // link.
                ADD_FAILURE() << "saved";
            } catch (const platform::RuntimeError& error) {
                EXPECT_EQ(error.description(), platform::fileError(75, file).description());
            }
            // Checked as well as the error, since a save could write first and refuse afterwards.
            link.expectUntouched();
        }
    }
}

// A picture record is written only where none stands.
TEST_F(LinkedCustomerFilesTest, OpeningTellsAPictureRecordItCannotRead)
{
    storeCustomer("0001", "Alpha", {"roof"});
    const QString file = customer() + "/1_roof/PictureData.csv";
    // Opening a FIFO for reading normally waits for a writer, so a page that simply followed this
    // link could hang.
    const PlantedLink link(file, Planted::LinkToFifo);
    asHandler([&] { page().UserListIni(true); });
    dialogs().answer(Answer::Ok, file);
    open("0001");
    EXPECT_FALSE(dialogs().pending());
    EXPECT_TRUE(dialogs().unexpected().isEmpty()) << dialogs().unexpected().join(" | ").toStdString();
    link.expectUntouched();
}

} // namespace
