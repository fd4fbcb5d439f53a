// Any bytes parse; stored models read back alike.
#include "catalogue/core/model_file_format.h"
#include "platform/files/text_file.h"

#include <cstdint>
#include <cstdlib>

using namespace catalogue;

namespace {

// Feeds the same bytes to both catalogue parsers, writes each result out as lines, joins and
// splits them as a file would be, and parses again. A result that differs from the model's
// `storedForm` aborts, which the fuzzer records as a crash.
QStringList reread(const QStringList& written)
{
    return platform::files::splitLines(QString(written.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const ModuleModel module = parseModuleFile(bytes);
    if (parseModuleLines(reread(moduleFileLines(module))) != storedForm(module))
        std::abort();

    const PowConModel powCon = parsePowConFile(bytes);
    if (parsePowConLines(reread(powConFileLines(powCon))) != storedForm(powCon))
        std::abort();
    return 0;
}
