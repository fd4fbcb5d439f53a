/*
 * Sets up Qt, the dialogs, the runtime and the program, runs the start-up, then enters the event
 * loop if a window was opened. The objects are handed on in the order they are built, and as
 * locals they go in reverse.
 */
#include "platform/dialogs/qt_dialogs.h"
#include "platform/runtime.h"
#include "platform/ui/fonts.h"
#include "program.h"
#include "services/core/program_identity.h"
#include "shell/startup.h"

#include <QApplication>
#include <QFont>
#include <cstdio>

namespace {

bool displayNamed()
{
    // QT_QPA_PLATFORM counts too, so a platform such as "offscreen" runs without a display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Else Qt aborts with a page of advice.
    if (!displayNamed()) {
        std::fputs("kvt2700: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Untitled boxes show this, not the file name.
    QApplication::setApplicationName(services::ProgramTitle);
    // Only the end service ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::ui::fonts::install();
    QApplication::setFont(QFont(platform::ui::fonts::Gothic, 9));
    platform::dialogs::QtDialogs dialogs;
    platform::Runtime runtime(platform::sys::SystemInfo::detect(), dialogs);
    runtime.ending.setOnEnd([] { QCoreApplication::exit(0); });
    Program program(runtime);
    bool windowOpen = false;
    platform::sys::runHandler(runtime.ending, [&] { windowOpen = shell::Main(program); });
    // QCoreApplication::exit does nothing before the event loop runs, so an end during start-up
    // must be caught here, or exec would wait on.
    if (!windowOpen || runtime.ending.ended())
        return 0;
    return app.exec();
}
