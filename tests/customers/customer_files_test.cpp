/*
 * Saves customers from a CustomerState with UserDataSave, compares the bytes on disk with literal
 * lines, and brings them back with UserDataRead. The CustomerFormats tests call the line parsers
 * directly and need no folder. A save returns nothing on success and a refusal carrying a text
 * number otherwise, which is why successful saves stand inside ASSERT_FALSE. Its third argument
 * names the folder the customer already has, empty for a new one, and the fourth the folder to
 * store under. Tests that write files themselves read or restamp them before saving, so that the
 * state knows them.
 */
#include "customer_test_support.h"
#include "customers/core/customer_formats.h"
#include "support/customer_stamps.h"
#include "support/read_only_folders.h"

#include <QDir>
#include <cstring>

using namespace customers;

namespace {

// The fields stand in the order of the lines in UserData.csv: number, name, eight more, then the
// memo. The folder name 0001_Yamada is passed separately by the tests and does not follow from the
// name field, which is Japanese here.
UserRecord sampleUser(const QString& memo)
{
    return {"0001", QString::fromUtf8("山田"), "Yamada", QString::fromUtf8("太陽光"), "100-0001", "Tokyo",
            "03-1111", "03-2222", "a@b.jp", "2024/01/02", memo};
}

} // namespace

TEST_F(CustomerTree, FilesAreWrittenInCodePage932WithCrLfAndReadBack)
{
    // Both characters tell code page 932 from plain Shift_JIS: ① is a vendor extension stored as
    // 87 40, and the fullwidth tilde must become 81 60, which strict tables give to the wave dash.
    // The blank line between them must survive as an empty line.
    state.CurUser = sampleUser(QString::fromUtf8("①\r\n\r\n～"));
    state.CurArray.PmMaxText = "12.5";
    state.CurArray.Maker[0] = "SunCo";
    // The third member is written last: this row becomes "M-200,10,200,40.1,8.5,2" in the file.
    state.CurArray.Row[0] = {"M-200", "10", "2", "200", "40.1", "8.5"};
    state.CurArray.Tail[0] = {"1", "PcCo", "PC-5"};
    state.CurArray.ExDataText = "breaker\r\n";
    WorkHistory& history = state.WorkHistoryList[0];
    // The memo "done" comes before the totals here but is the last line of MeasData.csv, behind
    // the totals and four more lines.
    history = {"roof", "24/01/02", {}, "done", "1.0", "2.0", "3.0"};
    state.ContractorList[0].CompanyName[0] = "Kogyo";
    state.ContractorList[0].Charge[4] = "Sato";
    QDir().mkpath(customer()); // saved before: its folder is there
    ASSERT_FALSE(UserDataSave(state, place, "0001_Yamada", "0001_Yamada"));

    EXPECT_EQ(readFile(customer() + "/UserData.csv"),
              crlf({"0001", "\x8e\x52\x93\x63", "Yamada", "\x91\xbe\x97\x7a\x8c\xf5", "100-0001", "Tokyo", "03-1111",
                    "03-2222", "a@b.jp", "2024/01/02", "\x87\x40", "", "\x81\x60"}));
    const QByteArray maker = readFile(customer() + "/MakerData.csv");
    // One line for PmMaxText, then blocks of nine: maker, five rows, three tail lines. An unused
    // row is still written as five commas, so later lines keep their places. Ten such blocks give
    // the 91 head lines: 1 + 10 × 9.
    EXPECT_TRUE(maker.startsWith(crlf({"12.5", "SunCo", "M-200,10,200,40.1,8.5,2", ",,,,,", ",,,,,", ",,,,,", ",,,,,", "1",
                                       "PcCo", "PC-5", ""})));
    EXPECT_EQ(maker.count("\r\n"), 93); // 91 head lines, then "breaker" and an empty line
    EXPECT_TRUE(maker.endsWith(crlf({"", "breaker", ""})));
    EXPECT_EQ(readFile(customer() + "/1_roof/MeasData.csv"),
              crlf({"roof", "24/01/02", "1.0", "2.0", "3.0", "", "", "", "", "done"}));
    EXPECT_EQ(readFile(customer() + "/1_roof/PictureData.csv"), crlf({"", "", "", ""}));
    EXPECT_EQ(readFile(customer() + "/1_roof/ConstructionContractor.csv"),
              crlf({"Kogyo", "", "", "", "", "", "", "", "", "", "", "", "", "", "Sato"}));
    EXPECT_EQ(readFile(customer() + "/Docs/Docs.txt"), "\r\n");

    // The read goes into a fresh state, so an equal field can only have come from the files.
    const CustomerState saved = state;
    CustomerState read;
    const ReadReport report = UserDataRead(read, place, "0001_Yamada");
    EXPECT_FALSE(report.needsWarning());
    EXPECT_EQ(read.CurUser, saved.CurUser);
    EXPECT_EQ(read.CurArray.Row, saved.CurArray.Row);
    EXPECT_EQ(read.CurArray.Tail, saved.CurArray.Tail);
    EXPECT_EQ(read.CurArray.Maker, saved.CurArray.Maker);
    EXPECT_EQ(read.CurArray.ExDataText, saved.CurArray.ExDataText);
    EXPECT_EQ(read.WorkHistoryList[0].Title, "roof");
    EXPECT_EQ(read.WorkHistoryList[0].Memo, "done");
    EXPECT_EQ(read.WorkHistoryList[0].PmTotal, "----"); // a value without the mark is no total
    EXPECT_EQ(read.ContractorList[0], saved.ContractorList[0]);
    EXPECT_EQ(read.WorkHistoryCount, 1);
}

TEST_F(CustomerTree, MemosReadBackExactly)
{
    QDir().mkpath(customer()); // saved before: its folder is there
    // Every round saves over the files of the round before, so a save must also accept its own
    // earlier output and leave nothing of a longer memo behind.
    for (const QString memo : {"", "one", "a\r\n\r\nb", "a\r\n", "\r\n", "x\r\n\r\n\r\n"}) {
        state.CurUser = sampleUser(memo);
        ASSERT_FALSE(UserDataSave(state, place, "0001_Yamada", "0001_Yamada"));
        CustomerState read;
        UserDataRead(read, place, "0001_Yamada");
        EXPECT_EQ(read.CurUser.Memo, memo) << memo.toStdString();
    }
    // Bare line feeds are stored as CR LF.
    state.CurUser = sampleUser("a\nb");
    ASSERT_FALSE(UserDataSave(state, place, "0001_Yamada", "0001_Yamada"));
    EXPECT_TRUE(readFile(customer() + "/UserData.csv").endsWith("a\r\nb\r\n"));
}

TEST_F(CustomerTree, LastLineWithOrWithoutLineEndReadsTheSame)
{
    // Ten lines stand before the memo, so whatever follows this head is memo text.
    const QByteArray head = crlf({"1", "N", "", "", "", "", "", "", "", ""});
    for (const QByteArray& tail : {QByteArray("memo"), QByteArray("memo\r\n")}) {
        writeFile(customer("1_N") + "/UserData.csv", head + tail);
        UserDataRead(state, place, "1_N");
        EXPECT_EQ(state.CurUser.Memo, "memo");
    }
}

TEST(CustomerFormats, RowLines)
{
    // Fields beyond six belong to the model: of the seven in "A,B,10,200,40,8,2" the last five are
    // the values and "A,B" is the model. With fewer than six, the fields fill up from the left and
    // the rest stay empty, so a line of five lacks the third member, which is stored last.
    struct Case {
        const char* line;
        ModuleRow row;
    } cases[] = {
        {"M,10,200,40,8,2", {"M", "10", "2", "200", "40", "8"}},
        {"M,10,200,40,8", {"M", "10", "", "200", "40", "8"}},
        {"A,B,10,200,40,8,2", {"A,B", "10", "2", "200", "40", "8"}},
        {"M,10", {"M", "10", "", "", "", ""}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formats::parseRowLine(c.line), c.row) << c.line;
    // Written as "A,B,1,3,4,5,2"; the comma in the model is not quoted, and only the count from
    // the right brings it back.
    const ModuleRow comma{"A,B", "1", "2", "3", "4", "5"};
    EXPECT_EQ(formats::parseRowLine(formats::rowLine(comma)), comma);
}

TEST(CustomerFormats, ShortMakerDataKeepsRowsInTheirBlocks)
{
    // Block 0's third row short, block 1 cut short.
    const QStringList lines{"9.9", "Mk0", "a,1,2,3,4,5", "b,1,2,3,4,5", "short", "d,1,2,3,4,5", "e,1,2,3,4,5",
                            "g", "pm", "pc", "Mk1"};
    ArrayLayout layout;
    // Row is one flat array with five rows to a block, so index 7 is the third row of block 1. The
    // lines end at that block's maker, and the old value must still be cleared.
    layout.Row[7].Model = "left over";
    // Starts as true, so only the parser can have turned it false.
    bool complete = true;
    formats::parseMakerData(lines, layout, &complete);
    EXPECT_FALSE(complete);
    // A row without commas still uses up its line: "short" becomes the model of row 2, and "d"
    // stays in row 3 instead of moving up.
    EXPECT_EQ(layout.Row[2].Model, "short");
    EXPECT_EQ(layout.Row[3].Model, "d");
    EXPECT_EQ(layout.Row[4].Model, "e");
    EXPECT_EQ(layout.Tail[0].PcModel, "pc");
    EXPECT_EQ(layout.Maker[1], "Mk1");
    EXPECT_EQ(layout.Row[7], ModuleRow{});
    EXPECT_EQ(layout.ExDataText, "");
}

TEST(CustomerFormats, Totals)
{
    // The mark is matched without regard to case, and the total is the field right after it, so
    // "sel_ok,1,2" gives "1". A mark with a comma but no value is an empty total, while a mark
    // without a comma counts as no total and gives "----".
    struct Case {
        const char* line;
        const char* total;
    } cases[] = {{"SEL_OK,12.5", "12.5"}, {"sel_ok,1,2", "1"}, {"SEL_OK,", ""}, {"12.5", "----"},
                 {"", "----"},            {"SEL_OK", "----"}, {"X,1", "----"}};
    for (const Case& c : cases)
        EXPECT_EQ(formats::parseTotal(c.line), c.total) << c.line;
    WorkHistory history;
    formats::parseMeasData({"t", "d", "SEL_OK,1"}, history);
    EXPECT_EQ(history.PmTotal, "1");
    // The lines end before this total, and an absent line reads as "----" just like an unmarked
    // one.
    EXPECT_EQ(history.VocTotal, "----");
}

TEST_F(CustomerTree, SelectionMarkIsKeptOnlyWhereSet)
{
    state.CurUser = sampleUser("");
    state.WorkHistoryList[0] = {"a", "", {}, "", "1", "2", "3"};
    state.WorkHistoryList[1] = {"b", "", {}, "", "4", "5", "6"};
    // The state has no flag for the mark, so the save has to find it in the file already there.
    // One marked total is enough: all three come out marked, in capitals, with the state's 1
    // replacing the file's 9. History 2_b has no file yet and stays unmarked.
    writeFile(customer() + "/1_a/MeasData.csv", crlf({"a", "", "sel_ok,9"}));
    // Restamping takes no folder argument, so the current folder has to be set first.
    state.CurUserFolder = "0001_Yamada";
    restampCustomerFiles(state, place); // as read
    ASSERT_FALSE(UserDataSave(state, place, "0001_Yamada", "0001_Yamada"));
    EXPECT_TRUE(readFile(customer() + "/1_a/MeasData.csv").startsWith(crlf({"a", "", "SEL_OK,1", "SEL_OK,2", "SEL_OK,3"})));
    EXPECT_TRUE(readFile(customer() + "/2_b/MeasData.csv").startsWith(crlf({"b", "", "4", "5", "6"})));
}

TEST_F(CustomerTree, MissingOrShortFilesLeaveNothingOfThePreviousCustomer)
{
    state.CurUser = sampleUser("old memo");
    state.CurArray.Maker[3] = "OldMaker";
    state.WorkHistoryList[5].Title = "old history";
    state.WorkHistoryCount = 6;
    QDir().mkpath(customer()); // saved before: its folder is there
    ASSERT_FALSE(UserDataSave(state, place, "0001_Yamada", "0001_Yamada"));

    // Two lines where at least ten are expected: the customer counts as found and keeps number and
    // name, but the file is reported as damaged.
    writeFile(customer("2_Short") + "/UserData.csv", crlf({"2", "Short"}));
    QDir().mkpath(customer("3_Empty"));
    // Fills the state with the full customer first, so that anything the short read fails to clear
    // would show up below.
    UserDataRead(state, place, "0001_Yamada");
    const ReadReport shortRead = UserDataRead(state, place, "2_Short");
    EXPECT_TRUE(shortRead.customerFound);
    UserRecord shortUser;
    shortUser.ManageNo = "2";
    shortUser.Name = "Short";
    EXPECT_EQ(state.CurUser, shortUser);
    EXPECT_EQ(state.CurArray.Maker[3], "");
    EXPECT_EQ(state.WorkHistoryList[5].Title, "");
    EXPECT_EQ(state.WorkHistoryCount, 0);
    EXPECT_EQ(shortRead.damaged, QStringList{customer("2_Short") + "/UserData.csv"});
    // Only MakerData.csv is listed as missing; having no history folders is normal for a customer.
    EXPECT_EQ(shortRead.missing, QStringList{customer("2_Short") + "/MakerData.csv"});

    UserDataRead(state, place, "0001_Yamada");
    // A folder without UserData.csv is no customer, and the state ends up empty rather than
    // keeping the one read just before.
    const ReadReport missing = UserDataRead(state, place, "3_Empty");
    EXPECT_FALSE(missing.customerFound);
    EXPECT_EQ(state.CurUser, UserRecord{});
    EXPECT_TRUE(missing.needsWarning());
    text::TextTable texts;
    texts.reset();
    texts.set(940, "Missing:");
    // The warning is text 940 as a heading, then the path on a line of its own.
    EXPECT_EQ(readWarning(missing, texts), "Missing:\n" + customer("3_Empty") + "/UserData.csv");
}

TEST_F(CustomerTree, UndecodableFileIsNeverRewritten)
{
    // 81 opens a two-byte character in code page 932, but the carriage return after it cannot be a
    // second byte, so the line does not decode.
    const QByteArray bytes = crlf({"1", "Bad\x81", "", "", "", "", "", "", "", "", ""});
    writeFile(customer("1_Bad") + "/UserData.csv", bytes);
    const ReadReport report = UserDataRead(state, place, "1_Bad");
    EXPECT_EQ(report.damaged, QStringList{customer("1_Bad") + "/UserData.csv"});
    const auto refusal = UserDataSave(state, place, "1_Bad", "1_Bad");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, 941);
    EXPECT_EQ(readFile(customer("1_Bad") + "/UserData.csv"), bytes);
    // The refusal comes before the first write: not even the absent MakerData.csv is created
    // beside the damaged file.
    EXPECT_FALSE(QFileInfo::exists(customer("1_Bad") + "/MakerData.csv"));
}

TEST_F(CustomerTree, HistoryFoldersAreNumberedOneToHundred)
{
    // Only plain numbers from 1 to 100 make a history. 0_old and 101_big are out of range, 01_lead
    // has a leading zero, and abc_x and Docs have no number.
    for (const char* folder : {"1_a", "2_b", "4_roof_east", "abc_x", "0_old", "01_lead", "101_big", "Docs"})
        QDir().mkpath(customer() + '/' + folder);
    // abc_x and 0_old get a proper file too, so only their names can be the reason they are passed
    // over. Each name here needs an underscore, since the title is cut out behind it.
    for (const char* folder : {"1_a", "2_b", "abc_x", "0_old"})
        writeFile(customer() + '/' + folder + "/MeasData.csv", crlf({QByteArray(std::strchr(folder, '_') + 1)}));
    writeFile(customer() + "/4_roof_east/MeasData.csv", "");
    writeFile(customer() + "/UserData.csv", crlf({"0001", "Yamada"}));

    UserDataRead(state, place, "0001_Yamada");
    // The count is the highest number in use, not the number of folders: 1, 2 and 4 give 4, and
    // slot 2 stays empty.
    EXPECT_EQ(state.WorkHistoryCount, 4);
    EXPECT_EQ(state.WorkHistoryList[0].Title, "a");
    EXPECT_EQ(state.WorkHistoryList[1].Title, "b");
    EXPECT_EQ(state.WorkHistoryList[2].Title, "");
    EXPECT_EQ(state.WorkHistoryList[3].Title, "roof_east"); // an empty head takes the folder's title
    EXPECT_EQ(state.HistoryFolderNames[3], "4_roof_east");
    EXPECT_EQ(state.WorkHistoryList[3].PmTotal, "----");
    EXPECT_TRUE(state.newPageOffered());
}

// A save cut between a history's rename and its file's rewrite.
TEST_F(CustomerTree, AHistoryTitledOtherwiseThanItsFolderTakesTheFoldersTitle)
{
    // The folder's title wins over the file's, except where the two differ only by the final dot
    // that Windows drops from folder names; then the fuller title in the file is kept.
    const struct {
        QString folder;
        QByteArray titleInFile;
        QString title;
    } cases[] = {
        {"1_wall east", "wall", "wall east"},
        {"2_Tanaka Co., Ltd", "Tanaka Co., Ltd.", "Tanaka Co., Ltd."}, // as Windows names its folder
        {"3_roof", "", "roof"},
    };
    writeFile(customer() + "/UserData.csv", crlf({"0001", "Yamada"}));
    for (const auto& c : cases)
        writeFile(customer() + '/' + c.folder + "/MeasData.csv", crlf({c.titleInFile, "2026/05/01"}));

    UserDataRead(state, place, "0001_Yamada");
    // The folders are numbered 1 to 3 in the order of the cases, so the slot is also the case
    // index.
    for (int slot = 0; slot < 3; ++slot) {
        const auto& c = cases[slot];
        SCOPED_TRACE(c.folder.toStdString());
        EXPECT_EQ(state.WorkHistoryList[std::size_t(slot)].Title, c.title);
        const QByteArray stored = readFile(customer() + '/' + c.folder + "/MeasData.csv");
        // The read itself has already corrected the file, before any save. A file with an empty
        // title is the exception: the state takes "roof", but the stored line stays empty.
        EXPECT_TRUE(stored.startsWith((c.titleInFile.isEmpty() ? "" : c.title.toUtf8()) + "\r\n2026/05/01\r\n"))
            << stored.toStdString();
    }
    // Stored as read: the next save meets no change by another program.
    EXPECT_FALSE(UserDataSave(state, place, "0001_Yamada", "0001_Yamada"));
    // The save adds only Docs. The folder without the final dot is not renamed, although its title
    // has one.
    EXPECT_EQ(QDir(customer()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), (QStringList{"1_wall east", "2_Tanaka Co., Ltd", "3_roof", "Docs"}));
}

TEST_F(CustomerTree, EveryTitleIsCheckedBeforeAnythingIsWritten)
{
    state.CurUser = sampleUser("");
    state.WorkHistoryList[0].Title = "fine";
    // The bad title sits in a late slot behind a good one, so a save that checked slot by slot
    // while writing would already have created the folder and 1_fine.
    state.WorkHistoryList[7].Title = "x\\..\\..";
    auto refusal = UserDataSave(state, place, {}, "0001_Yamada");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, 558);
    EXPECT_FALSE(QFileInfo::exists(customer()));

    // With its prefix "8_" this makes 252 characters, still within the 255 that folderNameProblem
    // accepts, so titles meet a tighter limit, with its own text 586.
    state.WorkHistoryList[7].Title = QString(250, 'x');
    refusal = UserDataSave(state, place, {}, "0001_Yamada");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, 586);
}

TEST_F(CustomerTree, TitleChangeRenamesTheFolderWithItsPictures)
{
    state.CurUser = sampleUser("");
    state.WorkHistoryList[0].Title = "old";
    state.WorkHistoryList[1].Title = "other";
    QDir().mkpath(customer()); // saved before: its folder is there
    ASSERT_FALSE(UserDataSave(state, place, "0001_Yamada", "0001_Yamada"));
    writeFile(customer() + "/1_old/Pictures/p.jpg", "jpeg");
    writeFile(customer() + "/1_old/PictureData.csv", crlf({"p.jpg", "", "", ""}));
    // The state has not seen p.jpg or the changed PictureData.csv yet; reading again brings both
    // in before the title changes.
    UserDataRead(state, place, "0001_Yamada");

    state.WorkHistoryList[0].Title = "new";
    ASSERT_FALSE(UserDataSave(state, place, "0001_Yamada", "0001_Yamada"));
    EXPECT_FALSE(QFileInfo::exists(customer() + "/1_old"));
    EXPECT_EQ(readFile(customer() + "/1_new/Pictures/p.jpg"), "jpeg");
    EXPECT_EQ(readFile(customer() + "/1_new/PictureData.csv"), crlf({"p.jpg", "", "", ""}));
    // The state must follow the rename, since the next save starts from the folder name it
    // remembers.
    EXPECT_EQ(state.HistoryFolderNames[0], "1_new");

    // A folder under the new name is never replaced.
    QDir().mkpath(customer() + "/2_taken");
    state.WorkHistoryList[1].Title = "taken";
    const auto refusal = UserDataSave(state, place, "0001_Yamada", "0001_Yamada");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, 687);
    EXPECT_TRUE(QFileInfo::exists(customer() + "/2_other/MeasData.csv"));
}

TEST_F(CustomerTree, SlotHundredIsSavedAndClearStartsAfresh)
{
    state.CurUser = sampleUser("");
    // Slot 99 is folder 100, the last number allowed, so the count reaches 100 with a single
    // history and no new page is offered.
    state.WorkHistoryList[99].Title = "last";
    QDir().mkpath(customer()); // saved before: its folder is there
    ASSERT_FALSE(UserDataSave(state, place, "0001_Yamada", "0001_Yamada"));
    EXPECT_TRUE(QFileInfo::exists(customer() + "/100_last/MeasData.csv"));
    UserDataRead(state, place, "0001_Yamada");
    EXPECT_EQ(state.WorkHistoryCount, 100);
    EXPECT_FALSE(state.newPageOffered());

    state.CurArray.Alpha[0] = "0.05";
    UserMemoryClear(state);
    EXPECT_EQ(state.WorkHistoryCount, 0);
    EXPECT_EQ(state.WorkHistoryList[99].Title, "");
    EXPECT_EQ(state.CurUser, UserRecord{});
    // The clear empties the user and the histories but leaves Alpha alone.
    EXPECT_EQ(state.CurArray.Alpha[0], "0.05");
}

// Only a folder the save makes gets the marker;
// the user's own, even read-only, stops nothing.
TEST_F(CustomerTree, ADocumentsFolderInPlaceIsLeftAsItIs)
{
    state.CurUser = sampleUser("");
    ASSERT_FALSE(UserDataSave(state, place, {}, "0001_Yamada"));
    EXPECT_EQ(readFile(customer() + "/Docs/Docs.txt"), "\r\n");

    // With the marker gone and a file of the user's in its place, the second save must not put
    // Docs.txt back.
    QFile::remove(customer() + "/Docs/Docs.txt");
    writeFile(customer() + "/Docs/contract.pdf", "pdf");
    ASSERT_FALSE(UserDataSave(state, place, "0001_Yamada", "0001_Yamada"));
    EXPECT_EQ(QDir(customer() + "/Docs").entryList(QDir::Files), QStringList{"contract.pdf"});

    // Stays in scope to the end of the test, so the folder is locked during both the save and the
    // checks.
    const ReadOnlyFolders locked({customer() + "/Docs"});
    state.CurUser.Memo = "saved past a read-only documents folder";
    ASSERT_FALSE(UserDataSave(state, place, "0001_Yamada", "0001_Yamada"));
    // Reads the file from disk instead of trusting the state, which proves that the save went
    // through.
    EXPECT_EQ(readUserFile(customer()).user.Memo, state.CurUser.Memo);
    EXPECT_EQ(QDir(customer() + "/Docs").entryList(QDir::Files), QStringList{"contract.pdf"});
}
