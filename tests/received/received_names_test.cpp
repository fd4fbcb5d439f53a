// Typed point names: the received file keeps the transfer's
// bytes; the name stands in the folder's point names.
#include "received_edit_support.h"

#include "platform/files/cp932.h"
#include "received/core/point_names.h"
#include "text/core/text_numbers.h"

#include <functional>
#include <sys/stat.h>

namespace {

using platform::dialogs::Answer;

// The tests type point names into column 5 of the grid and follow them to three places: the
// received file, the names file beside it, and the history file after a move. Most checks come
// after a reload, so that they read what is on disk and not what the grid still shows. The helpers
// read the names file through the program's own functions, while some tests compare its raw bytes.
class ReceivedNamesTest : public ReceivedEditTest {
protected:
    QString pointNamesFile() const { return received::pointNamesPath(forwardFolder()); }
    received::PointNames pointNames() const { return received::readPointNames(forwardFolder()); }
    QString roofFolder() const { return historyFolder("0001", "Tanaka", 1, "Roof"); }

    // Needs a ticked row beforehand. The Yes is queued first because the click itself opens the
    // question.
    void moveTicked()
    {
        dialogs().answer(Answer::Yes, text(texts::MoveQuestion));
        asHandler([&] { receivedPage().CmdDataControl_Click(received::ReceivedPage::MoveToHistory); });
    }
    // Read as the History variant, since history files carry the name line that received files
    // lack.
    MeasRecord filed(const QString& name)
    {
        return instrument::readMeasFile(roofFolder() + '/' + name, instrument::MeasVariant::History).record;
    }
    // As an earlier build wrote it: a name line after the
    // time line, as in history files, shifting the rest.
    QString writeWithNameLine(MeasRecord record, const QString& name)
    {
        QStringList lines = instrument::measFileLines(record, {instrument::MeasVariant::Received}, program().lang.LangText);
        // Index 4 makes the name the fifth line, so a reader that does not expect it would take
        // the later fields one line off.
        lines.insert(4, program().langText(603) + ',' + name);
        const QString path = forwardFolder() + instrument::RowFileName(record);
        // The lines carry no line ends of their own, so CR LF is put between them and after the
        // last.
        writeFile(path, platform::files::encodeCp932(lines.join("\r\n") + "\r\n"));
        return path;
    }
};

// The transfer's backup copy stays identical, and no
// commit copy is made. Key/value (1184) and line (1120).
TEST_F(ReceivedNamesTest, TypingANameLeavesTheTransferredFileByteForByte)
{
    for (const char* length : {"1184", "1120"}) {
        SCOPED_TRACE(length);
        // Both folders are cleared for each record length, otherwise the second round would find
        // the backup folder of the first.
        QDir(forwardFolder()).removeRecursively();
        QDir(backupRoot()).removeRecursively();
        serve(QStringLiteral("[record]\nlength = %1\nrepeat = 2\n").arg(length));
        enterReceived("0001");
        dialogs().answer(Answer::Ok, text(texts::ReceiveCompleted));
        asHandler([&] { receivedPage().CmdDataForward_Click(); });
        ASSERT_EQ(received().ForwardCount, 2);
        const QStringList names = forwardNames();
        const QStringList backups = QDir(backupRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(backups.size(), 1);
        // The transfer's own copies serve as the reference, because they were made before a name
        // was typed.
        const QString transferCopies = backupRoot() + '/' + backups[0];
        std::vector<QByteArray> transferred;
        for (const QString& name : names)
            transferred.push_back(bytesOf(transferCopies + '/' + name));

        // One name needs two-byte characters and the other is plain ASCII, so the names file is
        // tested with both.
        edit(1, 5, QString::fromUtf8("西側"));
        edit(2, 5, "East");
        for (std::size_t k = 0; k < transferred.size(); ++k) {
            // An empty reference would let an emptied received file pass the comparison below.
            ASSERT_FALSE(transferred[k].isEmpty());
            EXPECT_EQ(bytesOf(forwardFolder() + names[qsizetype(k)]), transferred[k]) << k;
        }
        EXPECT_EQ(QDir(backupRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), backups); // no commit copy
        // Code page 932, CR LF, in file-name order.
        EXPECT_EQ(bytesOf(pointNamesFile()),
                  names[0].toLatin1() + ",\x90\xbc\x91\xa4\r\n" + names[1].toLatin1() + ",East\r\n");
        // The reload fills the grid from disk again, so the names must come back through the names
        // file.
        reloadReceived();
        EXPECT_EQ(receivedList().TextMatrix(1, 5), QString::fromUtf8("西側"));
        EXPECT_EQ(receivedList().TextMatrix(2, 5), "East");
        EXPECT_FALSE(dialogs().pending());
    }
}

// Typed on the first of two measurements.
TEST_F(ReceivedNamesTest, ATypedNameTakesEveryRoad)
{
    const QString first = "250630_100100_0001-01-01.csv";
    // The road runs after West was typed on row 1, and the check then looks at the grid, the names
    // file or the history. The first member labels the case in a failure.
    struct Road {
        const char* what;
        std::function<void()> road;
        std::function<void()> check;
    };
    const Road roads[] = {
        {"reload",
         [&] { reloadReceived(); },
         [&] {
             EXPECT_EQ(receivedList().TextMatrix(1, 5), "West");
             EXPECT_EQ(receivedList().TextMatrix(2, 5), "");
             // The second file has no name and so no entry, not an entry with empty text.
             EXPECT_EQ(pointNames(), (received::PointNames{{first, "West"}}));
         }},
        {"page reset",
         [&] { enterReceived("0001"); },
         [&] { EXPECT_EQ(receivedList().TextMatrix(1, 5), "West"); }},
        {"rename by a date edit, then reload",
         [&] {
             // The typed 25/7/1 becomes 25/07/01, which turns the file name's first part from
             // 250630 into 250701.
             edit(1, 0, "25/7/1");
             reloadReceived();
         },
         [&] {
             // The renamed file sorts after the other one.
             EXPECT_EQ(receivedRow(2).mid(0, 6), (QStringList{"25/07/01", "10:01:00", "0001", "01", "01", "West"}));
             EXPECT_EQ(receivedList().TextMatrix(1, 5), "");
             // Comparing the whole map shows that the entry went over to the new file name and
             // none stayed under the old one.
             EXPECT_EQ(pointNames(), (received::PointNames{{"250701_100100_0001-01-01.csv", "West"}}));
         }},
        {"name cleared, then reload",
         [&] {
             // Clearing the cell removes the entry.
             edit(1, 5, "");
             reloadReceived();
         },
         [&] {
             EXPECT_EQ(receivedList().TextMatrix(1, 5), "");
             EXPECT_TRUE(pointNames().empty());
         }},
        {"move into the history",
         [&] {
             // Ticks count from 0, so this is the measurement shown in grid row 1.
             tickReceived(0);
             moveTicked();
         },
         [&] {
             const MeasRecord moved = filed(first);
             // On the way into the history the name passes from the names file into the
             // measurement file's own position field.
             EXPECT_EQ(moved[MeasRecord::Position], "West");
             EXPECT_EQ(moved[MeasRecord::Pmax], "100");
             EXPECT_TRUE(pointNames().empty());
             EXPECT_EQ(bytesOf(pointNamesFile()), "");
         }},
        {"delete",
         [&] {
             tickReceived(0);
             // Two boxes follow each other, so the answers are queued in that order: the question
             // first, then the notice that the data is gone.
             dialogs().answer(Answer::Yes, text(texts::DeleteReceivedQuestion)).answer(Answer::Ok, text(texts::DataDeleted));
             asHandler([&] { receivedPage().CmdDataControl_Click(received::ReceivedPage::DeleteTicked); });
         },
         [&] { EXPECT_EQ(bytesOf(pointNamesFile()), ""); }},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.what);
        // The names file lives in this folder and goes with it, so no road sees the names of the
        // one before.
        QDir(forwardFolder()).removeRecursively();
        writeReceivedMeasurements(2);
        enterReceived("0001");
        edit(1, 5, "West");
        r.road();
        r.check();
        EXPECT_FALSE(dialogs().pending());
        EXPECT_TRUE(dialogs().unexpected().isEmpty());
    }
}

// A rewrite gives it the transfer's layout again, the
// name kept beside it.
TEST_F(ReceivedNamesTest, AFileWithTheNameLineOfAnEarlierBuild)
{
    const MeasRecord record = measurement(1, 1, "100");
    const QString file = writeWithNameLine(record, "North");
    writeReceived(measurement(2, 1, "101"));
    enterReceived("0001");
    // Name, Vpm and every later field in their places.
    EXPECT_EQ(receivedList().TextMatrix(1, 5), "North");
    // Vpm and Pmax have their right values only if the reader recognised the extra name line and
    // took the fields after it from their shifted lines.
    EXPECT_EQ(received().ForwardData[0][MeasRecord::Vpm], "300.0");
    EXPECT_EQ(received().ForwardData[0][MeasRecord::Pmax], "100");

    // Moved right.
    tickReceived(0);
    moveTicked();
    // This name was never typed; it came from inside the received file and still reaches the
    // history file.
    EXPECT_EQ(filed(QFileInfo(file).fileName())[MeasRecord::Position], "North");
    EXPECT_EQ(filed(QFileInfo(file).fileName())[MeasRecord::Vpm], "300.0");

    // By a name, then a rename: the transfer's layout again.
    const struct {
        int column;
        const char* typed;
        const char* name;
        const char* path;
    } rewrites[] = {
        {5, "South", "South", "250630_100100_0001-01-01.csv"},
        {4, "7", "North", "250630_100100_0001-01-07.csv"},
    };
    // Typing South in column 5 replaces North and leaves the path alone. Typing 7 in column 4
    // renames the file to end in 0001-01-07, and North goes along under the new key.
    for (const auto& c : rewrites) {
        SCOPED_TRACE(c.typed);
        QDir(forwardFolder()).removeRecursively();
        writeWithNameLine(record, "North");
        enterReceived("0001");
        edit(1, c.column, c.typed);
        MeasRecord plain = record;
        // The date, the time and their two underscores take 14 characters, so the ten after them
        // are the code, such as 0001-01-07.
        plain[MeasRecord::Code] = QString(c.path).mid(14, 10);
        // The expected bytes are those the program writes for a received record, so an exact match
        // rules out a left-over name line.
        EXPECT_EQ(bytesOf(forwardFolder() + c.path),
                  instrument::measFileBytes(plain, {instrument::MeasVariant::Received}, program().lang.LangText));
        EXPECT_EQ(pointNames(), (received::PointNames{{c.path, c.name}}));
        reloadReceived();
        EXPECT_EQ(receivedList().TextMatrix(1, 5), c.name);
    }
    EXPECT_FALSE(dialogs().pending());
}

// A file the transfer replaces keeps its name.
TEST_F(ReceivedNamesTest, ATransferDropsTheNameOfAFileThatWasGone)
{
    serve("[record]\nlength = 1184\nrepeat = 2\n");
    enterReceived("0001");
    // Used twice with the same served records: the first run fills the folder, the second meets
    // one file still there and one gone.
    const auto transfer = [&] {
        dialogs().answer(Answer::Ok, text(texts::ReceiveCompleted));
        asHandler([&] { receivedPage().CmdDataForward_Click(); });
        EXPECT_FALSE(dialogs().pending());
    };
    transfer();
    ASSERT_EQ(received().ForwardCount, 2);
    edit(1, 5, "West");
    edit(2, 5, "East");
    // Deleted behind the page's back, so the page has no edit or delete of its own in which to
    // drop the name.
    ASSERT_TRUE(QFile::remove(forwardFolder() + forwardNames()[0]));
    reloadReceived();
    ASSERT_EQ(received().ForwardCount, 1);

    transfer();
    ASSERT_EQ(received().ForwardCount, 2);
    // The file is back under its old name but without West, while the one replaced in place keeps
    // East.
    EXPECT_EQ(receivedList().TextMatrix(1, 5), "");
    EXPECT_EQ(receivedList().TextMatrix(2, 5), "East");
    // The names file has let go of the old entry too, not just the grid.
    EXPECT_EQ(pointNames().size(), 1u);
}

// Told once which file and where it went; names start
// anew but for readable lines; later edits leave it be.
TEST_F(ReceivedNamesTest, ADamagedSideFileIsSetAsideAndToldOnce)
{
    const QString aside = forwardFolder() + "PointNames.damaged.csv";
    // A case gives either bytes or a function that makes the damaged thing. An empty second name
    // means that nothing could be read from the file, and this also selects the notice expected
    // below.
    const struct {
        const char* what;
        QByteArray bytes; // empty: made by `make`
        std::function<void()> make;
        QString second = {}; // the name the second file keeps
    } cases[] = {
        {"junk", "\x81\r\n\xff\xfe,,,\r\n250630_100100_0001-01-01.csv\r\n", {}},
        {"zero bytes", QByteArray(4096, '\0'), {}},
        {"not code page 932", "250630_100100_0001-01-01.csv,\x82\r\n", {}},
        {"too large", {}, [&] { writeFile(pointNamesFile(), "x"); QFile(pointNamesFile()).resize(50 * 1024 * 1024); }},
        {"a folder", {}, [&] { QDir().mkpath(pointNamesFile() + "/inside"); }},
        {"a named pipe", {}, [&] { ::mkfifo(QFile::encodeName(pointNamesFile()).constData(), 0600); }},
        {"a damaged line among good ones",
         "250630_100100_0001-01-01.csv,\x82\r\n250630_100200_0001-01-02.csv,\x93\x8c\x91\xa4\r\n", {},
         QString::fromUtf8("東側")},
        // 北 in UTF-8, as another program saves it.
        {"saved as UTF-8", "250630_100100_0001-01-01.csv,\xe5\x8c\x97\r\n250630_100200_0001-01-02.csv,East\r\n", {},
         "East"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(forwardFolder()).removeRecursively();
        writeReceivedMeasurements(2);
        if (c.make)
            c.make();
        else
            writeFile(pointNamesFile(), c.bytes);
        const QFileInfo damaged(pointNamesFile());
        // Contents are compared for small plain files alone. Opening a named pipe for reading
        // would wait for a writer, and the file of 4096 zero bytes just misses the limit. For
        // those cases the checks are that something was kept and whether it is a folder.
        const QByteArray damagedBytes = damaged.isFile() && damaged.size() < 4096 ? bytesOf(pointNamesFile()) : QByteArray();

        // A partial notice is expected where a good line survived, a full one where the names
        // start from nothing.
        const int notice = c.second.isEmpty() ? texts::PointNamesSetAside : texts::PointNamesPartlySetAside;
        // The box holds three lines: the notice, the path the file had, and the path it was moved
        // to.
        dialogs().answer(Answer::Ok, text(notice) + '\n' + pointNamesFile() + '\n' + aside);
        enterReceived("0001");
        EXPECT_FALSE(dialogs().pending());
        ASSERT_EQ(received().ForwardCount, 2);
        EXPECT_EQ(receivedList().TextMatrix(1, 5), "");
        EXPECT_EQ(receivedList().TextMatrix(2, 5), c.second);
        reloadReceived(); // told once
        // This edit writes a new names file, which must hold West together with the rescued name.
        edit(1, 5, "West");
        reloadReceived();
        EXPECT_EQ(receivedList().TextMatrix(1, 5), "West");
        EXPECT_EQ(receivedList().TextMatrix(2, 5), c.second);
        received::PointNames names{{"250630_100100_0001-01-01.csv", "West"}};
        if (!c.second.isEmpty())
            names.emplace("250630_100200_0001-01-02.csv", c.second);
        // The whole map is compared, so no remains of the damaged lines may turn up as entries.
        EXPECT_EQ(pointNames(), names);
        const QFileInfo kept(aside);
        EXPECT_TRUE(kept.exists());
        if (!damagedBytes.isEmpty()) {
            // The later edit and reloads must not have touched the file set aside.
            EXPECT_EQ(bytesOf(aside), damagedBytes);
        }
        EXPECT_EQ(kept.isDir(), damaged.isDir());
        EXPECT_FALSE(dialogs().pending());
        EXPECT_TRUE(dialogs().unexpected().isEmpty());
    }
}

// Names the folder, makes nothing; the list stays.
TEST_F(ReceivedNamesTest, ANameEditIntoAVanishedFolderIsRefused)
{
    writeReceivedMeasurements(1);
    enterReceived("0001");
    // The page still lists the measurement, so the edit starts from a row whose folder no longer
    // exists.
    ASSERT_TRUE(QDir(forwardFolder()).removeRecursively());
    dialogs().answer(Answer::Ok, "ERROR No:76");
    edit(1, 5, "West");
    EXPECT_FALSE(dialogs().pending());
    // The path is compared in its cleaned form, without the slash at its end.
    EXPECT_TRUE(dialogs().texts().last().contains(QDir::cleanPath(forwardFolder())));
    EXPECT_FALSE(QFileInfo::exists(forwardFolder()));
    EXPECT_EQ(receivedList().TextMatrix(1, 5), "");
    // The loaded record stays unnamed like the cell, so memory does not claim a name that was not
    // stored.
    EXPECT_EQ(received().ForwardData[0][MeasRecord::Position], "");
}

} // namespace
