// Transfers against the emulator and a scripted transport.
#include "emulator_server.h"
#include "instrument.h"
#include "record_builder.h"
#include "record_encoder.h"

#include "instrument/core/measurement_file.h"
#include "instrument/core/memory_clear.h"
#include "instrument/core/record_transfer.h"
#include "received/ui/received_page_instrument.h"
#include "instrument/ui/record_transfer_window.h"
#include "platform/usb/emulator_socket.h"
#include "platform/usb/fake_transport.h"
#include "services/core/program_identity.h"
#include "services/ui/progress_window.h"
#include "support/file_size_limit.h"
#include "support/planted_links.h"
#include "support/program_fixture.h"
#include "support/read_only_folders.h"

#include <QDir>
#include <QDirIterator>
#include <QWidget> // completes the controls of the progress window

using platform::dialogs::Answer;

namespace {

using namespace std::chrono_literals;

// Every time the program takes from the PC is this one. It reappears as "20260102_030405" in the
// backup folder, "260102_030405" in file names and "260102030405" in the clock command.
const QDateTime PcClock(QDate(2026, 1, 2), QTime(3, 4, 5));
const QString Backup = QStringLiteral("BACKUP_DATA/20260102_030405/");

// Keeps what the transfer reports so that a test can check it afterwards. The open flag lets
// transfer() see that the progress display was closed again.
struct RecordingProgress : instrument::TransferProgress {
    void show(double maximum, const QString& label) override
    {
        shown.append({maximum, label});
        open = true;
    }
    void step(double value) override { steps.append(value); }
    void close() override { open = false; }

    QList<std::pair<double, QString>> shown;
    QList<double> steps;
    bool open = false;
};

// Begins with a default setup, so a description has to name just what a test wants to differ.
emulator::Setup setupOf(const QString& description)
{
    emulator::Setup setup;
    emulator::readDescription(description, setup);
    return setup;
}

// Runs whole transfers through the real program. A test first chooses the other end, either
// serve() for the emulator on its socket or fake() for scripted packets, then calls transfer()
// with the messages it expects and looks at the files left in the data folder.
class TransferTest : public ProgramFixture {
protected:
    // Fixed PC clock; texts read "T676", captions "C601".
    Program& app()
    {
        Program& program = ProgramFixture::program();
        // Set up once, on first use, so that changes a test makes to the program later are not
        // overwritten by the next call.
        if (!prepared_) {
            prepared_ = true;
            program.shell.SaveFolder = dataRoot();
            program.instrument.now = [] { return PcClock; };
            text::TextTable& texts = program.lang.LangText;
            texts.reset();
            // The order matters: all entries become "T" texts first, then 600 to 649 are replaced
            // by captions, and 600, 748 and 749 by their own texts. Done the other way round, the
            // loop would wipe out the captions the golden files contain.
            for (int n = 0; n < text::TextTable::Size; ++n)
                texts.set(n, QStringLiteral("T%1").arg(n));
            for (int n = 600; n <= 649; ++n)
                texts.set(n, QStringLiteral("C%1").arg(n));
            texts.set(600, QStringLiteral("測定番号"));
            texts.set(748, QStringLiteral("C748"));
            texts.set(749, QStringLiteral("C749"));
        }
        return program;
    }

    void serve(emulator::Instrument device)
    {
        // The assignment destroys the server of an earlier case before start() is called, so the
        // new one can use the same socket path.
        server_ = std::make_unique<emulator::EmulatorServer>(std::move(device),
                                                             platform::usb::emulatorSocketPath(system().runtimeFolder));
        QString error;
        ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    }
    void serve(const QString& description) { serve(emulator::Instrument(setupOf(description))); }
    emulator::EmulatorServer& server() { return *server_; }

    platform::usb::FakeTransport& fake()
    {
        auto transport = std::make_unique<platform::usb::FakeTransport>();
        // The reference is taken before ownership moves to the program's instrument. It is good
        // until another transport replaces this one, so each case asks for a new one.
        platform::usb::FakeTransport& fake = *transport;
        app().instrument.useTransport(std::move(transport), [](int) {});
        return fake;
    }

    // `messages`: the texts' beginnings, in order.
    bool transfer(const QStringList& messages)
    {
        // Answers are queued before the transfer starts, because the dialogs appear while
        // forwardRecords is running.
        for (const QString& text : messages)
            dialogs().answer(Answer::Ok, text);
        const bool result = received::forwardRecords(app(), progress_);
        const QStringList shown = dialogs().texts();
        EXPECT_EQ(shown.size(), messages.size()) << shown.join(" | ").toStdString();
        // Runs to the shorter of the two lists, so a missing or extra message is reported by the
        // count above without indexing past an end.
        for (qsizetype i = 0; i < std::min(shown.size(), messages.size()); ++i)
            EXPECT_TRUE(shown[i].startsWith(messages[i])) << shown[i].toStdString();
        // Holds for success and failure alike: no way out of the transfer may leave the link or
        // the progress display open.
        EXPECT_FALSE(app().instrument.link().UsbConnected());
        EXPECT_FALSE(progress_.open);
        return result;
    }

    // Paths relative to the data folder.
    QStringList dataFiles() const
    {
        QStringList files;
        // Hidden and system entries are included so that a leftover partial file whose name starts
        // with a dot is seen. The iterator promises no order, hence the sort.
        QDirIterator it(dataRoot(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(dataRoot()).relativeFilePath(it.next());
        files.sort();
        return files;
    }
    QStringList received() const
    {
        // Hidden files are not listed here, unlike in dataFiles(). A folder that does not exist
        // gives an empty list.
        return QDir(dataRoot() + "/FORWARD_DATA").entryList(QDir::Files, QDir::Name);
    }
    QByteArray receivedFile(const QString& name) const { return readFile(dataRoot() + "/FORWARD_DATA/" + name); }

    void TearDown() override
    {
        // The server goes first, while the runtime folder that holds its socket still belongs to a
        // live fixture.
        server_.reset();
        ProgramFixture::TearDown();
    }

    RecordingProgress progress_;

private:
    bool prepared_ = false;
    std::unique_ptr<emulator::EmulatorServer> server_;
};

TEST_F(TransferTest, NoRecordsIsASuccessThatTouchesNoFolder)
{
    // No record is described, so the instrument has nothing stored. T781 tells the user so and the
    // result is still true.
    serve("[transfer]\nbusy_first = 2\n");
    EXPECT_TRUE(transfer({"T781"}));
    EXPECT_FALSE(QDir(dataRoot()).exists());
    EXPECT_EQ(server().hostLog(), QList<QByteArray>{"#E2P_READ"});
}

TEST_F(TransferTest, RecordsOfEachVersionBecomeTheGoldenFilesAndTheirBackups)
{
    const QString golden = QStringLiteral(KVT_FIXTURES_DIR) + "/instrument/transfer/";
    // Packets of 60 characters do not divide a record of 1184, since 19 of them make 1140, so
    // records continue across packets. Busy, empty and padded packets and a tail after the end
    // mark are mixed in and must leave no trace in the files.
    emulator::Instrument device(setupOf("[transfer]\npacket_size = 60\nbusy_first = 2\nbusy_every = 3\n"
                                        "padding = 5\nempty_every = 4\nend_tail = \\0tail\n"));
    device.setStored(readFile(golden + "stored_records.bin"));
    // Checked before the device is moved into the server. Five records of 1184 are 5920
    // characters.
    ASSERT_EQ(device.stored().size(), 5 * 1184);
    serve(std::move(device));
    // Named like a partial file, but the user's own.
    const QString usersOwn = dataRoot() + "/FORWARD_DATA/.250701_090001_0001-01-01.csv.part";
    writeFile(usersOwn, "mine");

    EXPECT_TRUE(transfer({"T676"}));
    EXPECT_EQ(readFile(usersOwn), "mine");
    const QStringList expected = QDir(golden).entryList({"*.csv"}, QDir::Files, QDir::Name);
    ASSERT_EQ(expected.size(), 5);
    EXPECT_EQ(received(), expected);
    for (const QString& name : expected) {
        const QByteArray file = readFile(golden + name);
        EXPECT_EQ(receivedFile(name), file) << name.toStdString();
        EXPECT_EQ(readFile(dataRoot() + '/' + Backup + name), file) << name.toStdString();
    }
    // Five received files, five backups and the user's own hidden file.
    EXPECT_EQ(dataFiles().size(), 11); // nothing of the program's own is left behind
    EXPECT_EQ(app().instrument.RecordSize, 1184);
    EXPECT_EQ(server().hostLog(), QList<QByteArray>{"#E2P_READ"}); // none of these models asks for the clock
}

TEST_F(TransferTest, AMissingSensorIsToldUnderTheProgramsTitle)
{
    test_records::InstrumentRecord record;
    // A record whose sensor field is "2" is still filed, but the usual T676 gives way to the three
    // joined texts, so a single dialog is expected.
    record.tempSensor = "2";
    emulator::Instrument device(setupOf("[transfer]\n"));
    device.setStored(test_records::bytesOf({record}));
    serve(std::move(device));
    EXPECT_TRUE(transfer({"T787\n\nT788\n\nT789"}));
    ASSERT_EQ(dialogs().log().size(), 1u);
    EXPECT_EQ(dialogs().log()[0].title, services::ProgramTitle);
}

TEST_F(TransferTest, ProgressCyclesOncePerDataPacket)
{
    // 37 packets: 3 empty, busy ones, zeros to skip.
    const QByteArray record = emulator::encodeRecord({});
    platform::usb::FakeTransport& instrument = fake();
    instrument.reply("#BUSY");
    // 37 packets of 32 record characters make the 1184 of one long record. Each has three zero
    // bytes in the middle, which must not count as text. The extra replies come at 0, 13 and 26,
    // so there are three empty packets.
    for (int i = 0; i < 37; ++i) {
        instrument.reply(record.mid(i * 32, 16) + QByteArray(3, '\0') + record.mid(i * 32 + 16, 16));
        if (i % 13 == 0)
            instrument.reply("").reply("#FREE").reply("#READY");
    }
    instrument.reply("#END");
    EXPECT_TRUE(transfer({"T676"}));
    ASSERT_EQ(progress_.shown.size(), 1);
    EXPECT_EQ(progress_.shown[0], (std::pair<double, QString>{18.5, "T171"}));
    // 37 data packets and 3 empty ones. #BUSY, #FREE, #READY and #END do not move the bar.
    ASSERT_EQ(progress_.steps.size(), 40);
    // The bar counts from 1 to 18 and goes on at 0, a cycle of 19 values below the maximum of
    // 18.5. The fortieth step is therefore 40 - 2 x 19 = 2.
    EXPECT_EQ(progress_.steps.mid(16, 4), (QList<double>{17, 18, 0, 1}));
    EXPECT_EQ(progress_.steps.last(), 2);
    EXPECT_EQ(received().size(), 1);
}

TEST_F(TransferTest, ProgressWindowShowsTheTransferUntilTheUserClosesIt)
{
    auto& slot = app().windows.FrmLoading;
    // get() loads the window, and the caption and bar value set here stand for an earlier use.
    // show() has to replace both.
    slot.get().LblMess.setCaption("left from earlier");
    slot->pBar.setValue(7);
    instrument::ProgressWindowTransfer progress(app());
    progress.show(18.5, "T171");
    ASSERT_NE(slot.loaded(), nullptr);
    EXPECT_TRUE(slot->Visible());
    EXPECT_EQ(slot->LblMess.Caption(), "T171");
    EXPECT_FLOAT_EQ(slot->pBar.Max(), 18.5f);
    EXPECT_FLOAT_EQ(slot->pBar.Value(), 0);
    progress.step(3);
    EXPECT_FLOAT_EQ(slot->pBar.Value(), 3);
    slot.unload(); // the user closes it
    // A step after the user has closed the window must not bring it back. The check uses loaded(),
    // which gives null when there is no window.
    progress.step(4);
    EXPECT_EQ(slot.loaded(), nullptr);

    serve("[record]\n");
    dialogs().answer(Answer::Ok, "T676");
    // The same progress object is used again after the window was closed. The transfer has to
    // complete and leave no window behind.
    EXPECT_TRUE(received::forwardRecords(app(), progress));
    EXPECT_EQ(slot.loaded(), nullptr);
    EXPECT_EQ(received().size(), 1);
}

TEST_F(TransferTest, ShortRecordsAreWrittenInTheOldLineLayoutSmoothed)
{
    serve("[record]\nlength = 1120\ncode = 0012-03-45\nvoltages = " + QString("100,").repeated(120) + "\n"
          "[record]\nlength = 1120\ncode = 0012-03-46\n");
    // Both records are short and have valid dates, so the 2240 characters are taken as two of
    // 1120.
    EXPECT_TRUE(transfer({"T676"}));
    EXPECT_EQ(app().instrument.RecordSize, 1120);
    ASSERT_EQ(received(), (QStringList{"250630_101112_0012-03-45.csv", "250630_101112_0012-03-46.csv"}));
    const QByteArray bytes = receivedFile(received()[0]);
    EXPECT_EQ(bytes.count("\r\n"), 280);
    const instrument::MeasFileContent content = instrument::parseMeasFile(bytes, instrument::MeasVariant::Received);
    EXPECT_EQ(content.layout, instrument::MeasLayout::LineC);
    const auto volts = [&](int k) { return content.record.point(instrument::MeasRecord::RowVoltage, k); };
    // The values fit a mean of each point and the two after it, with 0 past the end: point 117
    // gives 300 / 3 = 100, point 118 gives 200 / 3, rounded to 67, and point 119 gives 100 / 3,
    // rounded to 33.
    EXPECT_EQ((QStringList{volts(0), volts(117), volts(118), volts(119)}), (QStringList{"100", "100", "67", "33"}));
}

TEST_F(TransferTest, ABadDateInTheSecondShortRecordReadsTheTextAsLongRecords)
{
    // 2 x 1120 holds one 1184 record; the rest is told.
    serve("[record]\nlength = 1120\n[record]\nlength = 1120\ndate = 25.06.30\n");
    // With the second date unreadable, the 2240 characters are no longer taken as short records.
    // One long record uses 1184 and the other 1056 are reported with T569 before the success
    // message.
    EXPECT_TRUE(transfer({"T569", "T676"}));
    EXPECT_EQ(app().instrument.RecordSize, 1184);
    ASSERT_EQ(received().size(), 1);
    EXPECT_TRUE(receivedFile(received()[0]).startsWith("VER,"));
}

TEST_F(TransferTest, ReceivedTextThatCannotBeFiledWritesNothing)
{
    struct Case {
        int packets; // of 50 characters each
        QString message;
    };
    // 1000 fits no record size; over 1199 long records never
    // fit the received folder, so reading stops there.
    for (const Case& c : {Case{20, "T569"}, Case{1199 * 1184 / 50 + 1, "T705"}}) {
        SCOPED_TRACE(c.packets);
        platform::usb::FakeTransport& instrument = fake();
        for (int i = 0; i < c.packets; ++i)
            instrument.reply(QByteArray(50, '0'));
        instrument.reply("#END");
        EXPECT_FALSE(transfer({c.message}));
        // The log has to be emptied between cases, because transfer() compares all texts shown so
        // far with its own list.
        dialogs().clear();
        EXPECT_TRUE(dataFiles().isEmpty());
    }
}

TEST_F(TransferTest, AFileThatCannotBeWrittenStopsTheTransfer)
{
    writeFile(dataRoot() + "/FORWARD_DATA", "a file where the folder belongs");
    // Model H would have the clock set after a good transfer, so the log below shows that a failed
    // write ends the work before that step.
    serve("[record]\nmodel = H\n");
    EXPECT_FALSE(transfer({"ERROR No:75 Path/File access error: " + dataRoot() + "/FORWARD_DATA/"}));
    EXPECT_EQ(dialogs().log().front().title, "QtaForwordData");
    EXPECT_EQ(dataFiles(), QStringList{"FORWARD_DATA"});
    EXPECT_EQ(server().hostLog(), QList<QByteArray>{"#E2P_READ"}); // the clock is not set
}

// Nothing half written stays.
TEST_F(TransferTest, AFileTheDiskRefusesIsNamedWithItsCause)
{
    // Each case names the file itself in the message, with an error number for its cause. The
    // limit of 100 bytes is too small for a record file, so that write fails part of the way
    // through.
    const QString forward = dataRoot() + "/FORWARD_DATA/";
    const QString file = forward + "250630_101112_0012-03-45.csv";
    const struct {
        const char* what;
        QStringList readOnly;
        rlim_t sizeLimit;
        QString shown;
    } cases[] = {
        {"read-only received folder", {forward}, RLIM_INFINITY, "ERROR No:70 Permission denied: " + file},
        {"full disk", {}, 100, "ERROR No:61 Disk full: " + file},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dataRoot()).removeRecursively();
        // The folder has to exist before it can be made read-only.
        QDir().mkpath(forward);
        serve("[record]\ncode = 0012-03-45\nmodel = 0\n");
        {
            // Both guards end with this block, after the transfer and before the folder is
            // examined and removed for the next case. They start after serve(), so the server is
            // set up without them.
            const ReadOnlyFolders readOnly(c.readOnly);
            const FileSizeLimit limit(c.sizeLimit);
            EXPECT_FALSE(transfer({c.shown}));
        }
        dialogs().clear();
        // dataFiles() also lists hidden files, so neither a partial file nor a backup may remain.
        EXPECT_EQ(dataFiles(), QStringList{});
    }
}

// In the received folder or its backup.
TEST_F(TransferTest, ALinkUnderAReceivedFileNameIsNeverWrittenThrough)
{
    const QString name = "250630_101112_0012-03-45.csv";
    // A link in the backup folder has to stop the transfer just like one in the received folder,
    // so each kind of link is tried in both.
    for (const QString& folder : {QStringLiteral("FORWARD_DATA/"), Backup}) {
        for (const Planted planted : EveryPlanted) {
            SCOPED_TRACE(folder.toStdString() + plantedName(planted));
            QDir(dataRoot()).removeRecursively();
            const QString file = dataRoot() + '/' + folder + name;
            // Planted before the transfer and kept until the end of the case, as expectUntouched()
            // needs it afterwards. The error must name the link's own path.
            const PlantedLink link(file, planted);
            serve("[record]\ncode = 0012-03-45\nmodel = 0\n");
            EXPECT_FALSE(transfer({"ERROR No:75 Path/File access error: " + file}));
            dialogs().clear();
            link.expectUntouched();
        }
    }
}

TEST_F(TransferTest, ReceivedFolderNeverHoldsMoreThan1199Files)
{
    struct Case {
        int present;
        int records;
        bool written;
    };
    // 1190 files and 10 records would make 1200 and are refused; 1190 and 9 make exactly 1199 and
    // fit.
    for (const Case c : {Case{1190, 10, false}, Case{1190, 9, true}, Case{0, 900, true}}) {
        SCOPED_TRACE(c.records);
        QDir(dataRoot()).removeRecursively();
        for (int i = 0; i < c.present; ++i)
            writeFile(QStringLiteral("%1/FORWARD_DATA/old%2.txt").arg(dataRoot()).arg(i), "x");
        serve(QStringLiteral("[record]\nrepeat = %1\n").arg(c.records));
        EXPECT_EQ(transfer({c.written ? "T676" : "T705"}), c.written);
        dialogs().clear();
        // The refusal is all or nothing: the folder keeps its 1190 files, with no part of the ten
        // records added and none in the backup.
        EXPECT_EQ(received().size(), c.present + (c.written ? c.records : 0));
        EXPECT_EQ(QDir(dataRoot() + '/' + Backup).entryList(QDir::Files).size(), c.written ? c.records : 0);
    }
}

TEST_F(TransferTest, ModelsNameTheirFilesAndAskForTheClock)
{
    struct Case {
        QStringList records; // code and model of each
        QStringList names;
        QStringList warnings;
        bool clockSet;
    };
    // Models C, A and F are named by the PC clock with the middle group of the number blanked, so
    // 0001-01-05 and 0001-02-05 both become 0001----05. The others keep the record's own date and
    // number. H and J have the clock set, and one such record among several is enough. A
    // lower-case c does not count as C.
    const QList<Case> cases{
        {{"0012-03-45 C"}, {"260102_030405_0012----45.csv"}, {}, false},
        // Same number and PC second: the next gets +1 s.
        {{"0001-01-05 A", "0001-02-05 F"}, {"260102_030405_0001----05.csv", "260102_030406_0001----05.csv"}, {}, false},
        {{"0012-03-45 H", "0012-03-46 0"}, {"250630_101112_0012-03-45.csv", "250630_101112_0012-03-46.csv"}, {}, true},
        {{"0012-03-45 J"}, {"250630_101112_0012-03-45.csv"}, {}, true},
        {{"0012-03-45 0"}, {"250630_101112_0012-03-45.csv"}, {}, false},
        {{"0012-03-45 c"}, {"250630_101112_0012-03-45.csv"}, {}, false},
        // Repeated, clock kept: the next error name.
        {{"0012-03-45 1", "0012-03-45 1"}, {"250630_101112_0012-03-45.csv", "250630_101112_ERR0-01-01.csv"}, {"T783"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records.join(' ').toStdString());
        QDir(dataRoot()).removeRecursively();
        // The instrument's clock starts at 2020-01-01 00:00, so a change is easy to see. The busy
        // packet before the acknowledgement must be passed over.
        QString description = "[instrument]\nclock = 200101000000\nbefore_ack = #BUSY|\n";
        for (const QString& record : c.records)
            description += "[record]\ncode = " + record.section(' ', 0, 0) + "\nmodel = " + record.section(' ', 1) + '\n';
        serve(description);
        EXPECT_TRUE(transfer(c.warnings + QStringList{"T676"}));
        dialogs().clear();
        EXPECT_EQ(received(), c.names);
        // Setting the clock takes two messages, the command and then the PC time as year, month,
        // day, hour, minute and second with two digits each.
        const QList<QByteArray> expectedLog = c.clockSet ? QList<QByteArray>{"#E2P_READ", "#RTC_SET", "260102030405"}
                                                         : QList<QByteArray>{"#E2P_READ"};
        EXPECT_EQ(server().hostLog(), expectedLog);
        EXPECT_EQ(server().clock(), c.clockSet ? PcClock : QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    }
}

TEST_F(TransferTest, FaultyRecordsAreKeptUnderSafeNamesAndReportedOnce)
{
    struct Case {
        QString records; // description of the stored records
        QStringList names;
        QStringList messages;
    };
    // A faulty number gives an ERR0 name that counts up from 01-01, and a faulty date is replaced
    // by the PC clock while a good number is kept. Each kind of fault has one warning per
    // transfer, T783 or T782, however many records have it. The names stand in sorted order, not
    // in the order of the records.
    const QList<Case> cases{
        {"[record]\ncode = 12345-6-78\n[record]\ncode = 1-2-3\n[record]\ncode = 0001-01-01\n",
         {"250630_101112_0001-01-01.csv", "250630_101112_ERR0-01-01.csv", "250630_101112_ERR0-01-02.csv"},
         {"T783", "T676"}},
        // Half-width kana, separators, control bytes.
        {"[record]\ncode = 12\\xB1-03-45\n[record]\ncode = 0012-/3-45\n[record]\ncode = 0012-\\\\3-45\n"
         "[record]\ncode = 0012-\\x013-45\n",
         {"250630_101112_ERR0-01-01.csv", "250630_101112_ERR0-01-02.csv", "250630_101112_ERR0-01-03.csv",
          "250630_101112_ERR0-01-04.csv"},
         {"T783", "T676"}},
        {"[record]\ndate = 25-06-30\ncode = 0001-01-01\n[record]\ndate = 25/\\x01./30\ncode = 0001-01-02\n",
         {"260102_030405_0001-01-01.csv", "260102_030405_0001-01-02.csv"},
         {"T782", "T676"}},
        // Dots hide the file; a ":" leaves five digits.
        {"[record]\ndate = ../../..\ncode = 0001-01-01\n[record]\ndate = 25/0:/30\ncode = 0001-01-02\n",
         {"260102_030405_0001-01-01.csv", "260102_030405_0001-01-02.csv"},
         {"T782", "T676"}},
        {"[record]\ntemp_state = 2\ncell_temp = -----\n", {"250630_101112_0001-01-01.csv"}, {"T787\n\nT788\n\nT789"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records.toStdString());
        QDir(dataRoot()).removeRecursively();
        serve(c.records);
        EXPECT_TRUE(transfer(c.messages));
        dialogs().clear();
        EXPECT_EQ(received(), c.names);
        QStringList expected;
        // Each record must appear twice, as a received file and as a backup under the same name.
        for (const QString& name : c.names)
            expected << "FORWARD_DATA/" + name << Backup + name;
        expected.sort();
        EXPECT_EQ(dataFiles(), expected); // nothing anywhere else
    }
}

TEST_F(TransferTest, SilentOrVanishedInstrumentWritesNothing)
{
    // One instrument says nothing at all, the other disappears during the transfer. Records that
    // had already arrived must not be written either, since the text is incomplete.
    for (const QString& fault : {QString("silent = 1"), QString("disconnect_after = 5")}) {
        SCOPED_TRACE(fault.toStdString());
        serve("[faults]\n" + fault + "\n[record]\nrepeat = 3\n");
        // Keeps the wait for an answer that will not come short.
        app().instrument.link().setReadTimeout(200ms);
        EXPECT_FALSE(transfer({"T568\nT967"}));
        dialogs().clear();
        // The link did open, so this flag must stay false; it is set when no instrument is found,
        // as the next test shows.
        EXPECT_FALSE(app().instrument.ForwardOpenFailed);
        EXPECT_TRUE(dataFiles().isEmpty());
    }
}

TEST_F(TransferTest, LinkFaultsEndTheTransferWithTheLinkClosed)
{
    const QByteArray record = emulator::encodeRecord({{"model", "H"}});
    struct Case {
        const char* name;
        std::function<void(platform::usb::FakeTransport&)> script;
        QStringList messages;
        bool filesWritten;
        bool openFailed;
    };
    // Model H makes the transfer go on to the clock after the files are written. A missing
    // acknowledgement therefore fails the transfer but leaves the files in place. Without an
    // instrument no message is shown and just the flag tells the caller.
    const QList<Case> cases{
        {"no instrument", [](auto& t) { t.present = false; }, {}, false, true},
        {"request not sent", [](auto& t) { t.writesFail = true; }, {"T567"}, false, false},
        {"busy for ever",
         [](auto& t) {
             // Alternates busy and empty packets for three times the limit, so both kinds have to
             // count as idle and the program must give up long before the script ends.
             for (int i = 0; i < 3 * instrument::MaxIdlePackets; ++i)
                 t.reply(i % 2 ? "#BUSY" : "");
         },
         {"T568\nT967"}, false, false},
        {"no acknowledgement",
         [&](auto& t) {
             t.reply(record).reply("#END");
             for (int i = 0; i < 3 * instrument::MaxIdlePackets; ++i)
                 t.reply("#BUSY");
         },
         {"T568\nT967"}, true, false},
        {"acknowledged after other packets",
         [&](auto& t) { t.reply(record).reply("#END").reply("").reply("#NAK").reply("#ACK"); }, {"T676"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dataRoot()).removeRecursively();
        // The flag stays set after the case without an instrument, so it is cleared for each one.
        app().instrument.ForwardOpenFailed = false;
        platform::usb::FakeTransport& instrument = fake();
        c.script(instrument);
        EXPECT_EQ(transfer(c.messages), c.messages == QStringList{"T676"});
        dialogs().clear();
        EXPECT_EQ(app().instrument.ForwardOpenFailed, c.openFailed);
        // One record gives a received file and its backup.
        EXPECT_EQ(dataFiles().size(), c.filesWritten ? 2 : 0);
        EXPECT_FALSE(instrument.deviceOpen());
        // Two reads may go to the record and #END, the rest to idle packets. The bound lies below
        // the three times the limit that the scripts offer.
        EXPECT_LE(instrument.reads, 2 * instrument::MaxIdlePackets + 2); // given up, not read to the end
    }
}

// The question warns while records are unsaved; T677
// only when, asked again, the instrument holds nothing
// (else T951).
TEST_F(TransferTest, ClearingTheMemoryIsConfirmedByTheInstrument)
{
    struct Case {
        const char* name;
        QString instrument;
        std::function<void()> before; // what the user did first
        Answer answer;
        QStringList messages; // the question first
        QList<QByteArray> sent; // to the instrument by the clear
        bool confirmed;
        bool emptied;
    };
    const auto read = [this] { EXPECT_TRUE(transfer({"T676"})); };
    // A good transfer is followed by one that gets no answer. The failure must cancel the "saved"
    // state from the first, so the clear asks with T952 again. The fault is set on the running
    // server so that its records stay stored.
    const auto failedRead = [this] {
        app().instrument.link().setReadTimeout(200ms);
        EXPECT_TRUE(transfer({"T676"}));
        dialogs().clear();
        server().setFaults(setupOf("[faults]\nsilent = 1\n").faults);
        EXPECT_FALSE(transfer({"T568\nT967"}));
    };
    // The clear sends the delete command and then asks for records again, to learn whether any are
    // left.
    const QList<QByteArray> confirmed{"#DELETE", "#E2P_READ"};
    // T548 is the question once records are read and saved, T952 otherwise. The outcome rests on
    // the instrument's answer: the silent one is emptied but not confirmed, because nothing came
    // back to prove it.
    const QList<Case> cases{
        {"not read since the start", "", [] {}, Answer::Yes, {"T952", "T677"}, confirmed, true, true},
        {"declined", "", [] {}, Answer::No, {"T952"}, {}, false, false},
        {"read and saved", "", read, Answer::Yes, {"T548", "T677"}, confirmed, true, true},
        // It takes the command but says nothing.
        {"silent after a failed read", "", failedRead, Answer::Yes, {"T952", "T951"}, confirmed, false, true},
        {"records kept", "[faults]\nkeep_on_delete = 1\n", read, Answer::Yes, {"T548", "T951"}, confirmed, false, false},
        {"the delete answered", "[instrument]\ndelete_reply = #END|#ACK\n", read, Answer::Yes, {"T548", "T677"},
         confirmed, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dataRoot()).removeRecursively();
        app().instrument.storedRecordsSaved = false; // as at the start of the program
        dialogs().clear();
        serve(c.instrument + "[record]\nmodel = 0\nrepeat = 4\n");
        c.before();
        dialogs().clear();
        // The preparing transfers have filled the log already, so just the messages after this
        // point belong to the clear.
        const qsizetype logged = server().hostLog().size();
        dialogs().answer(c.answer, c.messages[0]);
        for (const QString& message : c.messages.mid(1))
            dialogs().answer(Answer::Ok, message);
        const instrument::ClearOutcome outcome = received::clearInstrumentMemory(app());
        EXPECT_EQ(dialogs().texts(), c.messages);
        EXPECT_EQ(outcome == instrument::ClearOutcome::Cleared, c.confirmed);
        EXPECT_FALSE(app().instrument.link().UsbConnected());
        // The server may still be taking in the last message when the clear returns, so the log is
        // compared after waiting for it. A declined clear sends nothing and needs no wait.
        ASSERT_TRUE(server().waitForHostMessages(logged + c.sent.size(), 5s));
        EXPECT_EQ(server().hostLog().mid(logged), c.sent);
        EXPECT_EQ(server().stored().isEmpty(), c.emptied);

        // Nothing of the clear is left on the link.
        server().setFaults({});
        dialogs().clear();
        // The files of an earlier transfer are removed, or the same records would meet their own
        // names and raise the repeat warning.
        QDir(dataRoot()).removeRecursively();
        // A new transfer has to work at once. A late answer to the delete, such as #END or #ACK,
        // would otherwise be taken for part of this one.
        EXPECT_TRUE(transfer({c.emptied ? "T781" : "T676"}));
        EXPECT_EQ(received().size(), c.emptied ? 0 : 4);
    }
}

TEST_F(TransferTest, ClearingAnAbsentOrDeafInstrumentSaysWhy)
{
    const struct {
        const char* name;
        bool present;
        QStringList messages;
    } cases[]{{"absent", false, {"T564"}}, {"command not sent", true, {"T952", "T567"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::usb::FakeTransport& instrument = fake();
        instrument.present = c.present;
        // Writes fail in both cases, but an absent instrument is reported before the question is
        // asked, so T952 does not appear there.
        instrument.writesFail = true;
        dialogs().clear();
        // For the absent instrument the first dialog is a plain message and not a question, hence
        // Ok.
        dialogs().answer(c.present ? Answer::Yes : Answer::Ok, c.messages[0]);
        for (const QString& message : c.messages.mid(1))
            dialogs().answer(Answer::Ok, message);
        EXPECT_NE(received::clearInstrumentMemory(app()), instrument::ClearOutcome::Cleared);
        EXPECT_EQ(dialogs().texts(), c.messages);
        EXPECT_FALSE(instrument.deviceOpen());
        // A failed clear must close the device as often as it opened it; for the absent one that
        // can be zero times.
        EXPECT_EQ(instrument.deviceCloses, instrument.deviceOpens);
    }
}

} // namespace
