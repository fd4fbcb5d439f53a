// Measurement-file reading on arbitrary bytes, and writing back what was read.
#include "instrument/measurement_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    text::TextTable texts;
    texts.reset();
    for (auto variant : {instrument::MeasVariant::Received, instrument::MeasVariant::History}) {
        instrument::MeasFileContent content = instrument::parseMeasFile(bytes, variant);
        if (content.layout == instrument::MeasLayout::None)
            continue;
        // What any file gives must be writable and read back in the same layout.
        const QByteArray written = instrument::measFileBytes(content.record, {variant}, texts);
        if (instrument::parseMeasFile(written, variant).layout != instrument::MeasLayout::Ver)
            __builtin_trap();
    }
    return 0;
}
