// Two programs saving one customer on a shared data folder.
#include "customer_page_support.h"

#include "customers/core/customer_formats.h"
#include "customers/other_versions.h"
#include "platform/errors.h"
#include "platform/files/folder_tree.h"
#include "support/folder_snapshot.h"

#include <QDirIterator>
#include <QImage>
#include "text/core/text_numbers.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using customers::CustomerState;
using Edit = std::function<void(CustomerState&)>;

// Relative path -> bytes; times left out.
std::map<QString, QByteArray> contentsOf(const QString& folder)
{
    std::map<QString, QByteArray> contents;
    for (QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
        // Paths are cut one character past the folder's length to drop the slash as well, so trees
        // can be compared whatever their root.
        const QString path = it.next();
        QFile file(path);
        contents[path.mid(folder.size() + 1)] = file.open(QIODevice::ReadOnly) ? file.readAll() : "folder";
    }
    return contents;
}

// Two saves taking turns between steps: the first takes `lead`
// steps, the second `reply` steps, then each runs to its end.
class SaveTurns {
public:
    // Save 0 is A and save 1 is B. settle() runs at once because a count may be 0: with lead 0 and
    // reply 2 the first segment is already spent, and B has the first turn.
    SaveTurns(int lead, int reply) : segments_{{0, lead}, {1, reply}, {0, Endless}, {1, Endless}} { settle(); }

    // Each thread calls this before its first step, so that a save does not even start outside its
    // turn.
    void waitForTurn(int save)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return current() == save; });
    }
    // Runs on the saving thread as its afterEachStep hook. It counts the step, lets the other
    // thread look again, and then holds this save until the turn is back with it.
    void stepDone(int save)
    {
        {
            // The lock ends with this block: waitForTurn takes the same mutex again, and a
            // std::mutex locked twice by one thread would hang.
            std::lock_guard lock(mutex_);
            ++taken_;
            settle();
        }
        changed_.notify_all();
        waitForTurn(save);
    }
    // Must be called however the save ended, also after an exception, or the other thread would
    // wait for ever. If A is done within its lead, settle() passes that segment now and A's
    // endless one when it comes up.
    void finished(int save)
    {
        {
            std::lock_guard lock(mutex_);
            done_[save] = true;
            settle();
        }
        changed_.notify_all();
    }

private:
    // More steps than a save takes, so in practice such a segment ends only through done_.
    static constexpr int Endless = 1 << 30;
    struct Segment {
        int save;
        int steps;
    };
    // The value -1 fits neither save and is reached only when both have finished.
    int current() const { return segment_ < 4 ? segments_[segment_].save : -1; }
    // Past spent turns and those of a finished save.
    void settle()
    {
        // A loop, because several segments can be spent at once: with lead 0 and reply 0 it goes
        // straight to A's endless segment. The bound is tested first, so segments_ is not read
        // past its end.
        while (segment_ < 4 && (done_[segments_[segment_].save] || taken_ >= segments_[segment_].steps)) {
            ++segment_;
            taken_ = 0;
        }
    }

    // Guards segment_, taken_ and done_, which both threads change; segments_ stays fixed after
    // construction.
    std::mutex mutex_;
    std::condition_variable changed_;
    Segment segments_[4];
    int segment_ = 0;
    int taken_ = 0;
    bool done_[2] = {false, false};
};

// Plays two programs on one customer folder. The page is one of them in some tests, and a
// CustomerState from readAs() is the other; save() stores such a state directly, without page or
// dialogs.
class SharedFolderSaveTest : public CustomerPageTest {
protected:
    static constexpr char Folder[] = "1_Alpha";
    // Taken once: the saves run on threads of their own.
    customers::CustomerPlace sharedPlace;

    void SetUp() override
    {
        CustomerPageTest::SetUp();
        sharedPlace = place();
    }

    void storeAlpha()
    {
        // Every round has to start from the same bytes, since results are compared with those of
        // savedAlone().
        QDir(users()).removeRecursively();
        QDir().mkpath(users());
        storeCustomer("1", "Alpha", {"roof", "wall"}, "arufa");
    }
    QString customer() { return users() + '/' + Folder; }

    CustomerState readAs()
    {
        // Each call gives a state with its own reading of the files. Once another state is saved,
        // that reading is out of date, and this is what the tests build on.
        CustomerState other;
        customers::UserDataRead(other, place(), Folder);
        return other;
    }

    // True when it saved; a refusal's file is kept in `refusedFile`.
    bool save(CustomerState& state, const std::function<void()>& afterEachStep = {}, QString* refusedFile = nullptr)
    {
        // Both folder names are the same, so these saves rename nothing. A refusal comes back as a
        // value, while a RuntimeError passes through to the caller.
        const auto refusal = customers::UserDataSave(state, sharedPlace, Folder, Folder, {.afterEachStep = afterEachStep});
        if (refusal && refusedFile) {
            EXPECT_EQ(refusal->text, texts::ChangedByOtherProgram);
            *refusedFile = refusal->subject;
        }
        return !refusal;
    }

    // Opened on the page, then changed by the other program.
    void openThenChangeElsewhere(const Edit& edit)
    {
        storeAlpha();
        asHandler([&] { page().UserListIni(true); });
        open("1");
        CustomerState other = readAs();
        edit(other);
        ASSERT_TRUE(save(other));
    }
    QStringList pictureLines()
    {
        // Splitting at the line ends leaves an empty piece after the last one, so only the four
        // picture lines are taken.
        return QString::fromLatin1(readFile(customer() + "/1_roof/PictureData.csv")).split("\r\n").mid(0, 4);
    }
    QString picture(const QString& name)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::green);
        EXPECT_TRUE(image.save(home() + '/' + name));
        return home() + '/' + name;
    }

    // The customer folder after `edit` is saved alone.
    std::map<QString, QByteArray> savedAlone(const Edit& edit)
    {
        // Gives the bytes the folder must hold when this edit alone got through, the measure for
        // the interleaved saves.
        storeAlpha();
        CustomerState alone = readAs();
        edit(alone);
        EXPECT_TRUE(save(alone));
        return contentsOf(customer());
    }
};

// This edit and EditSiteAndLayout both change UserData.csv, so two such saves always collide. Each
// also changes a file the other leaves alone, here the history and there MakerData.csv, so a mix
// of the two would show.
const Edit EditMemoAndHistory = [](CustomerState& state) {
    state.CurUser.Memo = "typed in program A";
    state.WorkHistoryList[0].Memo = "roof checked by A";
};
const Edit EditSiteAndLayout = [](CustomerState& state) {
    state.CurUser.SiteName = "typed in program B";
    state.CurArray.PmMaxText = "12.3";
};

} // namespace

TEST_F(SharedFolderSaveTest, ASaveOverAnotherProgramsChangeWritesNothingAndNamesTheFile)
{
    // slot is -1 for a file of the customer itself and otherwise the index of the history, so
    // "2_wall" has slot 1. firstsField fetches the first program's change, to see whether it
    // survives the merge.
    struct Case {
        const char* changed;
        Edit first;
        int slot;
        QString file;
        std::function<QString(const CustomerState&)> firstsField;
    };
    const Case cases[] = {
        {"customer file", [](CustomerState& s) { s.CurUser.Memo = "first"; }, -1, "UserData.csv",
         [](const CustomerState& s) { return s.CurUser.Memo; }},
        {"layout file", [](CustomerState& s) { s.CurArray.PmMaxText = "9.9"; }, -1, "MakerData.csv",
         [](const CustomerState& s) { return s.CurArray.PmMaxText; }},
        {"history file", [](CustomerState& s) { s.WorkHistoryList[1].Memo = "first"; }, 1, "2_wall/MeasData.csv",
         [](const CustomerState& s) { return s.WorkHistoryList[1].Memo; }},
        {"contractor file", [](CustomerState& s) { s.ContractorList[0].CompanyName[0] = "Sora"; }, 0,
         "1_roof/" + customers::formats::ContractorFile,
         [](const CustomerState& s) { return s.ContractorList[0].CompanyName[0]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changed);
        storeAlpha();
        // Both read before either saves, so the second holds an outdated reading once the first
        // has saved.
        CustomerState first = readAs();
        CustomerState second = readAs();
        c.first(first);
        ASSERT_TRUE(save(first));
        const auto firstSaved = folderSnapshot(customer());

        // Saved as the page saves: the typed record for the one read.
        customers::UserRecord typed = second.CurUser;
        // Kana belongs to UserData.csv. In the other three cases the second program thus changed a
        // different file from the first, and its save is refused all the same.
        typed.Kana = "second";
        const customers::UserRecord asRead = std::exchange(second.CurUser, typed);
        const auto refusal = customers::UserDataSave(second, sharedPlace, Folder, Folder);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->text, texts::ChangedByOtherProgram);
        EXPECT_EQ(refusal->subject, customer() + '/' + c.file);
        ASSERT_EQ(refusal->changedFiles.size(), 1);
        EXPECT_EQ(refusal->changedFiles[0].slot, c.slot);
        EXPECT_EQ(folderSnapshot(customer()), firstSaved);

        // Merged, both changes are saved.
        second.CurUser = asRead;
        // The state has to hold the record as it was read, with the typed one passed apart, so
        // that a field changed here can be told from one left alone. The other program's values
        // end up in typed, which is then put into the state and saved.
        customers::takeOtherVersions(second, place(), refusal->changedFiles, typed);
        second.CurUser = typed;
        EXPECT_TRUE(save(second));
        const CustomerState both = readAs();
        EXPECT_EQ(both.CurUser.Kana, "second");
        // Compared with the first program's own state: in the customer file case Memo must be
        // "first" although Kana was saved over it.
        EXPECT_EQ(c.firstsField(both), c.firstsField(first));
    }
}

// A test run of one save gives the number of steps. Then every pair of lead and reply from 0 to
// that number is played with two threads, and the folder must equal one of three known states byte
// for byte.
TEST_F(SharedFolderSaveTest, TwoSavesInterleavedAtEveryStepNeverBothSucceedNorMix)
{
    storeAlpha();
    const auto original = contentsOf(customer());
    const auto aloneA = savedAlone(EditMemoAndHistory);
    const auto aloneB = savedAlone(EditSiteAndLayout);
    int steps = 0;
    storeAlpha();
    CustomerState counted = readAs();
    EditMemoAndHistory(counted);
    save(counted, [&] { ++steps; });
    // Guards against a hook that is hardly called, which would leave next to nothing to interleave
    // and let the test pass.
    ASSERT_GE(steps, 8);

    // Both ends are included: lead 0 lets B begin, and lead equal to steps lets A take all its
    // steps first. With 8 steps this makes 9 x 9 = 81 rounds.
    for (int lead = 0; lead <= steps; ++lead)
        for (int reply = 0; reply <= steps; ++reply) {
            SCOPED_TRACE(testing::Message() << "A takes " << lead << " steps, then B " << reply);
            storeAlpha();
            CustomerState a = readAs();
            CustomerState b = readAs();
            EditMemoAndHistory(a);
            EditSiteAndLayout(b);
            SaveTurns turns(lead, reply);
            // Each thread writes only its own element, and both are read after the joins, so no
            // lock is needed.
            bool saved[2] = {false, false};
            const auto run = [&](int who, CustomerState& state) {
                turns.waitForTurn(who);
                // A save that throws counts as not saved. The exception must not leave the thread,
                // which would end the program, and finished() still has to be reached.
                try {
                    saved[who] = save(state, [&] { turns.stepDone(who); });
                } catch (const platform::RuntimeError&) {
                }
                turns.finished(who);
            };
            std::thread first(run, 0, std::ref(a));
            std::thread second(run, 1, std::ref(b));
            first.join();
            second.join();

            // Both may fail, and then the folder has to be exactly as it was stored. If A saved,
            // it must equal what A alone would have written, with no trace of B.
            EXPECT_FALSE(saved[0] && saved[1]);
            EXPECT_EQ(contentsOf(customer()), saved[0] ? aloneA : saved[1] ? aloneB : original);
        }
}

TEST_F(SharedFolderSaveTest, ThePageAsksWhoseVersionStaysAndKeepsTheTypedWork)
{
    mainWindow();
    for (const auto answer : {platform::dialogs::Answer::Yes, platform::dialogs::Answer::No}) {
        SCOPED_TRACE(answer == platform::dialogs::Answer::Yes ? "Yes" : "No");
        storeAlpha();
        asHandler([&] { page().UserListIni(true); });
        open("1");
        CustomerState other = readAs();
        other.CurUser.SiteName = "saved by the other program";
        ASSERT_TRUE(save(other));

        // The memo is typed here and the site name changed elsewhere: two fields of the same file,
        // so the file alone does not tell whose version should stay.
        page().TxtIn[customers::CustomerPage::UserMemoBox].setText("typed here");
        program().shell.EditFlags[shell::PageCustomers] = true;
        dialogs().clear();
        dialogs().answer(answer, text(texts::ChangedByOtherProgram));
        bool saved = true;
        asHandler([&] { saved = page().CmdBtn0_Click(true); });
        // Neither answer saves by itself. The click only settles which version the page goes on
        // with, and the file keeps the other program's save until the next click.
        EXPECT_FALSE(saved);
        EXPECT_FALSE(saveOkShown());
        ASSERT_EQ(asked().size(), 1);
        EXPECT_TRUE(asked()[0].contains(QDir::toNativeSeparators(customer() + "/UserData.csv")));
        EXPECT_TRUE(asked()[0].contains(text(texts::ChangedFileChoice)));
        EXPECT_EQ(customers::readUserFile(customer()).user.SiteName, "saved by the other program");

        if (answer == platform::dialogs::Answer::Yes) {
            EXPECT_EQ(page().TxtIn[customers::CustomerPage::UserMemoBox].Text(), "typed here");
            // The merge has brought the page's reading up to date, so the second click goes
            // through without asking again.
            asHandler([&] { saved = page().CmdBtn0_Click(false); });
            EXPECT_TRUE(saved);
            EXPECT_EQ(customers::readUserFile(customer()).user.Memo, "typed here");
        } else {
            EXPECT_EQ(page().TxtIn[customers::CustomerPage::UserMemoBox].Text(), "");
            EXPECT_EQ(state().CurUser.SiteName, "saved by the other program");
            // After No the page shows what is on disk, so nothing counts as unsaved any more.
            EXPECT_FALSE(program().shell.EditFlags[shell::PageCustomers]);
        }
    }
}

// The question names each change by what the user sees, once; Yes
// keeps what was typed here and takes the other program's version of
// every field left untouched, the untouched memo box included.
TEST_F(SharedFolderSaveTest, YesMergesEveryChangedFileFieldByField)
{
    using customers::CustomerPage;
    mainWindow();
    // The other program changes two files, the customer's and the history's, while the page
    // changes only the site box. One question has to cover both files.
    openThenChangeElsewhere([](CustomerState& other) {
        other.CurUser.Tel1 = "03-1111-2222";
        other.WorkHistoryList[0].Memo = "roof checked elsewhere";
    });
    // As the checks show, box 3 holds SiteName and box 6 holds Tel1.
    constexpr int SiteBox = 3, TelBox = 6;
    page().TxtIn[SiteBox].setText("typed here");
    program().shell.EditFlags[shell::PageCustomers] = true;
    dialogs().clear();
    dialogs().answer(platform::dialogs::Answer::Yes, text(texts::ChangedByOtherProgram));
    asHandler([&] { page().CmdBtn0_Click(false); });
    ASSERT_EQ(asked().size(), 1);
    EXPECT_TRUE(asked()[0].contains(text(texts::ChangedCustomerDetails)));
    EXPECT_TRUE(asked()[0].contains(text(texts::ChangedHistory).arg("roof")));
    EXPECT_TRUE(asked()[0].contains(QDir::toNativeSeparators(customer() + "/1_roof/MeasData.csv")));
    EXPECT_EQ(page().TxtIn[SiteBox].Text(), "typed here");
    EXPECT_EQ(page().TxtIn[TelBox].Text(), "03-1111-2222");
    EXPECT_EQ(page().TxtIn[CustomerPage::HistoryMemoBox].Text(), "roof checked elsewhere");
    // The merged work is not on disk yet, so the page must still count as edited.
    EXPECT_TRUE(program().shell.EditFlags[shell::PageCustomers]);

    bool saved = false;
    asHandler([&] { saved = page().CmdBtn0_Click(false); });
    EXPECT_TRUE(saved);
    // Read again from the files, to show that the merge was stored and not just put on the page.
    const CustomerState onDisk = readAs();
    EXPECT_EQ(onDisk.CurUser.Tel1, "03-1111-2222");
    EXPECT_EQ(onDisk.CurUser.SiteName, "typed here");
    EXPECT_EQ(onDisk.WorkHistoryList[0].Memo, "roof checked elsewhere");
}

// Both chose a picture for one history: Yes puts this choice in
// beside the other's; No leaves no stray copy of it.
TEST_F(SharedFolderSaveTest, APictureChosenWhileTheOtherProgramChoseOneIsMergedOrLeavesNoCopy)
{
    using platform::dialogs::Answer;
    mainWindow();
    for (const auto answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
        const QString pictures = customer() + "/1_roof/Pictures";
        openThenChangeElsewhere([&](CustomerState& other) {
            // The picture file is put in place before the other program's save lists it, so its
            // name is already taken when the page makes a copy.
            ASSERT_TRUE(QFile::copy(picture("wall.jpg"), pictures + "/wall.jpg"));
            other.WorkHistoryList[0].Picture[0] = pictures + "/wall.jpg";
        });
        // Slot 2 is chosen here and slot 0 by the other program, so the two choices do not compete
        // for one line.
        page().OpPicSel[2].setValue(true);
        dialogs().clear();
        // Queued in the order they are asked for: first the file, then the question. "wall.png"
        // would be stored as "wall.jpg", which the other program has taken, so it becomes
        // "wall_2.jpg".
        dialogs().answerFile(picture("wall.png")).answer(answer, text(texts::ChangedByOtherProgram));
        asHandler([&] { page().CmdPicReg_Click(catalogue::PictureButton::Customer); });
        EXPECT_TRUE(asked().join('|').contains(QDir::toNativeSeparators(customer() + "/1_roof/PictureData.csv")));

        if (answer == Answer::Yes) {
            // Both choices are on disk before the save button is clicked. The click that follows
            // must not change these lines or add another copy.
            EXPECT_EQ(pictureLines(), (QStringList{"wall.jpg", "", "wall_2.jpg", ""}));
            EXPECT_TRUE(page().OpPicSel[2].Value());
            program().shell.EditFlags[shell::PageCustomers] = true;
            asHandler([&] { EXPECT_TRUE(page().CmdBtn0_Click(false)); });
            EXPECT_EQ(pictureLines(), (QStringList{"wall.jpg", "", "wall_2.jpg", ""}));
        } else {
            EXPECT_EQ(pictureLines(), (QStringList{"wall.jpg", "", "", ""}));
            EXPECT_EQ(QDir(pictures).entryList(QDir::Files), QStringList{"wall.jpg"});
        }
    }
}

// A program that checks nothing (the Windows program) writes while
// a save runs: taking the save back leaves what it wrote, and the
// folder the save made that now holds it.
TEST_F(SharedFolderSaveTest, ATakenBackSaveLeavesWhatAnUncheckedProgramWrote)
{
    storeAlpha();
    CustomerState a = readAs();
    EditMemoAndHistory(a);
    // A history in a free slot makes the save create the folder "3_shed".
    a.WorkHistoryList[2].Title = "shed";
    const QString history = customer() + "/1_roof/MeasData.csv";
    const QString user = customer() + "/UserData.csv";
    const QString intoNewFolder = customer() + "/3_shed/theirs.csv";
    bool overwritten = false;
    QString refused;
    // The hook plays the unchecked program between the steps of the save, on the same thread, so
    // no turns are needed.
    EXPECT_FALSE(save(
        a,
        [&] {
            // Writes its file as soon as the save has made the new folder, and once only.
            if (QFileInfo(customer() + "/3_shed").isDir() && !QFileInfo::exists(intoNewFolder))
                writeFile(intoNewFolder, "theirs\r\n");
            // Waits until A's memo is in the history file, which shows that the save has already
            // written it. The flag keeps this to a single time, since a second write would hide
            // what the taking back did.
            if (overwritten || !readFile(history).contains("roof checked by A"))
                return;
            writeFile(history, "theirs\r\n");
            writeFile(user, "theirs too\r\n");
            overwritten = true;
        },
        &refused));
    // The history file was written before it was changed, so the save notices at UserData.csv,
    // which it had yet to write.
    EXPECT_EQ(refused, user);
    // Taking back must not put the stored bytes over a file that no longer holds what the save
    // wrote.
    EXPECT_EQ(readFile(history), "theirs\r\n");
    EXPECT_EQ(readFile(user), "theirs too\r\n");
    // The save removes its own files from the new folder but keeps the folder, since removing it
    // would delete the other program's file.
    EXPECT_EQ(QDir(customer() + "/3_shed").entryList(QDir::Files), QStringList{"theirs.csv"});
}
