// A blocking file is named with its cause. A finish no
// later load retries is told no more.
#include "received_support.h"

#include "history/core/history_folder.h"
#include "history/core/move_journal.h"
#include "history/history_commands.h"
#include "support/file_size_limit.h"
#include "support/planted_links.h"
#include "text/core/text_numbers.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>
#include <memory>
#include <optional>

namespace {

using platform::dialogs::Answer;
using received::ReceivedPage;

class MoveBlockedTest : public ReceivedTest {
protected:
    void SetUp() override
    {
        ReceivedTest::SetUp();
        storeCustomer("0001", "Tanaka", {"Roof"});
        writeReceivedMeasurements(1);
        enterReceived("0001");
    }
    QString roof() const { return historyFolder("0001", "Tanaka", 1, "Roof"); }

    // A history with its title file only; one file ticked.
    void freshMove()
    {
        for (const QString& folder : {roof(), forwardFolder()}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        writeFile(history::totalsFilePath(roof()), "Roof\r\n24/01/01\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nmemo\r\n");
        writeReceivedMeasurements(1);
        reloadReceived();
        asHandler([&] { receivedPage().CmbHistorySel[1].setListIndex(0); });
        tickReceived(0);
    }
    // `shown`: the box after the question.
    void move(const QString& shown)
    {
        dialogs().answer(Answer::Yes, text(texts::MoveQuestion)).answer(Answer::Ok, shown);
        asHandler([&] { receivedPage().CmdDataControl_Click(ReceivedPage::MoveToHistory); });
    }
    void loadHistory()
    {
        history::MeasSet set;
        asHandler([&] { history::LoadHistory(program(), set, {}, roof()); });
    }
    QString refusedBox(const QString& error, const QString& path, int cause)
    {
        return error + ": " + path + '\n' + text(cause);
    }
    // The box of a finish left undone by `path`.
    QString unfinishedBox(int lead, const QString& path, int cause)
    {
        return text(lead) + "\n   " + path + "\n   " + text(cause);
    }
    int measurementsInRoof() const { return int(history::listMeasurementFiles(roof()).paths.size()); }
    void expectTold(const char* when)
    {
        SCOPED_TRACE(when);
        EXPECT_FALSE(dialogs().pending());
        EXPECT_TRUE(dialogs().unexpected().isEmpty()) << dialogs().unexpected().join('\n').toStdString();
        dialogs().clear();
    }

    // Larger than the journal, so a size limit between the
    // two refuses the pointer alone, as a full disk would.
    void plantLongPointer()
    {
        QJsonArray histories;
        for (int k = 0; k < 100; ++k)
            histories.append(QStringLiteral("USER_DATA/0009_Other/%1_Wall").arg(k));
        writeFile(history::movePointerPath(forwardFolder()), QJsonDocument(histories).toJson());
    }
};

TEST_F(MoveBlockedTest, EachBlockingFileIsNamedWithItsCauseAndNoLoadRetriesSilently)
{
    const QString journal = history::moveJournalPath(roof()), pointer = history::movePointerPath(forwardFolder()),
                  memory = history::selectionFilePath(roof()), dateFile = history::totalsFilePath(roof());
    const QString linked = "ERROR No:75 Path/File access error";
    const int notRegular = texts::NotRegularFileCause;
    const struct {
        std::string what;
        QString path;
        std::optional<Planted> link; // else a full disk under a pointer naming many histories
        QString shown;               // by the move
        bool moved;
        bool retried; // by every later load, until the file is put right
    } cases[] = {
        {"the journal, a link to a FIFO", journal, Planted::LinkToFifo, refusedBox(linked, journal, notRegular), false,
         false},
        {"the journal, a link out of the folder", journal, Planted::LinkOutside,
         refusedBox(linked, journal, notRegular), false, false},
        {"the pointer, a link to a FIFO", pointer, Planted::LinkToFifo, refusedBox(linked, pointer, notRegular), false,
         false},
        {"the pointer, a link out of the folder", pointer, Planted::LinkOutside,
         refusedBox(linked, pointer, notRegular), false, false},
        {"the pointer on a full disk", pointer, std::nullopt,
         refusedBox("ERROR No:61 Disk full", pointer, texts::DiskFullCause), false, false},
        // It holds a line, so the move has ticks to write.
        {"the selection memory, a link out of the folder", memory, Planted::LinkOutside,
         unfinishedBox(texts::MoveUnfinished, memory, notRegular), true, true},
        // No ticks, and none can be written until it is put right.
        {"the selection memory, a link to a FIFO", memory, Planted::LinkToFifo,
         unfinishedBox(texts::MoveUnfinished, memory, notRegular), true, true},
        {"the date line, a link to a FIFO", dateFile, Planted::LinkToFifo,
         unfinishedBox(texts::MoveDateNotWritten, dateFile, notRegular), true, false},
        {"the date line, a link out of the folder", dateFile, Planted::LinkOutside,
         unfinishedBox(texts::MoveDateNotWritten, dateFile, notRegular), true, false},
    };
    const std::function<void()> laterLoads[] = {[&] { reloadReceived(); }, [&] { loadHistory(); }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(freshMove());
        std::unique_ptr<PlantedLink> link;
        if (c.link)
            link = std::make_unique<PlantedLink>(c.path, *c.link);
        else
            plantLongPointer();
        {
            const FileSizeLimit limit(c.link ? RLIM_INFINITY : 1024);
            move(c.shown);
        }
        expectTold("the move");
        EXPECT_EQ(mainWindow().SSTab.Tab(), shell::PageReceived);
        EXPECT_EQ(measurementsInRoof(), c.moved ? 1 : 0);

        for (const auto& load : laterLoads) {
            if (c.retried)
                dialogs().answer(Answer::Ok, c.shown);
            load();
            expectTold("a later load");
        }
        if (link)
            link->expectUntouched();
        link.reset();
        // Put right: the next load finishes, silently.
        QFile::remove(c.path);
        reloadReceived();
        expectTold("the load after the file was put right");
        EXPECT_FALSE(QFileInfo::exists(journal));
        EXPECT_FALSE(QFileInfo::exists(pointer));
    }
}

} // namespace
