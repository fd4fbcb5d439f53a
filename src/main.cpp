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
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Without a display Qt aborts with a page of advice; one line says what is wrong.
    if (!displayNamed()) {
        std::fputs("kvt2700: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Qt titles a window or box left untitled with this name, else with the executable's file name.
    QApplication::setApplicationName(services::ProgramTitle);
    // The program ends only through its end service, never because its last window hid.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::ui::fonts::install();
    QApplication::setFont(QFont(platform::ui::fonts::Gothic, 9));
    platform::dialogs::QtDialogs dialogs;
    platform::Runtime runtime(platform::sys::SystemInfo::detect(), dialogs);
    runtime.ending.setOnEnd([] { QCoreApplication::exit(0); });
    Program program(runtime);
    bool windowOpen = false;
    platform::sys::runHandler(runtime.ending, [&] { windowOpen = shell::Main(program); });
    if (!windowOpen || runtime.ending.ended())
        return 0;
    return app.exec();
}
