// Listing a full received folder (1,199 files) against
// `cat` of the same files.
#include "bench_program.h"
#include "bench_report.h"
#include "instrument/core/meas_file_name.h"
#include "instrument/core/measurement_file.h"
#include "instrument/core/record_transfer.h"
#include "received/ui/received_page.h"
#include "shell/ui/main_window.h"

#include <QDir>
#include <QProcess>

namespace {

// Writes a folder of measurement files with the program's own writer, then times the received page
// listing them and a `cat` process reading them. The files must be in place before the page is
// asked to list, and the result is checked before the ratio is reported.
const int Files = bench::sized(instrument::MaxReceivedFiles, 100);

} // namespace

int main(int argc, char** argv)
{
    bench::BenchProgram bench(argc, argv);
    Program& program = bench.program;
    // Set first, because the folder for the files is derived from it.
    program.shell.SaveFolder = bench.dir.path() + "/data";
    const QString folder = instrument::forwardDataFolder(program.shell.SaveFolder);
    QDir().mkpath(folder);
    QStringList paths;
    for (int file = 0; file < Files; ++file) {
        instrument::MeasRecord record = bench::plainMeasurement(file);
        const QString path = folder + instrument::RowFileName(record);
        if (!instrument::HistoryFileWrite(path, record, {}, program.lang.LangText))
            return 1;
        paths << path;
    }

    received::ReceivedPage& page = program.windows.FrmMain->receivedPage();
    program.windows.FrmMain->Show();
    const double listing = bench::bestSeconds([&] { page.ForwardDataView(); });
    // The grid has one row more than there are files: 1,199 files give 1,200 rows.
    if (program.received.ForwardCount != Files || page.MfgForwardList.Rows() != Files + 1
        || !bench.dialogs.unexpected().isEmpty())
        return 1;

    const double cat = bench::bestSeconds([&] {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QStringLiteral("cat"), paths);
        // -1 waits without a time limit, so the round ends only when `cat` has.
        process.waitForFinished(-1);
    });

    bench::report("received_list", listing, cat, 10.0);
    return 0;
}
