// Any bytes decode; valid text round-trips.
#include "platform/files/cp932.h"
#include "platform/files/text_file.h"

#include <cstddef>
#include <cstdint>

// Decodes the input as code page 932, splits the text into lines and encodes it back. Split and
// encoding run even for malformed bytes, but the text has to survive the trip only when the
// decoder called the input valid.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    bool valid = false;
    const QString text = platform::files::decodeCp932(bytes, &valid);
    platform::files::splitLines(text);

    bool fits = false;
    const QByteArray written = platform::files::encodeCp932(text, &fits);
    if (!valid)
        return 0;
    // Some have two byte forms: compare the text.
    bool readBack = false;
    if (!fits || platform::files::decodeCp932(written, &readBack) != text || !readBack)
        __builtin_trap();
    return 0;
}
