// A customer save beside a program that checks nothing and writes
// files in place, as the Windows program does on a shared folder.
#include "customer_test_support.h"

#include "customers/core/customer_formats.h"
#include "platform/files/shared_write.h"
#include "text/core/text_numbers.h"

#include <QDirIterator>
#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace {

using customers::CustomerState;
using customers::Refusal;

class UncheckedWriterSaveTest : public CustomerTree {
protected:
    // Alpha, with histories "roof" and "wall", each holding
    // measurement files nothing here writes.
    void storeAlpha()
    {
        QDir(place.users()).removeRecursively();
        CustomerState stored;
        stored.CurUser.ManageNo = "1";
        stored.CurUser.Name = "Alpha";
        stored.WorkHistoryList[0].Title = "roof";
        stored.WorkHistoryList[1].Title = "wall";
        ASSERT_FALSE(customers::UserDataSave(stored, place, {}, "1_Alpha"));
        for (const char* measurement : {"1_roof/m1.csv", "1_roof/m2.csv", "2_wall/m3.csv"})
            ASSERT_TRUE(writeInPlace(customer("1_Alpha") + '/' + QString(measurement), "measured\r\n"));
    }
    CustomerState readAlpha()
    {
        CustomerState state;
        customers::UserDataRead(state, place, "1_Alpha");
        return state;
    }

    // As an unchecked program writes: truncated in place, made
    // if missing, never a folder.
    static bool writeInPlace(const QString& path, const QByteArray& bytes)
    {
        const int descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (descriptor < 0)
            return false;
        const bool written = ::write(descriptor, bytes.constData(), bytes.size()) == bytes.size();
        ::close(descriptor);
        return written;
    }

    // Relative path -> bytes, below the customers folder.
    std::map<QString, QByteArray> disk() const
    {
        std::map<QString, QByteArray> files;
        for (QDirIterator it(place.users(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            QFile file(path);
            files[path.mid(place.users().size() + 1)] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        return files;
    }
    QStringList pathsHolding(const QByteArray& bytes) const
    {
        QStringList paths;
        for (const auto& [path, held] : disk())
            if (held == bytes)
                paths << path;
        return paths;
    }
    static QString told(const std::optional<Refusal>& refusal)
    {
        return refusal ? (QStringList{refusal->subject} + refusal->leftAsFound).join(u'|') : QString();
    }
};

// Each stop of the save, and each gap between a file's flushed
// bytes and its replace: the other program writes one file there.
TEST_F(UncheckedWriterSaveTest, AWriteAtAnyMomentOfASaveIsKeptOrToldAndNoFolderIsLost)
{
    const auto edit = [](CustomerState& state) {
        state.CurUser.Tel1 = "03-1111";
        state.WorkHistoryList[1].Title = "wall east";
        state.WorkHistoryList[2].Title = "shed";
        state.ContractorList[0].CompanyName[0] = "Sora";
    };
    storeAlpha();
    int moments = 0;
    {
        CustomerState counted = readAlpha();
        edit(counted);
        const customers::SaveSeams counting{.afterEachStep = [&] { ++moments; },
                                            .beforeEachReplace = [&](const QString&) { ++moments; }};
        ASSERT_FALSE(customers::UserDataSave(counted, place, "1_Alpha", "1_Gamma", counting));
    }
    ASSERT_GE(moments, 12);

    const QString theirFiles[] = {"UserData.csv", "MakerData.csv", "1_roof/MeasData.csv", "2_wall/MeasData.csv",
                                  "1_roof/" + customers::formats::ContractorFile, "3_shed/MeasData.csv"};
    for (const QString& theirs : theirFiles)
        for (int moment = 0; moment < moments; ++moment) {
            SCOPED_TRACE(testing::Message() << theirs.toStdString() << " written at moment " << moment);
            storeAlpha();
            CustomerState saving = readAlpha();
            edit(saving);
            const QByteArray theirBytes = "theirs\r\n";
            bool wrote = false;
            int now = 0;
            const auto atMoment = [&] {
                if (now++ == moment)
                    wrote = writeInPlace(customer("1_Alpha") + '/' + theirs, theirBytes);
            };
            const customers::SaveSeams seams{.afterEachStep = atMoment,
                                             .beforeEachReplace = [&](const QString&) { atMoment(); }};
            std::optional<Refusal> refusal;
            try {
                refusal = customers::UserDataSave(saving, place, "1_Alpha", "1_Gamma", seams);
            } catch (const platform::RuntimeError& fault) {
                ADD_FAILURE() << fault.what();
            }
            if (refusal) {
                EXPECT_EQ(refusal->text, texts::ChangedByOtherProgram);
            }

            const QStringList holding = pathsHolding(theirBytes);
            if (wrote) {
                EXPECT_TRUE(!holding.isEmpty() || told(refusal).contains(QFileInfo(theirs).fileName()));
            }
            const QStringList measured = pathsHolding("measured\r\n");
            ASSERT_EQ(measured.size(), 3);
            const QString customerNow = measured[0].section('/', 0, 0);
            for (const QString& path : measured)
                EXPECT_EQ(path.section('/', 0, 0), customerNow);
            EXPECT_EQ(QDir(place.users()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{customerNow});
        }
}

// What another program made or changed while a save ran is never
// removed, emptied or moved by that save's take-back; what it
// leaves is named.
TEST_F(UncheckedWriterSaveTest, ATakeBackLeavesAndNamesWhatIsNoLongerItsOwn)
{
    const QString shed = "3_shed/MeasData.csv";
    // The other program's files, below the customer folder, and
    // what each must go on holding.
    struct Other {
        QString customer;
        std::map<QString, QByteArray> wrote;
        void inPlace(const QString& path, const QByteArray& bytes)
        {
            ASSERT_TRUE(writeInPlace(customer + '/' + path, bytes));
            wrote[path] = bytes;
        }
        // As a checked program writes: a new file put in place,
        // here with the bytes already there.
        void putInPlace(const QString& path)
        {
            QFile old(customer + '/' + path);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            const QByteArray bytes = old.readAll();
            ASSERT_TRUE(writeInPlace(customer + "/new.tmp", bytes));
            ASSERT_EQ(::rename(QFile::encodeName(customer + "/new.tmp").constData(),
                               QFile::encodeName(customer + '/' + path).constData()),
                      0);
            wrote[path] = bytes;
        }
    };
    struct Case {
        const char* name;
        QString before; // the file about to be replaced when the other writes
        std::function<void(Other&)> writes;
        QStringList left; // below the customer folder
    };
    const Case cases[] = {
        {"the same bytes, put in place by the other, in a history this save made", "UserData.csv",
         [&](Other& other) {
             other.putInPlace(shed);
             other.inPlace("UserData.csv", "theirs\r\n");
         },
         {shed, "3_shed"}},
        {"written in place into a file this save made", "UserData.csv",
         [&](Other& other) {
             other.inPlace(shed, "theirs\r\n");
             other.inPlace("UserData.csv", "theirs\r\n");
         },
         {shed, "3_shed"}},
        {"a file of theirs in a history this save renamed", "UserData.csv",
         [&](Other& other) {
             other.inPlace("2_wall east/m9.csv", "theirs\r\n");
             other.inPlace("UserData.csv", "theirs\r\n");
         },
         {"2_wall east"}},
        {"a file made where this save places a new one", shed, [&](Other& other) { other.inPlace(shed, "theirs\r\n"); },
         {"3_shed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeAlpha();
        CustomerState saving = readAlpha();
        saving.WorkHistoryList[1].Title = "wall east";
        saving.WorkHistoryList[2].Title = "shed";
        saving.CurUser.Memo = "mine";
        Other other{customer("1_Alpha"), {}};
        const customers::SaveSeams seams{.beforeEachReplace = [&](const QString& path) {
            if (path == other.customer + '/' + c.before)
                c.writes(other);
        }};
        const auto refusal = customers::UserDataSave(saving, place, "1_Alpha", "1_Alpha", seams);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->text, texts::ChangedByOtherProgram);
        EXPECT_EQ(refusal->subject, other.customer + '/' + c.before);
        QStringList left;
        for (const QString& path : c.left)
            left << other.customer + '/' + path;
        EXPECT_EQ(refusal->leftAsFound, left);
        const auto files = disk();
        for (const auto& [path, bytes] : other.wrote)
            EXPECT_EQ(files.at("1_Alpha/" + path), bytes) << path.toStdString();
        for (const auto& [path, bytes] : files)
            EXPECT_FALSE(bytes.contains("mine")) << path.toStdString();
        EXPECT_EQ(pathsHolding("measured\r\n").size(), 3);
    }
}

} // namespace
