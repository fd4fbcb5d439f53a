// A file of any bytes chosen as a picture: the looks before the system's readers (a PNG chunk
// stated past the file's end, a JPEG frame stating a huge size, a JPEG cut before its end
// mark) and the small decode that decides whether it may be kept. A file taken passed the looks.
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
