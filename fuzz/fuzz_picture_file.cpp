// The looks before the system's readers (PNG chunk
// past the end, huge JPEG frame, cut JPEG) and the
// small decode; a file taken passed the looks.
#include "fuzz_support.h"

#include "platform/ui/picture_file_check.h"

#include <QImageReader>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::makeApplication();
    static QTemporaryDir sandbox;
    const QString path = sandbox.path() + QStringLiteral("/chosen.jpg");
    fuzz::writeBytes(path, fuzz::inputBytes(data, size));
    if (!platform::ui::isReadablePicture(path))
        return 0;
    if (platform::ui::overwhelmsPictureReaders(path) || platform::ui::hasCutJpegData(path))
        __builtin_trap(); // taken although the look refused it
    return 0;
}
