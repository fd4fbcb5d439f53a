#include "platform/files/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace platform::files {

namespace {

// "CP932", never "SHIFT_JIS": the latter rejects the vendor characters and reads 0x5C as a yen sign.
struct Converter {
    Converter(const char* to, const char* from) : handle(iconv_open(to, from)) {}
    ~Converter()
    {
        if (handle != iconv_t(-1))
            iconv_close(handle);
    }
    iconv_t handle;
};

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool isAscii(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

QString decodeCp932(QByteArrayView bytes, bool* ok)
{
    if (ok)
        *ok = true;
    if (isAscii(bytes))
        return QString::fromLatin1(bytes.data(), bytes.size());

    Converter converter("UTF-8", "CP932");
    QByteArray out;
    out.reserve(bytes.size() * 3 / 2 + 4);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(converter.handle, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, outPtr - buffer);
        if (result != size_t(-1))
            break;
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: one bad byte becomes a replacement character.
        out.append("\xEF\xBF\xBD");
        ++in;
        --inLeft;
        if (ok)
            *ok = false;
    }
    return QString::fromUtf8(out);
}

QByteArray encodeCp932(QStringView text, bool* ok)
{
    if (ok)
        *ok = true;
    if (isAscii(text))
        return text.toLatin1();

    Converter converter("CP932", "UTF-8");
    QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    char* in = utf8.data();
    size_t inLeft = utf8.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(converter.handle, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, outPtr - buffer);
        if (result != size_t(-1))
            break;
        if (errno == E2BIG)
            continue;
        // A character the code page cannot hold: skip its whole UTF-8 sequence.
        out.append('?');
        if (ok)
            *ok = false;
        do {
            ++in;
            --inLeft;
        } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    }
    return out;
}

bool fitsCp932(QStringView text)
{
    bool ok = true;
    encodeCp932(text, &ok);
    return ok;
}

} // namespace platform::files
