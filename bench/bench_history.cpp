// Loading 800 files of 2,049 points (40 quick) with both
// corrected variants, against std::from_chars on every
// number, on all cores and on one; its memory against
// the files' size; the totals of all against 100 ms.
#include "bench_program.h"
#include "bench_report.h"
#include "customers/core/customer_model.h"
#include "history/core/combined_totals.h"
#include "history/core/history_load.h"
#include "instrument/core/measurement_file.h"
#include "platform/numbers/number_text.h"

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <malloc.h>
#include <sched.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// The file number becomes minute and second in times and names, so these stay distinct up to 3,600
// files; number 799 gives 10:13:19. main compares the loaded count with this value, so two equal
// names would fail the run.
const int Files = bench::sized(800, 40);
// The grid has Points - 1 = 2,048 equal steps, so the last point lands exactly on 598.0 V.
constexpr int Points = 2049;

using instrument::MeasRecord;

// 16 modules at about 850 W/m2: smooth from Isc to Voc.
MeasRecord measurement(int file)
{
    using platform::numbers::fixed;
    MeasRecord record;
    record[MeasRecord::Version] = QStringLiteral("99.0");
    // The middle part cycles through 01 to 10: file 13 gives 0001-04-01.
    record[MeasRecord::Code] = QStringLiteral("0001-%1-01").arg(file % 10 + 1, 2, 10, QLatin1Char('0'));
    record[MeasRecord::Date] = QStringLiteral("25/06/30");
    record[MeasRecord::Time] = QStringLiteral("10:%1:%2").arg(file / 60 % 60, 2, 10, QLatin1Char('0')).arg(file % 60, 2, 10, QLatin1Char('0'));
    record[MeasRecord::TempSensor] = QStringLiteral("1");
    record[MeasRecord::CellTemp] = QStringLiteral("45.5");
    record[MeasRecord::IrrSensor] = QStringLiteral("1");
    record[MeasRecord::Irradiance] = QStringLiteral("850");
    record[MeasRecord::Pmax] = QStringLiteral("3478.7");
    record[MeasRecord::Voc] = QStringLiteral("598.0");
    record[MeasRecord::Isc] = QStringLiteral("8.912");
    record[MeasRecord::PointTotal] = QString::number(Points);
    for (int p = 0; p < Points; ++p) {
        // A step is about 0.29 V, so with one decimal some neighbouring points share the same
        // voltage text.
        const double voltage = 598.0 * p / (Points - 1);
        // At 0 V the exponential is about 3e-7, which leaves 8.912 A; at 598 V it is 1, which
        // leaves only the offset. That offset lifts each curve by its file number, up to 0.0799 A
        // for file 799, so the files do not all hold the same numbers.
        const double current = 8.912 * (1 - std::exp((voltage - 598.0) / 40.0)) + file * 1e-4;
        record.setPoint(MeasRecord::RowVoltage, p, fixed(voltage, 1));
        record.setPoint(MeasRecord::RowCurrent, p, fixed(std::max(current, 0.0), 3));
    }
    return record;
}

// Returns the size of the measurement files alone, the baseline for the memory figure. A failed
// write ends the program, so no half-filled folder is timed.
std::uintmax_t generate(const QString& folder)
{
    const text::TextTable texts = bench::measCaptions();
    std::uintmax_t bytes = 0;
    for (int file = 0; file < Files; ++file) {
        MeasRecord record = measurement(file);
        // File 75 becomes 250630_100115_0001-06-01.csv, with the same minute, second and code as
        // its record.
        const QString name = QStringLiteral("250630_10%1%2_%3.csv")
                                 .arg(file / 60 % 60, 2, 10, QLatin1Char('0'))
                                 .arg(file % 60, 2, 10, QLatin1Char('0'))
                                 .arg(record[MeasRecord::Code]);
        if (!instrument::HistoryFileWrite(folder + u'/' + name, record, {instrument::MeasVariant::History}, texts))
            std::exit(1);
        bytes += std::filesystem::file_size((folder + u'/' + name).toStdString());
    }
    // The history's totals file lies beside the measurements. It is left out of the byte count,
    // and parseAll skips it too.
    QFile totals(folder + QStringLiteral("/MeasData.csv"));
    if (!totals.open(QIODevice::WriteOnly) || totals.write("roof\r\n25/06/30\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n") < 0)
        std::exit(1);
    return bytes;
}

customers::ArrayLayout layout()
{
    customers::ArrayLayout array;
    for (int block = 0; block < customers::BlockCount; ++block) {
        // Block b starts at row b * RowsPerBlock. Only that first row is filled; the block's other
        // rows keep their default values.
        array.Row[std::size_t(block * customers::RowsPerBlock)] = {QStringLiteral("M-250"), QStringLiteral("16"),
                                                                   QStringLiteral("1"), {}, {}, {}};
        array.StringTotalPm[std::size_t(block)] = QStringLiteral("4000");
        array.PmTempCoef[std::size_t(block)] = QStringLiteral("-0.45");
        array.Alpha[std::size_t(block)] = QStringLiteral("0.0045");
        array.Beta[std::size_t(block)] = QStringLiteral("-0.12");
        array.Rs[std::size_t(block)] = QStringLiteral("0.35");
        array.K[std::size_t(block)] = QStringLiteral("0.0012");
    }
    return array;
}

// Every number of every line, as a plain reader would.
double parseAll(const std::filesystem::path& folder)
{
    double sum = 0;
    std::string bytes;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".csv" || entry.path().filename() == "MeasData.csv")
            continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY);
        if (fd < 0)
            std::exit(1);
        // The buffer is kept from file to file, so it is rarely allocated anew. A single read must
        // then deliver the whole file, and a short one counts as failure.
        bytes.resize(std::size_t(entry.file_size()));
        if (::read(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
            std::exit(1);
        ::close(fd);
        const char* at = bytes.data();
        const char* const end = at + bytes.size();
        // Commas and both line-end characters close a part, so the gap inside "\r\n" is an empty
        // part that adds nothing.
        while (at < end) {
            const char* part = at;
            while (at < end && *at != ',' && *at != '\r' && *at != '\n')
                ++at;
            double value = 0;
            // from_chars reads the longest number at the start of a part: 25/06/30 would add 25,
            // while a part starting with a letter leaves an error and is passed over.
            if (std::from_chars(part, at, value).ec == std::errc())
                sum += value;
            ++at;
        }
    }
    return sum;
}

// One reading means little alone; main takes the difference of two, one on each side of a load.
std::size_t heapInUse() { return mallinfo2().uordblks; }

// The load's parallel parts use the calling thread's
// cores, so pinning it pins them.
void onOneCore(const std::function<void()>& work)
{
    // The full mask is kept so that it can be put back after the work.
    cpu_set_t all;
    if (sched_getaffinity(0, sizeof all, &all) != 0)
        std::exit(1);
    cpu_set_t one;
    CPU_ZERO(&one);
    // Takes the lowest core the thread may use, as core 0 may be outside its mask: with 2 to 5
    // allowed, it pins to 2.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }
    if (sched_setaffinity(0, sizeof one, &one) != 0)
        std::exit(1);
    work();
    // Without this the memory and totals steps in main would still run on one core.
    if (sched_setaffinity(0, sizeof all, &all) != 0)
        std::exit(1);
}

} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString folder = dir.path() + QStringLiteral("/1_roof");
    QDir().mkpath(folder);
    const std::uintmax_t diskBytes = generate(folder);
    const customers::ArrayLayout array = layout();

    history::MeasSet set;
    // Each run loads into the same set. The count check below holds only if a load replaces what
    // the set held instead of adding to it.
    const double load = bench::bestSeconds([&] { history::loadHistory(set, folder, array); }, 3);
    double sum = 0;
    const double baseline = bench::bestSeconds([&] { sum = parseAll(folder.toStdString()); }, 3);
    // A load that failed early would look fast, so the count, the last curve's length and the sum
    // are checked before anything is reported.
    if (set.MeasCount != Files || sum == 0 || set.measurements.back().standard.voltage.size() != Points)
        return 1;
    bench::report("history_load", load, baseline, 2.0);

    double oneCoreLoad = 0, oneCoreBaseline = 0;
    // Load and baseline run under the same pin, so their ratio compares one core with one core.
    onOneCore([&] {
        oneCoreLoad = bench::bestSeconds([&] { history::loadHistory(set, folder, array); }, 3);
        oneCoreBaseline = bench::bestSeconds([&] { sum = parseAll(folder.toStdString()); }, 3);
    });
    if (set.MeasCount != Files || sum == 0)
        return 1;
    bench::report("history_load_1core", oneCoreLoad, oneCoreBaseline, 3.0);

    // Drops the earlier loads' data before the first reading; otherwise it would be counted in
    // `before` and the growth would come out far too small.
    set = history::MeasSet();
    malloc_trim(0);
    const std::size_t before = heapInUse();
    history::loadHistory(set, folder, array);
    // Read while `set` still holds the load, so the growth is what a loaded history keeps, not its
    // peak.
    const std::size_t grown = heapInUse() - before;
    bench::report("history_memory", double(grown), double(diskBytes), 3.0);

    // Every entry is ticked and shown, so that the totals have all the measurements to combine.
    std::fill(set.MeasSel.begin(), set.MeasSel.end(), 1);
    std::fill(set.MeasShow.begin(), set.MeasShow.end(), true);
    const double totals = bench::bestSeconds([&] { history::DataViewTotalCalc(set); });
    // All curves have the same length, and the combined one must have it too.
    if (history::combinedPointCount(set) != Points)
        return 1;
    // The baseline here is a fixed 0.100 seconds instead of a timed run, so a ratio of 1.0 means
    // 100 ms.
    bench::report("history_totals_ms", totals, 0.100, 1.0);
    return 0;
}
