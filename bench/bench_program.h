/*
 * Builds a whole program that runs without a screen or a user, and brings it to the states the
 * benchmarks start from. `BenchProgram` owns the application, the temporary folder and the
 * program; the free functions make measurement records, open the data view page, choose a history
 * and send prints to a folder. Where a control's click handler would do more than wanted, it is
 * taken off for the change and put back afterwards.
 */
#pragma once
// What the benchmarks share.
#include "instrument/core/meas_record.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/numbers/number_text.h"
#include "platform/print/pdf_folder_target.h"
#include "platform/print/printer.h"
#include "platform/runtime.h"
#include "history/ui/data_view_page.h"
#include "program.h"
#include "shell/ui/main_window.h"
#include "text/core/text_table.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace bench {

// Measurement-file captions 600 to 750 as "Caption N".
inline text::TextTable measCaptions()
{
    text::TextTable texts;
    texts.reset();
    for (int n = 600; n <= 750; ++n)
        texts.set(n, QStringLiteral("Caption %1").arg(n));
    return texts;
}

// Home, program, runtime and settings in a temp folder;
// dialogs scripted, none expected. Without the folder a
// benchmark fails at once.
class BenchProgram {
public:
    BenchProgram(int& argc, char** argv)
        : app(offscreen(argc), argv), runtime(infoFor(dir), dialogs), program(runtime)
    {
        program.lang.LangText = measCaptions();
    }

    // The order of these members matters: they are built from top to bottom, so `dir` and
    // `dialogs` exist when `runtime` is made from them. They are destroyed in reverse, the program
    // before its runtime and the application last.
    QApplication app;
    QTemporaryDir dir;
    platform::dialogs::ScriptedDialogs dialogs;
    platform::Runtime runtime;
    Program program;

private:
    // Set before the application starts, which reads it.
    static int& offscreen(int& argc)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Handed on by reference, since QApplication keeps using the caller's `argc` for as long
        // as it lives.
        return argc;
    }

    static platform::sys::SystemInfo infoFor(const QTemporaryDir& dir)
    {
        if (!dir.isValid()) {
            std::fprintf(stderr, "no temporary folder: %s\n", qPrintable(dir.errorString()));
            std::exit(1);
        }
        const QString folder = dir.path();
        platform::sys::SystemInfo info;
        info.homeFolder = folder;
        info.programFolder = folder;
        info.runtimeFolder = folder;
        info.configFile = folder + QStringLiteral("/settings.conf");
        return info;
    }
};

// String 1, 800 W/m2, 40 C, a straight 120-point curve,
// a second after the one before.
inline instrument::MeasRecord plainMeasurement(int file)
{
    using instrument::MeasRecord;
    using platform::numbers::fixed;
    MeasRecord record;
    record[MeasRecord::Version] = QStringLiteral("8.6");
    // The last two digits repeat after 100 files; the time below still tells the records apart.
    record[MeasRecord::Code] = QStringLiteral("0001-01-%1").arg(file % 100, 2, 10, QLatin1Char('0'));
    record[MeasRecord::Date] = QStringLiteral("25/06/30");
    // File 123 gives 10:02:03, and file 1198 gives 10:19:58.
    record[MeasRecord::Time] = QStringLiteral("%1:%2:%3")
                                   .arg(10 + file / 3600, 2, 10, QLatin1Char('0'))
                                   .arg(file / 60 % 60, 2, 10, QLatin1Char('0'))
                                   .arg(file % 60, 2, 10, QLatin1Char('0'));
    record[MeasRecord::TempSensor] = QStringLiteral("1");
    record[MeasRecord::CellTemp] = QStringLiteral("40");
    record[MeasRecord::IrrSensor] = QStringLiteral("1");
    record[MeasRecord::Irradiance] = QStringLiteral("800");
    record[MeasRecord::Pmax] = QString::number(100 + file % 50);
    record[MeasRecord::Voc] = QStringLiteral("380.0");
    record[MeasRecord::Isc] = QStringLiteral("7.200");
    record[MeasRecord::Vpm] = QStringLiteral("300.0");
    record[MeasRecord::Ipm] = QStringLiteral("6.500");
    record[MeasRecord::ModelCode] = QStringLiteral("0");
    for (int p = 0; p < MeasRecord::ClassicPoints; ++p) {
        // 119 is the index of the last of 120 points, so the line runs from 0 V and 7.2 A at point
        // 0 to 380 V and 0 A at point 119, matching Voc and Isc above.
        record.setPoint(MeasRecord::RowVoltage, p, fixed(380.0 * p / 119, 1));
        record.setPoint(MeasRecord::RowCurrent, p, fixed(7.2 * (119 - p) / 119, 3));
    }
    return record;
}

// Without the page switch, which wants an open customer.
inline history::DataViewPage& showDataViewPage(Program& program)
{
    shell::FrmMain& main = program.windows.FrmMain.get();
    main.Show();
    const auto pageSwitch = std::move(main.SSTab.Click);
    // A moved-from handler isn't sure to be empty, so it is cleared outright before the tab
    // changes.
    main.SSTab.Click = nullptr;
    main.SSTab.setTab(1);
    main.SSTab.Click = pageSwitch;
    QCoreApplication::processEvents();
    return main.dataViewPage();
}

// Without the combo's own load of the history's folder.
inline void chooseListedHistory(history::DataViewPage& page, int index)
{
    platform::ui::ComboBox& histories = page.CmbHistorySel[0];
    const auto click = std::move(histories.Click);
    histories.Click = nullptr;
    histories.Clear();
    // Runs up to `index` itself, so the entry to select exists: index 2 lists History 1 to History
    // 3.
    for (int h = 0; h <= index; ++h)
        histories.AddItem(QStringLiteral("History %1").arg(h + 1));
    histories.setListIndex(index);
    histories.Click = click;
}

// Each sheet printed as a PDF file into `folder`.
inline void printIntoFolder(Program& program, const QString& folder)
{
    // The printer takes ownership of the target, and a later call replaces it. The clock is read
    // whenever the target asks, not once here.
    program.runtime.printer->setTarget(std::make_unique<platform::print::PdfFolderTarget>(
        folder, platform::print::DefaultPdfMarginsMillimetres, [] { return QDateTime::currentDateTime(); }));
}

} // namespace bench
