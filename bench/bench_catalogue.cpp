// Rereading the module catalogue against `cat` of every
// model file.
#include "bench_report.h"
#include "catalogue/core/catalogue_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace {

// Writes a module catalogue of small text files, then times catalogue::readModuleCatalog on it
// against reading the raw bytes of the same files. The number of models read must match the number
// written, and the baseline must have read something, before the result is reported.
const int Makers = bench::sized(256, 32);
constexpr int ModelsPerMaker = 20;

QByteArray modelFile(int maker, int model)
{
    // Gives 28 lines: two fixed ones, 18 numbers, the -0.45, four empty ones, the photo name and a
    // two-line memo. Maker and model shift the numbers, so maker 2, model 4 starts them at 1 + 1 +
    // 2 = 4.
    QByteArray bytes = "VER.8\r\n1\r\n";
    for (int k = 2; k <= 19; ++k)
        bytes += QByteArray::number(maker * 0.5 + model * 0.25 + k) + "\r\n";
    bytes += "-0.45\r\n\r\n\r\n\r\n\r\nphoto.jpg\r\nA memo of a few words\r\nand a second line\r\n";
    return bytes;
}

void generate(const QString& root)
{
    for (int mk = 0; mk < Makers; ++mk) {
        const QString folder = root + QString("/MODULE_DATA/Maker %1").arg(mk);
        QDir().mkpath(folder);
        for (int md = 0; md < ModelsPerMaker; ++md) {
            QFile file(folder + QString("/Model-%1.dat").arg(md));
            if (!file.open(QIODevice::WriteOnly) || file.write(modelFile(mk, md)) < 0)
                std::exit(1);
        }
    }
}

std::size_t catAll(const std::filesystem::path& root)
{
    std::size_t total = 0;
    char buffer[65536];
    // Every entry directly under root must be a folder, since directory_iterator throws on
    // anything else.
    for (const auto& maker : std::filesystem::directory_iterator(root))
        for (const auto& file : std::filesystem::directory_iterator(maker.path())) {
            const int fd = ::open(file.path().c_str(), O_RDONLY);
            if (fd < 0)
                std::exit(1);
            for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
                total += static_cast<std::size_t>(n);
            ::close(fd);
        }
    return total;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    generate(dir.path());
    const std::filesystem::path modules = (dir.path() + "/MODULE_DATA").toStdString();

    std::size_t models = 0;
    const double program = bench::bestSeconds([&] {
        const auto read = catalogue::readModuleCatalog(dir.path());
        // Reset on each run, because bestSeconds may repeat the lambda and the check below expects
        // the count of one read.
        models = 0;
        for (const auto& maker : read.table.makers())
            models += maker.Model.size();
    });
    std::size_t bytes = 0;
    const double baseline = bench::bestSeconds([&] { bytes = catAll(modules); });
    // 256 makers with 20 models each must give 5120.
    if (models != std::size_t(Makers * ModelsPerMaker) || bytes == 0)
        return 1;
    bench::report("catalogue_read", program, baseline, 5.0);
    return 0;
}
