// Pipes and dead links: never waited on.
#include "customer_page_support.h"

#include "support/folder_snapshot.h"
#include "support/unreadable_files.h"
#include "text/core/text_numbers.h"

using platform::dialogs::Answer;

namespace {

constexpr Standing Standings[] = {Standing::Pipe, Standing::LinkToPipe, Standing::LinkNowhere, Standing::LinkToFile};

class UnreadableFilesTest : public CustomerPageTest {
protected:
    QString elsewhere() const { return path("elsewhere"); }
    // A link to a file keeps what the file held.
    void replace(const QString& file, Standing standing)
    {
        const QByteArray bytes = readFile(file);
        ASSERT_TRUE(QFile::remove(file));
        makeStanding(standing, file, elsewhere(), bytes);
    }
    QString entry(const QString& file, Standing standing)
    {
        return unreadableEntry(file, standing, text(texts::NotARegularFile), text(texts::CannotBeRead));
    }
    QString message(const QStringList& entries)
    {
        return unreadableFilesMessage(text(texts::FilesNotRead), entries);
    }
    // The data folder and the targets of its links.
    std::pair<std::map<std::string, std::string>, std::map<std::string, std::string>> disk()
    {
        return {folderSnapshot(dataRoot()), folderSnapshot(elsewhere())};
    }
};

TEST_F(UnreadableFilesTest, TheCustomerListNamesEachUnreadableCustomerFileAndListsTheRest)
{
    QStringList entries;
    for (int k = 1; k <= 8; ++k) {
        const QString number = QString::number(k);
        storeCustomer(number, "C" + number);
        const QString file = users() + '/' + number + "_C" + number + (k <= 4 ? "/UserData.csv" : "/MakerData.csv");
        const Standing standing = Standings[(k - 1) % 4];
        replace(file, standing);
        if (standing != Standing::LinkToFile)
            entries << entry(file, standing);
    }
    storeCustomer("9", "Plain");
    // Made ahead, as the main window would make them.
    for (const char* catalogue : {"/MODULE_DATA", "/POWER_CONDITIONER_DATA"})
        QDir().mkpath(dataRoot() + catalogue);
    const auto before = disk();
    const QString told = message(entries);

    // At start and on each refresh.
    dialogs().answer(Answer::Ok, told).answer(Answer::Ok, told).answer(Answer::Ok, told);
    mainWindow();
    for (int refresh = 0; refresh < 3; ++refresh) {
        SCOPED_TRACE(refresh);
        if (refresh > 0)
            asHandler([&] { page().UserListIni(true); });
        QStringList numbers = column(0);
        numbers.sort();
        EXPECT_EQ(numbers, (QStringList{"4", "8", "9"}));
        EXPECT_EQ(asked().size(), refresh + 1);
        EXPECT_EQ(asked().value(refresh), told);
        EXPECT_EQ(disk(), before);
    }
    // Links to files elsewhere open as any other.
    open("4");
    EXPECT_EQ(page().TxtIn[1].Text(), "C4");
    open("8");
    EXPECT_EQ(page().TxtIn[1].Text(), "C8");
    EXPECT_EQ(asked().size(), 3);
    EXPECT_EQ(disk(), before);
}

TEST_F(UnreadableFilesTest, AHistoryWithAnUnreadableHeadIsToldListedByItsFolderAndNeverWrittenOver)
{
    storeCustomer("1", "Alpha", {"pipe", "to pipe", "nowhere", "elsewhere"});
    open("1"); // the first read makes what a customer's histories lack
    QStringList entries;
    for (int slot = 0; slot < 4; ++slot) {
        const QString file = users() + "/1_Alpha/" + QString::number(slot + 1) + '_'
            + state().WorkHistoryList[std::size_t(slot)].Title + "/MeasData.csv";
        replace(file, Standings[slot]);
        if (Standings[slot] != Standing::LinkToFile)
            entries << entry(file, Standings[slot]);
    }
    const auto before = disk();
    const QString told = message(entries);

    // Refused naming the first unreadable head.
    for (int road = 0; road < 2; ++road) {
        SCOPED_TRACE(road);
        dialogs().answer(Answer::Ok, told);
        open("1");
        EXPECT_EQ(asked().size(), road + 1);
        EXPECT_EQ(asked().value(road), told);
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(state().WorkHistoryList[std::size_t(slot)].Title,
                      (QStringList{"pipe", "to pipe", "nowhere", "elsewhere"}[slot]));
        EXPECT_EQ(page().TxtIn[11].Text(), "pipe");
        EXPECT_EQ(disk(), before);
    }
    dialogs().answer(Answer::Ok, text(texts::DamagedFile));
    page().TxtIn[12].setText("memo");
    bool saved = true;
    asHandler([&] { saved = page().CmdBtn0_Click(false); });
    EXPECT_FALSE(saved);
    ASSERT_EQ(asked().size(), 3);
    EXPECT_TRUE(asked()[2].startsWith(text(texts::DamagedFile)));
    EXPECT_TRUE(asked()[2].endsWith("   [" + users() + "/1_Alpha/1_pipe/MeasData.csv]")) << asked()[2].toStdString();
    EXPECT_EQ(disk(), before);
}

} // namespace
