// The received-data list over a full received-data folder (1,199 files of 120-point curves):
// reading every file and filling the list, against `cat` reading the same files.
#include "bench_report.h"
#include "instrument/measurement_file.h"
#include "instrument/record_transfer.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/numbers/number_text.h"
#include "platform/runtime.h"
#include "program.h"
#include "received/received_page.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int Files = instrument::MaxReceivedFiles;

using instrument::MeasRecord;

MeasRecord measurement(int file)
{
    using platform::numbers::fixed;
    MeasRecord record;
    record[MeasRecord::Version] = QStringLiteral("8.6");
    record[MeasRecord::Code] = QStringLiteral("%1-01-01").arg(file, 4, 10, QLatin1Char('0'));
    record[MeasRecord::Date] = QStringLiteral("25/06/30");
    record[MeasRecord::Time] = QStringLiteral("10:%1:%2").arg(file / 60 % 60, 2, 10, QLatin1Char('0')).arg(file % 60, 2, 10, QLatin1Char('0'));
    record[MeasRecord::CellTemp] = QStringLiteral("40");
    record[MeasRecord::Irradiance] = QStringLiteral("800");
    record[MeasRecord::Pmax] = QString::number(100 + file % 50);
    record[MeasRecord::Voc] = QStringLiteral("380.0");
    record[MeasRecord::Isc] = QStringLiteral("7.200");
    record[MeasRecord::ModelCode] = QStringLiteral("0");
    for (int p = 0; p < MeasRecord::ClassicPoints; ++p) {
        record.setPoint(MeasRecord::RowVoltage, p, fixed(380.0 * p / 119, 1));
        record.setPoint(MeasRecord::RowCurrent, p, fixed(7.2 * (119 - p) / 119, 3));
    }
    return record;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    platform::sys::SystemInfo info;
    info.homeFolder = dir.path();
    info.programFolder = dir.path();
    info.configFile = dir.path() + "/settings.conf";
    platform::dialogs::ScriptedDialogs dialogs;
    platform::Runtime runtime(info, dialogs);
    Program program(runtime);
    program.lang.LangText.reset();
    for (int n = 600; n <= 750; ++n)
        program.lang.LangText.set(n, QStringLiteral("Caption %1").arg(n));
    program.shell.SaveFolder = dir.path() + "/data";
    const QString folder = instrument::forwardDataFolder(program.shell.SaveFolder);
    QDir().mkpath(folder);
    QStringList paths;
    for (int file = 0; file < Files; ++file) {
        MeasRecord record = measurement(file);
        const QString path = folder + QString(record[MeasRecord::Date]).remove(u'/') + u'_'
                             + QString(record[MeasRecord::Time]).remove(u':') + u'_' + record[MeasRecord::Code] + ".csv";
        if (!instrument::writeMeasFile(path, record, {}, program.lang.LangText))
            return 1;
        paths << path;
    }

    received::ReceivedPage& page = program.windows.FrmMain->receivedPage();
    program.windows.FrmMain->Show();
    const double listing = bench::bestSeconds([&] { page.ForwardDataView(); });
    if (program.received.ForwardCount != Files || page.MfgForwardList.Rows() != Files + 1 || !dialogs.unexpected().isEmpty())
        return 1;

    const double cat = bench::bestSeconds([&] {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QStringLiteral("cat"), paths);
        process.waitForFinished(-1);
    });

    bench::report("received_list", listing, cat, 10.0);
    return 0;
}
