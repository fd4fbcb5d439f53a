// Code page 932 decoding of arbitrary bytes: never crashes, and text read from valid bytes is
// written back in a form that reads as the same text.
#include "platform/files/cp932.h"
#include "platform/files/text_file.h"

#include <cstddef>
#include <cstdint>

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
    // Some characters have two byte forms, so the bytes may differ; the text must not.
    bool readBack = false;
    if (!fits || platform::files::decodeCp932(written, &readBack) != text || !readBack)
        __builtin_trap();
    return 0;
}
