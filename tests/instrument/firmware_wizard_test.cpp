/*
 * Drives a firmware update wizard through program start-up, against an emulated instrument and a
 * firmware image in the home folder. A test first calls serve(), then hands runMain() a list of
 * steps. A timer takes the steps one by one as their screens appear, while shell::Main is still
 * running. Afterwards the tests compare the screens left loaded, the dialogs logged and what the
 * emulator received. Leaving the wizard or having a bad image must still bring up the main window,
 * whereas a refused flash must end the program. The last tests fetch screens directly, without
 * running start-up, to check their texts.
 */
#include "emulator_server.h"
#include "firmware.h"
#include "instrument.h"

#include "instrument/core/usb_link.h"
#include "instrument/ui/firmware_wizard.h"
#include "instrument/ui/firmware_wizard_progress.h"
#include "instrument/ui/firmware_wizard_screens.h"
#include "platform/usb/emulator_socket.h"
#include "services/settings_store.h"
#include "shell/startup.h"
#include "shell/ui/main_window.h"
#include "support/program_fixture.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QProgressBar>
#include <QTimer>
#include <type_traits>

using namespace instrument;
using platform::ui::CloseReason;
using platform::ui::Form;
using platform::ui::WindowSlot;

namespace {

// Sound; the line after the end record is never sent.
const QByteArray Image = "S00600004844521B\r\n"
                         "S1131000000102030405060708090A0B0C0D0E0F64\r\n"
                         "S11310100102030405060708090A0B0C0D0E0F1044\r\n"
                         "S113102002030405060708090A0B0C0D0E0F101124\r\n"
                         "S1131030030405060708090A0B0C0D0E0F10111204\r\n"
                         "S9030000FC\r\n"
                         "after\r\n";

// Taken once its screen is up and `when` holds.
struct Step {
    // Gives null while the form is not loaded, which runMain() reads as "not yet".
    std::function<Form*(ProgramWindows&)> screen;
    std::function<void(ProgramWindows&)> act;
    // Called only once the screen is loaded and visible, so a condition may dereference the form
    // without a check.
    std::function<bool(ProgramWindows&)> when = [](ProgramWindows&) { return true; };
};

// type_identity_t keeps `act` out of template deduction: Screen comes from the slot alone, and a
// plain lambda or function then converts to std::function. `when` is left at its default, so a
// caller needing a condition sets it on the returned Step.
template <class Screen>
Step on(WindowSlot<Screen> ProgramWindows::*slot, std::type_identity_t<std::function<void(Screen&)>> act)
{
    return {[slot](ProgramWindows& windows) -> Form* { return (windows.*slot).loaded(); },
            [slot, act](ProgramWindows& windows) { act(*(windows.*slot).loaded()); }};
}

void startUpdate(WMenuS& screen) { screen.CmdBtn.Click(); }
// Leaves the options as they are; the first one is selected when the screen opens, so this goes on
// towards the update.
void next(WMenu1& screen) { screen.Command1.Click(); }
void update(WMenu2& screen) { screen.Command1.Click(); }

// A closing screen's OK button if it is up, else null.
template <class Screen>
platform::ui::CommandButton* closingButton(WindowSlot<Screen>& slot)
{
    Screen* screen = slot.loaded();
    return screen && screen->Visible() ? &screen->Command1 : nullptr;
}

// Serves both as a ready-made step action and as a direct call; whether the screen agreed to close
// is not passed on.
template <class Screen>
void closeBox(Screen& screen)
{
    screen.requestClose(CloseReason::CloseBox);
}

// Steps run as screens come up while start-up waits.
class WizardTest : public ProgramFixture {
protected:
    // The data folder is created and entered in the settings here, so both are in place before a
    // test runs start-up.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        QDir().mkpath(dataRoot());
        ASSERT_TRUE(program().settings.RegStrSet(services::SystemKeyPath, "SaveFolder", dataRoot()));
    }
    // The server listens on a socket in the fixture's runtime folder, so it is destroyed while the
    // fixture still stands.
    void TearDown() override
    {
        server_.reset();
        ProgramFixture::TearDown();
    }

    // Firmware older than the home folder's image.
    void serve(const QString& faults = {}, const QByteArray& image = Image)
    {
        // `faults` is appended to the description as further lines, so it may open its own
        // section, as "[faults]" does in the refused flash test.
        emulator::Setup setup;
        emulator::readDescription("[instrument]\ndate = 2020/01/01 00:00:00\n" + faults, setup);
        server_ = std::make_unique<emulator::EmulatorServer>(emulator::Instrument(std::move(setup)),
                                                             platform::usb::emulatorSocketPath(system().runtimeFolder));
        QString error;
        ASSERT_TRUE(server_->start(&error)) << error.toStdString();
        writeFile(home() + "/QTA.MOT", image);
    }
    emulator::EmulatorServer& server() { return *server_; }

    // Steps run from the event loop start-up pumps.
    bool runMain(QList<Step> steps)
    {
        // With an interval of 0 the timer fires whenever the event loop has nothing else to do, so
        // a step is taken soon after its screen shows.
        QTimer driver;
        driver.setInterval(0);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            ProgramWindows& windows = program().windows;
            if (steps.isEmpty())
                return;
            // Only the front step is looked at. A later step's screen coming up early does not let
            // it overtake, so the list order is the order of actions.
            const Form* screen = steps.front().screen(windows);
            if (!screen || !screen->Visible() || !steps.front().when(windows))
                return;
            // Removed from the list and held by value before it acts, so the step outlives its
            // list entry and the front is already the next one.
            const Step step = steps.takeFirst();
            asHandler([&] { step.act(windows); });
        });
        driver.start();
        bool windowOpen = false;
        asHandler([&] { windowOpen = shell::Main(program()); });
        // Start-up can return without having shown every expected screen; a step left over fails
        // the test here.
        EXPECT_TRUE(steps.isEmpty()) << steps.size() << " actions not taken";
        return windowOpen;
    }

    void expectStartUpWentOn()
    {
        ProgramWindows& windows = program().windows;
        EXPECT_FALSE(ended());
        EXPECT_FALSE(program().firmware.UpdateRunning);
        EXPECT_FALSE(program().instrument.link().UsbConnected());
        for (const bool loaded : {windows.WMenuS.isLoaded(), windows.WMenu1.isLoaded(), windows.WMenu2.isLoaded(),
                                  windows.WMenu3.isLoaded(), windows.WMenu4.isLoaded(), windows.WMenu5.isLoaded()})
            EXPECT_FALSE(loaded);
        // ASSERT leaves this helper before the next line dereferences a main window that is not
        // loaded.
        ASSERT_TRUE(windows.FrmMain.loaded());
        EXPECT_TRUE(windows.FrmMain->Visible());
    }

private:
    std::unique_ptr<emulator::EmulatorServer> server_;
};

struct LeaveCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    const char* name;
    QList<Step> steps;
};

class LeavingTheWizard : public WizardTest, public ::testing::WithParamInterface<LeaveCase> {};

// The whole log is compared: the date query is the one command allowed, and any further one fails
// the test.
TEST_P(LeavingTheWizard, SendsNothingAndStartUpGoesOn)
{
    serve();
    EXPECT_TRUE(runMain(GetParam().steps));
    expectStartUpWentOn();
    EXPECT_EQ(server().hostLog(), QList<QByteArray>{"#DATE"});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTheWizard,
    ::testing::Values(
        LeaveCase{"SecondOption",
                  {on(&ProgramWindows::WMenuS, startUpdate), on(&ProgramWindows::WMenu1, [](WMenu1& screen) {
                       // Moves the choice off the first option, so the same button that `next`
                       // presses now leaves the wizard.
                       screen.OptSel[1].setValue(true);
                       screen.Command1.Click();
                   })}},
        LeaveCase{"CancelTheChoice",
                  {on(&ProgramWindows::WMenuS, startUpdate),
                   on(&ProgramWindows::WMenu1, [](WMenu1& screen) { screen.Command2.Click(); })}},
        LeaveCase{"CancelTheConfirmation",
                  {on(&ProgramWindows::WMenuS, startUpdate), on(&ProgramWindows::WMenu1, next),
                   on(&ProgramWindows::WMenu2, [](WMenu2& screen) { screen.Command2.Click(); })}},
        LeaveCase{"CloseTheStart", {on(&ProgramWindows::WMenuS, closeBox<WMenuS>)}},
        LeaveCase{"CloseTheChoice", {on(&ProgramWindows::WMenuS, startUpdate), on(&ProgramWindows::WMenu1, closeBox<WMenu1>)}},
        LeaveCase{"CloseTheConfirmation",
                  {on(&ProgramWindows::WMenuS, startUpdate), on(&ProgramWindows::WMenu1, next),
                   on(&ProgramWindows::WMenu2, closeBox<WMenu2>)}}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(WizardTest, UpdateWritesTheImageAndTheProgressScreenStaysUntilItIsDone)
{
    serve();
    QList<float> bar;
    // Three states: empty if closing was never tried, otherwise the answer of requestClose.
    // Comparing with false therefore demands both that the attempt took place and that it was
    // refused.
    std::optional<bool> closedDuringTransfer;
    // The progress form is fetched right after the click, so it must be loaded by the time Click()
    // returns. The bar is watched from then on, one entry per change of value.
    const auto watchBar = [&](WMenu2& screen) {
        screen.Command1.Click();
        WMenu3& progress = *program().windows.WMenu3.loaded();
        QObject::connect(qobject_cast<QProgressBar*>(progress.ProgressBar1.widget()), &QProgressBar::valueChanged,
                         [&bar, &progress] { bar.append(progress.ProgressBar1.Value()); });
    };
    Step tryToClose = on(&ProgramWindows::WMenu3,
                                 [&](WMenu3& screen) { closedDuringTransfer = screen.requestClose(CloseReason::CloseBox); });
    // Visibility alone is not enough: the attempt to close has to fall within the transfer.
    tryToClose.when = [](ProgramWindows& windows) { return windows.WMenu3.loaded()->transferRunning(); };

    EXPECT_TRUE(runMain({on(&ProgramWindows::WMenuS, startUpdate), on(&ProgramWindows::WMenu1, next),
                         on(&ProgramWindows::WMenu2, watchBar), tryToClose,
                         on(&ProgramWindows::WMenu4, [](WMenu4& screen) { screen.Command1.Click(); }),
                         on(&ProgramWindows::WMenu5, [](WMenu5& screen) { screen.Command1.Click(); })}));
    expectStartUpWentOn();
    EXPECT_EQ(closedDuringTransfer, false);
    EXPECT_EQ(server().firmwareRecords(), emulator::expectedRecords(Image));
    EXPECT_TRUE(server().firmwareComplete());
    ASSERT_FALSE(bar.isEmpty());
    // Equal neighbours pass; a bar that moves backwards, such as 40 then 35, fails.
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
    EXPECT_EQ(bar.last(), 100);
}

TEST_F(WizardTest, RefusedFlashEndsTheProgramBeforeTheMainWindow)
{
    serve("[faults]\nrefuse_at = flash\n");
    // Queued beforehand, because the dialog comes up inside runMain().
    dialogs().answer(platform::dialogs::Answer::Ok);
    EXPECT_FALSE(runMain({on(&ProgramWindows::WMenuS, startUpdate), on(&ProgramWindows::WMenu1, next),
                          on(&ProgramWindows::WMenu2, update)}));
    EXPECT_TRUE(ended());
    EXPECT_EQ(dialogs().log().back().text, program().langText(texts::FlashRefused));
    EXPECT_FALSE(program().windows.FrmMain.isLoaded());
    EXPECT_FALSE(program().windows.WMenu4.isLoaded());
}

struct UnsoundImage {
    const char* name;
    QByteArray image;
    // Index of the expected message, looked up through langText() when the test runs.
    int text;
    QString place; // the lines after the image's path
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const UnsoundImage& c, std::ostream* out) { *out << c.name; }

class UnsoundImages : public WizardTest, public ::testing::WithParamInterface<UnsoundImage> {};

// The refusal says what to do and names the file, the
// line and the damage; nothing is sent and start-up goes on.
TEST_P(UnsoundImages, AreRefusedBeforeTheUpdateIsOffered)
{
    // The expected dialog text is built from three parts: the message, a blank line with the
    // file's path, and `c.place`.
    const UnsoundImage& c = GetParam();
    serve({}, c.image);
    dialogs().answer(platform::dialogs::Answer::Ok);
    bool offered = false;
    QTimer watcher;
    // Note and close an offer, so start-up goes on.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (WMenuS* start = program().windows.WMenuS.loaded(); start && start->Visible()) {
            offered = true;
            asHandler([&] { closeBox(*start); });
        }
    });
    // Runs beside the driver in runMain(), which has no steps here. A wrongly made offer thus ends
    // in a failed check on `offered` instead of a wait for a click.
    watcher.start(5);
    EXPECT_TRUE(runMain({}));
    EXPECT_FALSE(dialogs().pending());
    ASSERT_EQ(dialogs().log().size(), 1u);
    const platform::dialogs::LoggedDialog& shown = dialogs().log().front();
    EXPECT_EQ(shown.text, program().langText(c.text) + "\n\nFile: " + home() + "/QTA.MOT" + c.place);
    EXPECT_EQ(shown.title, "KVT-2700"); // the instrument is not at fault
    EXPECT_EQ(shown.icon, platform::dialogs::Icon::Warning);
    EXPECT_FALSE(offered);
    expectStartUpWentOn();
    EXPECT_EQ(server().hostLog(), QList<QByteArray>{"#DATE"});
}

QByteArray damaged(const QByteArray& sound, const QByteArray& made)
{
    QByteArray image = Image;
    return image.replace(sound, made);
}

INSTANTIATE_TEST_SUITE_P(
    Images, UnsoundImages,
    ::testing::Values(UnsoundImage{"Checksum", damaged("S9030000FC", "S9030000FB"), texts::ImageDamaged,
                                   "\nLine: 6\nDamage: The checksum does not match the bytes of the record."},
                      UnsoundImage{"HexDigits", damaged("090A0B", "090a0B"), texts::ImageDamaged,
                                   "\nLine: 2\nDamage: The record is not written in pairs of hexadecimal digits (0-9, A-F)."},
                      UnsoundImage{"ByteCount", damaged("S1131020", "S1141020"), texts::ImageDamaged,
                                   "\nLine: 4\nDamage: The byte count does not match the length of the record."},
                      UnsoundImage{"RecordType", damaged("S1131030", "S4131030"), texts::ImageDamaged,
                                   "\nLine: 5\nDamage: The line is not a record of a known type (S0 to S3, S5 to S9)."},
                      UnsoundImage{"NoData", "S00600004844521B\r\nS9030000FC\r\n", texts::ImageDamaged,
                                   "\nDamage: The file holds no data records (S1, S2 or S3), so there is nothing to write."},
                      // 74 characters; the instrument takes 65.
                      UnsoundImage{"RecordsTooLong", Image.left(18) + "S1230000" + QByteArray(64, '0') + "DC\r\n" + Image.mid(18),
                                   texts::RecordsTooLong, "\nLine: 2"}),
    [](const ::testing::TestParamInfo<UnsoundImage>& info) { return std::string(info.param.name); });

class WizardTextsTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Each text is then its own number, T650 to T668 and T750 to T768, so a caption shows
        // which index it was read from.
        program().lang.LangText.reset();
        for (const int base : {650, 750})
            for (int offset = 0; offset <= 18; ++offset)
                program().lang.LangText.set(base + offset, QString("T%1").arg(base + offset));
    }
};

// The flag is set before the screens are fetched, and each screen is unloaded after its checks, so
// the second pass does not meet one made for the first family. The option's index is 655 + 100 *
// family: T655, then T755.
TEST_F(WizardTextsTest, FamilyOneShowsTheTextsAHundredHigher)
{
    for (const auto& [family, title, button] : {std::tuple{0, "T650", "T652"}, std::tuple{1, "T750", "T752"}}) {
        program().firmware.FamilyFlag = std::uint8_t(family);
        WMenuS& start = program().windows.WMenuS.get();
        EXPECT_EQ(start.TxtTitle.Text(), title);
        EXPECT_EQ(start.CmdBtn.Caption(), button);
        program().windows.WMenuS.unload();
        WMenu1& choice = program().windows.WMenu1.get();
        EXPECT_TRUE(choice.OptSel[0].Value());
        EXPECT_EQ(choice.OptSel[1].Caption(), QString("T%1").arg(655 + 100 * family));
        program().windows.WMenu1.unload();
    }
}

// Needs no fixture, as the caption is made from the three numbers passed in; they are joined by
// dots without padding. fromUtf8 is used because the brackets are not ASCII.
TEST(WizardCaption, StartScreenCarriesTheVersion)
{
    EXPECT_EQ(startScreenCaption(2, 1, 15), QString::fromUtf8("Firmware update 【Ver2.1.15】"));
}

} // namespace
