#include "platform/dialogs/qt_dialogs.h"
#include "platform/runtime.h"
#include "program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::dialogs::QtDialogs dialogs;
    platform::Runtime runtime(platform::sys::SystemInfo::detect(), dialogs);
    runtime.ending.setOnEnd([] { QCoreApplication::exit(0); });
    Program program(runtime);
    return 0;
}
