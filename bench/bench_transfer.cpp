// A full instrument's transfer (1199 records of 1184):
// receiving against a bare socket, filing against plain
// writes made as durable as the program's.
#include "bench_program.h"
#include "bench_report.h"
#include "emulator_server.h"
#include "instrument.h"

#include "instrument/core/record_transfer.h"
#include "platform/files/folder_commit.h"
#include "platform/usb/emulator_socket.h"
#include "platform/usb/emulator_transport.h"
#include "program.h"
#include "received/ui/received_page_instrument.h"

#include <QDir>
#include <QFile>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

// Compares two stages of a transfer with minimal versions of the same work. An emulated instrument
// first serves its records to the program's link and to a bare socket, and both texts must equal
// what the server holds. That received text is then filed by the program, and the files it made
// are read back to serve as contents for the plain writes, so the stages can't be swapped.
const int Records = bench::sized(1199, 60);

emulator::Setup fullInstrument()
{
    emulator::Setup setup;
    emulator::readDescription(QStringLiteral("[record]\nrepeat = %1\n").arg(Records), setup);
    return setup;
}

// "#E2P_READ", then plain receives until "#END". Both
// share the emulator's sending cost, so the figure is the
// program's alone.
QByteArray bareRoundTrip(const QString& socketPath)
{
    const QByteArray path = socketPath.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An equal length is refused too, since the path needs room for its closing zero, which the
    // zeroed address supplies. The empty result then fails the comparison in `main`.
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return {};
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // A SEQPACKET socket keeps message bounds, so each receive yields one packet and "#END" can be
    // looked for at a fixed place.
    const int end = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (end < 0)
        return {};
    QByteArray text;
    // Nine bytes, without the closing zero. MSG_NOSIGNAL turns a vanished peer into an error
    // instead of a signal that ends the process.
    if (::connect(end, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        && ::send(end, "#E2P_READ", 9, MSG_NOSIGNAL) == 9) {
        // One byte more than the packet size, for the leading byte that is left out of the text.
        char buffer[platform::usb::PacketSize + 1];
        for (;;) {
            const ssize_t received = ::recv(end, buffer, sizeof buffer, 0);
            // The length is tested first, so `received - 1` is never negative in the view.
            if (received <= 0 || QByteArrayView(buffer + 1, received - 1).startsWith("#END"))
                break;
            text.append(buffer + 1, received - 1);
        }
    }
    ::close(end);
    return text;
}

// Temporary name, close, rename, then one flush of the
// folder's disk, as the program files them. False if the
// flush failed.
bool writePlainly(const QString& folder, const QStringList& names, const QList<QByteArray>& contents)
{
    QDir().mkpath(folder);
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Names are appended directly, so `folder` must end in a slash.
        const std::string path = (folder + names[i]).toStdString();
        const std::string temporary = (folder + u'.' + names[i] + QStringLiteral(".tmp")).toStdString();
        {
            // The inner block closes the stream before the rename, so the final name gets the
            // written-out file.
            std::ofstream out(temporary, std::ios::binary);
            out.write(contents[i].constData(), contents[i].size());
        }
        std::rename(temporary.c_str(), path.c_str());
    }
    return platform::files::syncFileSystem(folder) == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::BenchProgram bench(argc, argv); // its dialogs leave the completion message unanswered
    Program& program = bench.program;
    // Fills the whole table, where `BenchProgram` sets only captions 600 to 750.
    for (int n = 0; n < text::TextTable::Size; ++n)
        program.lang.LangText.set(n, QStringLiteral("Caption %1").arg(n));

    // Receiving.
    const QString socket = platform::usb::emulatorSocketPath(bench.dir.path());
    const emulator::Setup setup = fullInstrument();
    emulator::EmulatorServer server(emulator::Instrument(setup), socket);
    if (!server.start())
        return 1;
    program.instrument.useTransport(std::make_unique<platform::usb::EmulatorTransport>(socket), [](int) {});
    instrument::UsbLink& link = program.instrument.link();
    instrument::NoProgress progress;
    QByteArray received;
    const double viaLink = bench::bestSeconds([&] {
        // Opening and closing are timed because the bare round trip also connects and closes in
        // each round.
        link.open();
        received = instrument::receiveStoredRecords(link, progress).text;
        link.IV_TRACER_DEVICE_CLOSE();
    });
    QByteArray bare;
    const double viaSocket = bench::bestSeconds([&] { bare = bareRoundTrip(socket); });
    // A receive that stopped early would look fast, so both texts are checked before a ratio is
    // printed.
    if (received != server.stored() || bare != received) {
        std::fputs("received text differs\n", stderr);
        return 1;
    }
    bench::report("transfer", viaLink, viaSocket, 1.5);

    // Filing every file and its backup, each round afresh.
    int round = 0;
    const double filing = bench::bestSeconds([&] {
        // Each round has a folder of its own, from filed0 on, so no round overwrites another's
        // files.
        program.shell.SaveFolder = bench.dir.path() + QStringLiteral("/filed%1").arg(round++);
        received::fileReceivedText(program, received);
    });
    const QString forward = instrument::forwardDataFolder(bench.dir.path() + "/filed0");
    const QStringList names = QDir(forward).entryList(QDir::Files, QDir::Name);
    if (names.size() != Records) {
        std::fputs("the files were not written\n", stderr);
        return 1;
    }
    // Read before the timing, so the plain rounds pay for writing alone.
    QList<QByteArray> contents;
    for (const QString& name : names) {
        QFile file(forward + name);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        contents.append(file.readAll());
    }
    round = 0;
    bool flushed = true;
    const double plain = bench::bestSeconds([&] {
        const QString root = bench.dir.path() + QStringLiteral("/plain%1").arg(round++);
        // The call stands before `&& flushed`, so it runs even after an earlier failure and the
        // failure is still remembered.
        flushed = writePlainly(root + "/FORWARD_DATA/", names, contents) && flushed;
        flushed = writePlainly(root + "/BACKUP_DATA/20250101_000000/", names, contents) && flushed;
    });
    if (!flushed) {
        std::fputs("the plain files could not be flushed\n", stderr);
        return 1;
    }
    bench::report("transfer_files", filing, plain, 3.0);
    return 0;
}
