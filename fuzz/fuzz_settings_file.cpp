// Each value read stays in range; written values
// read back.
#include "fuzz_support.h"

#include "platform/numbers/number_text.h"
#include "plot/curve_colours.h"
#include "services/file_helpers.h"
#include "services/settings_store.h"
#include "text/language_files.h"

using services::SystemKeyPath;

namespace {

const QString Language = QStringLiteral("Language");
const QString SaveFolder = QStringLiteral("SaveFolder");
const QString Logo = QStringLiteral("Logo");
const QStringList NumberValues{QStringLiteral("SortCol"), QStringLiteral("SortContition")};

std::optional<std::int32_t> languageNumber(const QString& text)
{
    return platform::numbers::tryRoundToInt32(platform::numbers::val(text));
}

void checkLanguage(const QString& stored)
{
    static const std::vector<text::LanguageEntry> list{
        {QStringLiteral("English"), QStringLiteral("1"), QStringLiteral("English.txt")},
        {QStringLiteral("Japanese"), QStringLiteral("81"), QStringLiteral("Japanese.txt")}};
    const std::optional<int> row = text::findLanguage(list, stored);
    if (row && languageNumber(list[std::size_t(*row)].numberLine) != languageNumber(stored))
        std::abort();
}

} // namespace

// "@Variant(...)" states a length that the settings
// library allocates, coping with refusal; the
// sanitizer must refuse too, not stop the run.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    static int round = 0;
    // New file each time: settings cache by name and mtime.
    const QString file = dir.path() + QStringLiteral("/settings%1.conf").arg(round++);
    const QByteArrayList parts = fuzz::inputFiles(fuzz::inputBytes(data, size), 2);
    fuzz::writeBytes(file, parts[0]);
    services::SettingsStore settings(file);

    const QString language = settings.RegStrGet(SystemKeyPath, Language);
    checkLanguage(language);
    const QString saveFolder = settings.RegStrGet(SystemKeyPath, SaveFolder);
    (void)services::FolderCheck(saveFolder);
    (void)services::FileCheck(settings.RegStrGet(SystemKeyPath, Logo));
    for (const QString& name : NumberValues)
        if (settings.RegNumGet(SystemKeyPath, name)
            != platform::numbers::parseInt32(settings.RegStrGet(SystemKeyPath, name)).value_or(0))
            std::abort();
    // Without a first P-V colour defaults are written:
    // forty writes.
    if (!settings.RegStrGet(services::PvColourKeyPath, QStringLiteral("1")).isEmpty())
        for (const auto& colours : plot::loadCurveColours(settings))
            for (const std::uint32_t colour : colours)
                if (colour > 0xFFFFFF)
                    std::abort();

    // File 2: a data root, then a logo. A file the
    // settings wrote keeps other values through a rewrite;
    // a hand-made one may not.
    if (parts.size() > 1) {
        const QString chosen = QString::fromUtf8(parts[1]);
        if (settings.RegStrSet(SystemKeyPath, SaveFolder, chosen)) {
            const QString languageWritten = settings.RegStrGet(SystemKeyPath, Language);
            if (settings.RegStrGet(SystemKeyPath, SaveFolder) != chosen
                || !settings.RegStrSet(SystemKeyPath, Logo, chosen)
                || settings.RegStrGet(SystemKeyPath, Logo) != chosen
                || settings.RegStrGet(SystemKeyPath, SaveFolder) != chosen
                || settings.RegStrGet(SystemKeyPath, Language) != languageWritten)
                std::abort();
        }
    }
    QFile::remove(file);
    return 0;
}
