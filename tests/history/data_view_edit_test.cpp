#include "data_view_support.h"

#include "history/core/combined_totals.h"
#include "history/core/history_folder.h"
#include "history/core/selection_memory.h"
#include "platform/ui/keys.h"
#include "support/file_size_limit.h"
#include "support/input_method.h"
#include "support/user_typing.h"
#include "text/core/text_numbers.h"

namespace {

using platform::dialogs::Answer;
namespace key = platform::ui::key;

class DataViewEditTest : public RoofHistoryTest {
protected:
    platform::ui::TextBox& editor() { return page().TxtPoinrIn[0]; }

    // A press, then the double click, as the mouse gives them.
    void doubleClickAt(int row, int x)
    {
        list().setRow(row);
        asHandler([&] {
            page().MfgMeasList_MouseMove(0, 0, float(x), 10);
            page().MfgMeasList_MouseDown(platform::ui::mouse::Left, 0, float(x), 10);
            page().MfgMeasList_DblClick();
        });
    }
    void doubleClick(int row, int col) { doubleClickAt(row, middleOf(list(), col)); }
    void press(int keyAscii)
    {
        asHandler([&] { page().TxtPoinrIn_KeyPress(0, keyAscii); });
    }
    // Types `typed` over the editor's text, then Enter.
    void edit(int row, int col, const QString& typed)
    {
        doubleClick(row, col);
        ASSERT_TRUE(editor().Visible());
        editor().setText(typed);
        press(key::Return);
    }
    QByteArray bytes(const QString& name) const
    {
        QFile file(folder() + '/' + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    MeasRecord stored(const QString& name)
    {
        return instrument::readMeasFile(folder() + '/' + name, instrument::MeasVariant::History).record;
    }
};

TEST_F(DataViewEditTest, OpensOverTheCellWithItsTextSelectedAndTheListDisabled)
{
    doubleClick(3, 2);
    ASSERT_TRUE(editor().Visible());
    list().setRow(3);
    list().setCol(2);
    EXPECT_EQ(editor().Left(), list().Left() + list().CellLeft());
    EXPECT_EQ(editor().Top(), list().Top() + list().CellTop());
    EXPECT_EQ(editor().Width(), list().CellWidth());
    EXPECT_EQ(editor().Height(), list().CellHeight());
    EXPECT_EQ(editor().Text(), "0001");
    EXPECT_EQ(editor().SelLength(), 4);
    EXPECT_FALSE(list().Enabled());

    // Esc, and the focus loss after it, change nothing.
    editor().setText("0042");
    press(key::Escape);
    asHandler([&] { page().TxtPoinrIn_LostFocus(0); });
    EXPECT_FALSE(editor().Visible());
    EXPECT_TRUE(list().Enabled());
    EXPECT_EQ(list().TextMatrix(3, 2), "0001");
    EXPECT_EQ(files().size(), 3);
}

TEST_F(DataViewEditTest, OpensOnlyOverTheIdentityCellsOfAMeasurementRow)
{
    const struct {
        const char* what;
        int row, col;
        bool opens;
    } cases[] = {
        {"date", 2, 0, true},   {"name", 4, 5, true},      {"Pmax", 2, 6, false},
        {"judgement", 2, 15, false}, {"combined row", 1, 1, false},
    };
    for (const auto& c : cases) {
        doubleClick(c.row, c.col);
        EXPECT_EQ(editor().Visible(), c.opens) << c.what;
        press(key::Escape);
    }
    // A border belongs to the column on its left.
    doubleClickAt(2, rightBorderOf(list(), 1));
    EXPECT_EQ(list().Col(), 1);
    EXPECT_EQ(editor().Text(), "10:01:00");
    press(key::Escape);

    // The combined row stays closed, however scrolled.
    asHandler([&] { list().setTopRow(2); });
    doubleClick(1, 1);
    EXPECT_FALSE(editor().Visible());

    // An empty history lists its header alone.
    for (const QString& name : files())
        QFile::remove(folder() + '/' + name);
    openHistory(0, 0);
    ASSERT_EQ(list().Rows(), 1);
    doubleClick(0, 0);
    EXPECT_FALSE(editor().Visible());
}

// Its record is empty: a commit would overwrite the file.
TEST_F(DataViewEditTest, AnUnreadableMeasurementOpensNoEditor)
{
    QFile empty(folder() + "/250630_100400_0001-01-04.csv");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    dialogs().answer(Answer::Ok); // the load names it
    openHistory(0, 0);
    doubleClick(5, 0);
    EXPECT_FALSE(editor().Visible());
    doubleClick(4, 0);
    EXPECT_TRUE(editor().Visible());
}

TEST_F(DataViewEditTest, ADateChangeRenamesTheFileAndKeepsTheRowInPlace)
{
    QFile::remove(history::selectionFilePath(folder()));
    edit(2, 0, "25/7/1");
    EXPECT_EQ(files(), (QStringList{"250630_100200_0001-01-02.csv", "250630_100300_0001-01-03.csv",
                                    "250701_100100_0001-01-01.csv"}));
    const MeasRecord record = stored("250701_100100_0001-01-01.csv");
    EXPECT_EQ(record[MeasRecord::Date], "25/07/01");
    EXPECT_EQ(record[MeasRecord::Pmax], "100");
    EXPECT_EQ(list().TextMatrix(2, 0), "25/07/01");
    EXPECT_EQ(set().HistoryFileList[0], folder() + "/250701_100100_0001-01-01.csv");
    // The totals ran again and rewrote the memory.
    EXPECT_TRUE(QFileInfo::exists(history::selectionFilePath(folder())));

    // The new name sorts into place at the next load.
    openHistory(0, 0);
    EXPECT_EQ(list().TextMatrix(4, 0), "25/07/01");
}

TEST_F(DataViewEditTest, ANameChangeRewritesTheFileUnderItsOwnName)
{
    edit(3, 5, "East string");
    EXPECT_EQ(files().size(), 3);
    EXPECT_EQ(stored("250630_100200_0001-01-02.csv")[MeasRecord::Position], "East string");
    EXPECT_EQ(list().TextMatrix(3, 5), "East string");

    // A long name is told about, then taken.
    dialogs().answer(Answer::Ok, text(texts::LongName));
    edit(3, 5, "Roof south side");
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(stored("250630_100200_0001-01-02.csv")[MeasRecord::Position], "Roof south side");

    // Not in the code page: refused, naming the column.
    const QByteArray before = bytes("250630_100200_0001-01-02.csv");
    dialogs().answer(Answer::Ok, text(texts::NotStorable) + '\n' + list().TextMatrix(0, 5));
    edit(3, 5, QString::fromUtf8("Caf\u00E9 roof"));
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(bytes("250630_100200_0001-01-02.csv"), before);
    EXPECT_EQ(list().TextMatrix(3, 5), "Roof south side");
}

// cp932's nine twins become the file's at once; "é" and a
// comma are left out, named in notes. A comma set by code is
// refused at Enter and left to correct.
TEST_F(DataViewEditTest, ATypedNameIsWhatTheFileHoldsAndACommaHasNoPlaceInIt)
{
    const QString held = QString::fromUtf8("9:00\uFF5E\uFF0D\u2015\u2225\uFFE0\uFFE1\uFFE2\uFFE5\uFFE317:00");
    doubleClick(3, 5);
    commitTyped(editor().widget(), QString::fromUtf8("9:00\u301C\u2212\u2014\u2016\u00A2\u00A3\u00AC\u00A5\u203E1,7:00\u00E9"));
    EXPECT_EQ(dialogs().notes(), (QStringList{text(texts::NameCommaRefused) + "\n,",
                                              text(texts::UnwritableTyped) + QString::fromUtf8("\n\u00E9")}));
    EXPECT_EQ(editor().Text(), held);
    dialogs().answer(Answer::Ok, text(texts::LongName));
    press(key::Return);
    EXPECT_EQ(stored("250630_100200_0001-01-02.csv")[MeasRecord::Position], held);
    openHistory(0, 0);
    EXPECT_EQ(list().TextMatrix(3, 5), held);

    doubleClick(3, 5);
    editor().setText("West, B-1");
    dialogs().answer(Answer::Ok, text(texts::NameCommaRefused));
    press(key::Return);
    EXPECT_FALSE(dialogs().pending());
    EXPECT_TRUE(editor().Visible());
    EXPECT_EQ(editor().Text(), "West, B-1");
    EXPECT_EQ(stored("250630_100200_0001-01-02.csv")[MeasRecord::Position], held);
}

// The note comes once; no box waits for an answer.
TEST_F(DataViewEditTest, KeysTypedAfterWhatANameLeavesOutStayInIt)
{
    const QString comma = text(texts::NameCommaRefused) + "\n,";
    const QString accent = text(texts::UnwritableTyped) + QString::fromUtf8("\n\u00E9");
    const struct {
        const char* name;
        std::function<void(UserTyping&)> type;
        QString kept, note;
    } cases[] = {
        {"keys", [](UserTyping& t) { t.keys("North roof, east string 01"); }, "North roof east string 01", comma},
        {"input method, then keys", [](UserTyping& t) { t.commit("North roof,").commit(" east").keys(" string 01"); },
         "North roof east string 01", comma},
        {"keys with an accent", [](UserTyping& t) { t.keys(QString::fromUtf8("Caf\u00E9 roof 01")); }, "Caf roof 01",
         accent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doubleClick(3, 5);
        ASSERT_TRUE(editor().Visible());
        dialogs().clear();
        UserTyping user(editor().widget());
        c.type(user);
        ASSERT_TRUE(user.deliver());
        EXPECT_EQ(editor().Text(), c.kept);
        EXPECT_EQ(dialogs().texts(), QStringList{c.note});
        EXPECT_EQ(dialogs().notes(), dialogs().texts());
        press(key::Escape);
    }
}

TEST_F(DataViewEditTest, AnEditOnTheStandardViewKeepsTheRawValuesInTheFile)
{
    const MeasRecord before = stored("250630_100100_0001-01-01.csv");
    asHandler([&] { page().SSTab3.setTab(history::Standard); });
    ASSERT_EQ(page().SSTab3.Tab(), history::Standard);
    const QString standardPm = list().TextMatrix(2, 6);
    ASSERT_NE(standardPm, "100");
    edit(2, 4, "7");

    const MeasRecord after = stored("250630_100100_0001-01-07.csv");
    EXPECT_EQ(after[MeasRecord::Code], "0001-01-07");
    for (int field = 0; field < MeasRecord::FieldCount; ++field) {
        if (field != MeasRecord::Code) {
            EXPECT_EQ(after[field], before[field]) << field;
        }
    }
    ASSERT_EQ(after.pointCount(), before.pointCount());
    for (int p = 0; p < before.pointCount(); ++p)
        ASSERT_EQ(after.point(MeasRecord::RowVoltage, p) + after.point(MeasRecord::RowCurrent, p),
                  before.point(MeasRecord::RowVoltage, p) + before.point(MeasRecord::RowCurrent, p));
    EXPECT_EQ(files().size(), 3);
    EXPECT_EQ(list().TextMatrix(2, 4), "07");
    EXPECT_EQ(list().TextMatrix(2, 6), standardPm);
    EXPECT_EQ(page().SSTab3.Tab(), history::Standard);
}

// Naming the column; nothing is written.
TEST_F(DataViewEditTest, RefusedValuesAreToldAndStayInTheEditor)
{
    const struct {
        int col;
        const char* typed;
        int refusal;
    } cases[] = {
        {0, "25/13/45", texts::NotADate},
        {0, "99/99/99", texts::NotADate},
        {0, "2025/07/01", texts::NotADate},
        {1, "25:00:00", texts::NotATime},
        {1, "0930", texts::NotATime},
        {2, "zzzz", texts::FirstPartRefused},
        {2, "12345", texts::FirstPartRefused},
        {2, "1/23", texts::FirstPartRefused},
        {2, "1*23", texts::FirstPartRefused},
        {3, "11", texts::SecondPartRefused},
        {3, "1O", texts::SecondPartRefused},
        {4, "abc", texts::ThirdPartRefused},
        {4, "100", texts::ThirdPartRefused},
    };
    const QByteArray before = bytes("250630_100100_0001-01-01.csv");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString cell = list().TextMatrix(2, c.col);
        dialogs().answer(Answer::Ok, text(c.refusal) + "   [" + list().TextMatrix(0, c.col) + ']');
        edit(2, c.col, c.typed);
        EXPECT_FALSE(dialogs().pending());
        EXPECT_TRUE(editor().Visible());
        EXPECT_EQ(editor().Text(), c.typed);
        EXPECT_FALSE(list().Enabled());
        EXPECT_EQ(list().TextMatrix(2, c.col), cell);
        press(key::Escape);
    }
    EXPECT_EQ(files().size(), 3);
    EXPECT_EQ(bytes("250630_100100_0001-01-01.csv"), before);

    // Corrected, it is taken.
    dialogs().answer(Answer::Ok, text(texts::FirstPartRefused));
    edit(2, 2, "zzzz");
    editor().setText("42");
    press(key::Return);
    EXPECT_FALSE(editor().Visible());
    EXPECT_EQ(list().TextMatrix(2, 2), "0042");
    EXPECT_TRUE(QFileInfo::exists(folder() + "/250630_100100_0042-01-01.csv"));
}

TEST_F(DataViewEditTest, ANameOfAnotherMeasurementIsRefusedAndBothFilesStay)
{
    edit(2, 1, "10:02:00");
    const QByteArray mine = bytes("250630_100200_0001-01-01.csv"), other = bytes("250630_100200_0001-01-02.csv");
    ASSERT_FALSE(mine.isEmpty());
    // A third part "02" would take the second one's name.
    dialogs().answer(Answer::Ok, text(texts::NameTaken));
    edit(2, 4, "2");
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(bytes("250630_100200_0001-01-01.csv"), mine);
    EXPECT_EQ(bytes("250630_100200_0001-01-02.csv"), other);
    EXPECT_EQ(list().TextMatrix(2, 4), "01");
    EXPECT_EQ(set().measurements[0].record[MeasRecord::Code], "0001-01-01");
}

// List, records and folder agree; a reload lists each once.
TEST_F(DataViewEditTest, AFailedRewriteChangesNothing)
{
    const QString first = folder() + "/250630_100100_0001-01-01.csv";
    const auto expectUnchanged = [&](const char* what) {
        EXPECT_FALSE(dialogs().pending()) << what;
        EXPECT_EQ(list().TextMatrix(2, 0), "25/06/30") << what;
        EXPECT_EQ(set().measurements[0].record[MeasRecord::Date], "25/06/30") << what;
        EXPECT_EQ(set().HistoryFileList[0], first) << what;
    };

    // A full disk: the box names the old name, written first
    // (the new name only shares its file until then).
    dialogs().answer(Answer::Ok, "ERROR No:61 Disk full: " + first);
    {
        const FileSizeLimit full(100);
        edit(2, 0, "25/7/1");
    }
    expectUnchanged("full disk");
    EXPECT_EQ(files().size(), 3);

    // The row's file is now a folder.
    QFile::remove(first);
    QDir().mkpath(first + "/inside");
    dialogs().answer(Answer::Ok, "ERROR No:75");
    edit(2, 0, "25/7/1");
    expectUnchanged("no file");
    EXPECT_EQ(files(), (QStringList{"250630_100200_0001-01-02.csv", "250630_100300_0001-01-03.csv"}));
    QDir(first).removeRecursively();

    // The history folder went away.
    QDir(folder()).removeRecursively();
    dialogs().answer(Answer::Ok, "ERROR No:53");
    edit(2, 0, "25/7/1");
    expectUnchanged("folder gone");
}

// The list shows derived values (older files' power point,
// currents out of range as 0); the file keeps its own.
TEST_F(DataViewEditTest, TheFileKeepsItsOwnValues)
{
    MeasRecord older = measurement(4, 1, "50", {{MeasRecord::Version, "8.5"}, {MeasRecord::Vpm, "111.1"}});
    older.setPoint(MeasRecord::RowCurrent, 5, "65.000");
    const QString path = writeMeasurement(folder(), older);
    openHistory(0, 0);
    ASSERT_NE(set().measurements[3].record[MeasRecord::Vpm], "111.1");

    edit(5, 5, "Gable");
    const MeasRecord written = instrument::readMeasFile(path, instrument::MeasVariant::History,
                                                        instrument::HistoryReading::AsStored).record;
    EXPECT_EQ(written[MeasRecord::Position], "Gable");
    EXPECT_EQ(written[MeasRecord::Vpm], "111.1");
    EXPECT_EQ(written.point(MeasRecord::RowCurrent, 5), "65.000");
}

// Its record is empty, as for an unreadable file.
TEST_F(DataViewEditTest, AFileOfNoMeasurementOpensNoEditor)
{
    QFile other(folder() + "/250630_100400_0001-01-04.csv");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("kept as it is\r\n");
    other.close();
    openHistory(0, 0);
    doubleClick(5, 5);
    EXPECT_FALSE(editor().Visible());
}

// An odd-shaped number gives a name the list passes over.
TEST_F(DataViewEditTest, ANameTheListWouldNotShowIsRefused)
{
    // The stored number is a digit short of the file's name.
    MeasRecord odd = measurement(4, 1, "50", {{MeasRecord::Code, "0001-1-04"}});
    const QString path = folder() + "/250630_100400_0001-01-04.csv";
    ASSERT_TRUE(instrument::HistoryFileWrite(path, odd, {instrument::MeasVariant::History}, program().lang.LangText));
    openHistory(0, 0);
    ASSERT_EQ(set().MeasCount, 4);
    dialogs().answer(Answer::Ok, text(texts::NameUnlisted));
    edit(5, 1, "11:00:00");
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(files().size(), 4);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(list().TextMatrix(5, 1), "10:04:00");
}

TEST_F(DataViewEditTest, AListLoadedAgainUnderTheEditorTakesNoCommit)
{
    doubleClick(2, 0);
    ASSERT_TRUE(editor().Visible());
    editor().setText("25/7/1");
    // Read again: the editor closes, nothing is written.
    QFile::remove(folder() + "/250630_100100_0001-01-01.csv");
    asHandler([&] { page().CmbHistorySel_Click(0); });
    EXPECT_FALSE(editor().Visible());
    EXPECT_TRUE(list().Enabled());
    press(key::Return);
    EXPECT_EQ(files(), (QStringList{"250630_100200_0001-01-02.csv", "250630_100300_0001-01-03.csv"}));
}

TEST_F(DataViewEditTest, TicksStayWithTheirMeasurementsAfterARename)
{
    tick(2); // the second measurement
    // The first measurement moves last in name order.
    edit(2, 0, "25/7/1");
    openHistory(0, 0);
    EXPECT_EQ(set().MeasShow, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(list().TextMatrix(2, 1), "10:02:00");
}

// Another program ticked the row renamed here meanwhile.
TEST_F(DataViewEditTest, AnotherProgramsTickStaysWithARenamedMeasurement)
{
    tick(2); // the second measurement
    ProgramOnHistory(folder(), program().customers.CurArray).tick(1);
    // The first measurement moves last in name order.
    edit(2, 0, "25/7/1");
    EXPECT_EQ(set().MeasShow, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(page().ChkDspSel[1].Value(), platform::ui::CheckBox::Checked);
    openHistory(0, 0);
    EXPECT_EQ(set().MeasShow, (std::vector<bool>{false, true, false, true}));
}

// The other program loaded before the rename here: its tick
// lands on the measurement it ticked, and it counts that one.
TEST_F(DataViewEditTest, ATickFromAListLoadedBeforeARenameLandsOnItsOwnMeasurement)
{
    ProgramOnHistory other(folder(), program().customers.CurArray);
    tick(1); // the first measurement
    // It moves last in name order.
    edit(2, 0, "25/7/1");
    other.tick(2); // the second measurement there
    EXPECT_EQ(other.set.MeasShow, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(history::combinedTotals(other.set)[0].toDouble(), 101.0);
    openHistory(0, 0); // second, third, first
    EXPECT_EQ(set().MeasShow, (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(dialogs().texts().isEmpty());
}

// Killed right after the copy under the new name: the load
// shows it once, ticks in place, and names the copy set aside.
TEST_F(DataViewEditTest, ACopyLeftByAnEditCutShortIsSetAsideAndNamed)
{
    tick(2); // the second measurement, 0001-01-02
    const QString memory = readFile(history::selectionFilePath(folder()));
    ASSERT_TRUE(QFile::copy(folder() + "/250630_100100_0001-01-01.csv", folder() + "/250701_100100_0001-01-01.csv"));

    dialogs().answer(Answer::Ok, text(texts::CopiesSetAside));
    openHistory(0, 0);
    EXPECT_FALSE(dialogs().pending());
    EXPECT_TRUE(dialogs().texts().last().endsWith("\n250701_100100_0001-01-01.set-aside.csv"));
    EXPECT_EQ(files(), (QStringList{"250630_100100_0001-01-01.csv", "250630_100200_0001-01-02.csv",
                                    "250630_100300_0001-01-03.csv", "250701_100100_0001-01-01.set-aside.csv"}));
    ASSERT_EQ(set().MeasCount, 3);
    EXPECT_EQ(set().MeasShow, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(readFile(history::selectionFilePath(folder())), memory);
}

// The selection memory goes by position and must follow a
// rename; read-only, the edit is refused and names it.
TEST_F(DataViewEditTest, ARenameTheSelectionMemoryCannotFollowIsRefused)
{
    tick(2); // the second measurement, 0001-01-02
    const QString memory = history::selectionFilePath(folder());
    const QFile::Permissions writable = QFile::permissions(memory);
    ASSERT_TRUE(QFile::setPermissions(memory, QFile::ReadOwner));
    // The first measurement would move last in name order.
    dialogs().answer(Answer::Ok, "ERROR No:70");
    edit(2, 0, "25/7/1");
    EXPECT_FALSE(dialogs().pending());
    EXPECT_TRUE(dialogs().texts().last().contains(memory));
    EXPECT_EQ(files(), (QStringList{"250630_100100_0001-01-01.csv", "250630_100200_0001-01-02.csv",
                                    "250630_100300_0001-01-03.csv"}));
    ASSERT_TRUE(QFile::setPermissions(memory, writable));

    openHistory(0, 0);
    ASSERT_EQ(set().MeasCount, 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(set().MeasShow[std::size_t(k) + 1], set().measurements[std::size_t(k)].record[MeasRecord::Code] == "0001-01-02")
            << k;
}

} // namespace
