// The emulator, for demos and running without hardware.
//
//   kvt2700-emulator [--socket PATH] [DESCRIPTION-FILE ...] [--set section.key=value ...]
//                    [--record "key=value;key=value" ...] [--records N]
//
// Serves until interrupted, then prints the host's writes.
#include "emulator_server.h"
#include "record_encoder.h"

#include "platform/sys/system_info.h"
#include "platform/usb/emulator_socket.h"

#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <cstdio>

namespace {

// Returns the exit status so that main can print and leave in one statement; 2 stands for bad
// arguments, 1 for a failure to read or start.
int usage()
{
    std::fputs("usage: kvt2700-emulator [--socket PATH] [FILE ...] [--set section.key=value ...]\n"
               "                        [--record \"key=value;...\" ...] [--records N]\n",
               stderr);
    return 2;
}

// What the host wrote as firmware, against the named image.
void reportFirmware(const emulator::EmulatorServer& server, const QString& imageFile)
{
    const QList<QByteArray> received = server.firmwareRecords();
    // Stays silent when no firmware arrived and no image was named to compare with.
    if (received.isEmpty() && imageFile.isEmpty())
        return;
    std::printf("firmware: %lld records%s\n", static_cast<long long>(received.size()),
                server.firmwareComplete() ? ", up to the end record" : ", no end record");
    if (imageFile.isEmpty())
        return;
    QFile file(imageFile);
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("firmware: cannot read %s\n", qPrintable(imageFile));
        return;
    }
    // Compares the whole lists, so a missing, extra or reordered record also counts as a
    // difference.
    const bool same = emulator::expectedRecords(file.readAll()) == received;
    std::printf("firmware: %s %s\n", same ? "matches" : "differs from", qPrintable(imageFile));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    QString socketPath = platform::usb::emulatorSocketPath(platform::sys::SystemInfo::detect().runtimeFolder);
    emulator::Setup setup;
    try {
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QString& argument = arguments[i];
            // An option given last has no value, so it matches none of the option branches,
            // reaches the "--" test and ends in the usage text.
            const bool hasValue = i + 1 < arguments.size();
            if (argument == "--socket" && hasValue)
                socketPath = arguments[++i];
            else if (argument == "--set" && hasValue)
                emulator::applySetting(arguments[++i], setup);
            else if (argument == "--record" && hasValue)
                setup.records.append(emulator::parseRecordDescription(arguments[++i]));
            else if (argument == "--records" && hasValue) {
                // Text that is no number converts to 0 and adds no records. With 3, the default
                // number gives 0001-01-01, 0002-01-01 and 0003-01-01.
                const int count = arguments[++i].toInt();
                for (int n = 0; n < count; ++n)
                    setup.records.append(emulator::numbered({}, n));
            } else if (argument.startsWith("--"))
                return usage();
            else {
                // Files and options work on the same setup in the order they are given.
                QFile file(argument);
                if (!file.open(QIODevice::ReadOnly)) {
                    std::fprintf(stderr, "cannot read %s\n", qPrintable(argument));
                    return 1;
                }
                emulator::readDescription(QString::fromUtf8(file.readAll()), setup);
            }
        }
    } catch (const emulator::DescriptionError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }

    // The server runs on its own thread; wait for a signal.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    // Blocked before the server starts because a new thread inherits the signal mask. Otherwise a
    // signal could reach another thread and end the process before sigwait takes it and the report
    // is printed.
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);

    // The record count and image name are copied here because the setup is moved into the
    // instrument below.
    const qsizetype records = setup.records.size();
    const QString firmwareImage = setup.firmware.image;
    emulator::EmulatorServer server(emulator::Instrument(std::move(setup)), socketPath);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("instrument with %lld records on %s\n", static_cast<long long>(records), qPrintable(socketPath));
    // Output to a pipe is buffered in blocks, so without the flush a waiting script would not see
    // this line while the emulator serves.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&ending, &signal);
    server.stop();
    // Percent-encoding turns control bytes into visible text, a line feed into %0A for example,
    // which keeps each message on one line; spaces and # , : / stay readable.
    for (const QByteArray& message : server.hostLog())
        std::printf("host: %s\n", message.toPercentEncoding(" #,:/").constData());
    reportFirmware(server, firmwareImage);
    return 0;
}
