// From anyone's editor: must never crash.
#include "text/language_files.h"

#include <cstddef>
#include <cstdint>

// Splits the bytes into language lines; given two or more, makes a one-entry list from the first
// two and runs both lookups on it, ignoring their results.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = text::languageLines(bytes);
    if (lines.size() >= 2) {
        const std::vector<text::LanguageEntry> list{{lines[0], lines[1], QStringLiteral("f.txt")}};
        (void)text::findLanguage(list, lines[1]);
        (void)text::firstRunLanguage(list, QStringLiteral("Japan"));
    }
    return 0;
}
