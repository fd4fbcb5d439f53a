// A desktop places a remapped window by its own rule
// unless it states its position, so these roads run on a
// virtual X screen under a stand-in desktop, in a child.
#include "catalogue/ui/array_window.h"
#include "customers/catalogue_link.h"
#include "fake_desktop.h"
#include "report/ui/frm_report.h"
#include "shell/startup.h"
#include "shell/ui/folder_window.h"
#include "shell/ui/main_window.h"
#include "services/settings_store.h"
#include "support/program_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <functional>

using platform::ui::CloseReason;

namespace {

// Set only in the child's environment. It tells the two halves apart: the roads skip without it,
// and the test that starts the child skips with it.
constexpr char OnDesktop[] = "KVT_TEST_ON_VIRTUAL_DESKTOP";

// "x,y widthxheight", for readable messages.
std::string placement(const QRect& rect)
{
    // QRect(200, 120, 800, 600) gives "200,120 800x600".
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

// One way of leaving the main window and coming back. The name becomes part of the test's name, so
// it has to be unique and may hold only letters, digits and underscores.
struct Road {
    const char* name;
    std::function<void(Program&, shell::FrmMain&)> travel; // from the main window there and back
};

// GoogleTest finds this by argument lookup and prints the name in place of the object's raw bytes.
void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

// Hides the main window itself before showing the report; the other roads leave that to the code
// they call.
void openReport(Program& program, shell::FrmMain& main)
{
    main.Hide();
    program.windows.FrmReport->Show();
}

// Three windows, each left once by its own button and once by its close box. The parent test
// expects exactly six passes, so a road added here means changing the count there.
const Road roads[] = {
    {"ArrayWindowCancelled",
     [](Program& program, shell::FrmMain& main) {
         main.catalogueLink().showArrayWindow();
         program.windows.FrmArraySet->CmdBtn_Click(catalogue::FrmArraySet::Cancel);
     }},
    {"ArrayWindowClosedByItsCloseBox",
     [](Program& program, shell::FrmMain& main) {
         main.catalogueLink().showArrayWindow();
         program.windows.FrmArraySet->requestClose(CloseReason::CloseBox);
     }},
    {"ReportClosedByItsBackButton",
     [](Program& program, shell::FrmMain& main) {
         openReport(program, main);
         program.windows.FrmReport->CmdBack_Click();
     }},
    {"ReportClosedByItsCloseBox",
     [](Program& program, shell::FrmMain& main) {
         openReport(program, main);
         program.windows.FrmReport->requestClose(CloseReason::CloseBox);
     }},
    {"DataFolderWindowCancelled",
     [](Program& program, shell::FrmMain& main) {
         main.MnuSaveFolderSel_Click();
         program.windows.FrmFolderList->cmdCancel_Click();
     }},
    {"DataFolderWindowClosedByItsCloseBox",
     [](Program& program, shell::FrmMain& main) {
         main.MnuSaveFolderSel_Click();
         program.windows.FrmFolderList->requestClose(CloseReason::CloseBox);
     }},
};

class MainWindowRoad : public ProgramFixture, public testing::WithParamInterface<Road> {
protected:
    // A stored folder that exists makes the start lead to the main window; a stored but missing
    // one would open the folder window first. Both settings have to be in place before start()
    // runs.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        if (!qEnvironmentVariableIsSet(OnDesktop))
            GTEST_SKIP() << "runs on the virtual screen of MainWindowReturn.AfterEveryWindowInItsPlace";
        QDir().mkpath(dataRoot());
        ASSERT_TRUE(program().settings.RegStrSet(services::SystemKeyPath, "SaveFolder", dataRoot()));
        ASSERT_TRUE(program().settings.RegStrSet(services::SystemKeyPath, "Language", "1"));
    }
    // The program started as a user starts it.
    shell::FrmMain& start()
    {
        // Starts as false, so the expectation fails if the start never gets as far as giving a
        // result.
        bool windowOpen = false;
        asHandler([&] { windowOpen = shell::Main(program()); });
        EXPECT_TRUE(windowOpen);
        return program().windows.FrmMain.get();
    }
};

} // namespace

// Drags the main window away from the corner, travels one road and compares the whole geometry, so
// a changed size fails as well. If the window came back without stating its position, the desktop
// would put it at 0,0 and the comparison would show "0,0" against "200,120".
TEST_P(MainWindowRoad, LeavesTheMainWindowWhereTheUserPutIt)
{
    // Has to exist before the program starts, so that the first map request is already redirected
    // to it.
    desktop_test::FakeDesktop desktop;
    ASSERT_TRUE(desktop.running()) << desktop.error().toStdString();
    shell::FrmMain& main = start();
    const unsigned window = unsigned(main.widget()->winId());
    // The window is on screen only after this call, since its map request waits for the desktop's
    // answer.
    ASSERT_TRUE(desktop.settle(window));
    ASSERT_TRUE(desktop.drag(window, {200, 120}));
    const std::string before = placement(main.widget()->geometry());
    // The desktop adds no frame, so the widget's position equals the client corner given to
    // drag(). This proves the move arrived before the road is judged.
    ASSERT_EQ(main.widget()->pos(), QPoint(200, 120));

    asHandler([&] { GetParam().travel(program(), main); });
    ASSERT_TRUE(main.Visible());
    // Answers the map request made on the way back. Without it, the geometry could still be the
    // one from before the desktop placed the window.
    ASSERT_TRUE(desktop.settle(window));
    EXPECT_EQ(placement(main.widget()->geometry()), before);
    // No answer was prepared, so a road that asks something fails here.
    EXPECT_TRUE(dialogs().unexpected().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Roads, MainWindowRoad, testing::ValuesIn(roads),
                         [](const testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

// All roads run in one child process on the screen.
TEST(MainWindowReturn, AfterEveryWindowInItsPlace)
{
    if (qEnvironmentVariableIsSet(OnDesktop))
        GTEST_SKIP() << "the child process runs only the roads";
    QProcess screen;
    // Xvfb picks a display, writes it once listening.
    screen.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x900x24", "-nolisten", "tcp"});
    ASSERT_TRUE(screen.waitForStarted()) << "Xvfb, a requirement of the tests, did not start";
    QByteArray display;
    // The number may arrive in pieces, so reading goes on until the newline. Output of "99" and a
    // newline becomes the display ":99". The wait also ends when the process exits or stays silent
    // until the timeout.
    while (!display.contains('\n') && screen.waitForReadyRead())
        display += screen.readAllStandardOutput();
    ASSERT_FALSE(display.trimmed().isEmpty()) << "Xvfb gave no display";

    QProcess roads;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ':' + QString::fromLatin1(display.trimmed()));
    environment.insert(OnDesktop, "1");
    roads.setProcessEnvironment(environment);
    roads.setProcessChannelMode(QProcess::MergedChannels);
    // The same test binary runs again, limited to the roads. The platform is named because the
    // fake desktop works only with Qt's X plugin.
    roads.start(QCoreApplication::applicationFilePath(), {"-platform", "xcb", "--gtest_filter=Roads/MainWindowRoad.*"});
    // Five minutes for all roads together, in milliseconds.
    ASSERT_TRUE(roads.waitForFinished(300'000));
    const QString output = QString::fromLocal8Bit(roads.readAll());
    EXPECT_EQ(roads.exitCode(), 0) << output.toStdString();
    // The exit code alone is not enough: a run whose tests were all skipped, or whose filter
    // matched nothing, also ends with 0. Skipped tests are not in the passed count, so this line
    // shows that the roads really ran.
    EXPECT_TRUE(output.contains("[  PASSED  ] 6 tests")) << output.toStdString();
    // The screen goes last, since the child needed it until its exit.
    screen.terminate();
    screen.waitForFinished();
}
