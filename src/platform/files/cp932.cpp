#include "platform/files/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace platform::files {

namespace {

// Not "SHIFT_JIS": it rejects vendor characters
// and reads 0x5C as a yen sign.
struct Converter {
    Converter(const char* to, const char* from) : handle(iconv_open(to, from)) {}
    ~Converter()
    {
        if (handle != iconv_t(-1))
            iconv_close(handle);
    }
    iconv_t handle;
};

bool isAscii(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

namespace {

// Bad input becomes `replacement`, clearing *ok.
// Decoding skips a byte, encoding a character.
QByteArray convertAll(const char* to, const char* from, QByteArrayView input, QByteArrayView replacement,
                      bool skipWholeUtf8Character, bool* ok)
{
    Converter converter(to, from);
    QByteArray out;
    out.reserve(input.size() * 3 / 2 + 4);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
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
        // EILSEQ or EINVAL.
        out.append(replacement);
        if (ok)
            *ok = false;
        do {
            ++in;
            --inLeft;
        } while (skipWholeUtf8Character && inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    }
    return out;
}

} // namespace

QString decodeCp932(QByteArrayView bytes, bool* ok)
{
    if (ok)
        *ok = true;
    if (isAscii(bytes))
        return QString::fromLatin1(bytes.data(), bytes.size());
    return QString::fromUtf8(convertAll("UTF-8", "CP932", bytes, "\xEF\xBF\xBD", false, ok));
}

QByteArray encodeCp932(QStringView text, bool* ok)
{
    if (ok)
        *ok = true;
    if (isAscii(text))
        return text.toLatin1();
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes = convertAll("CP932", "UTF-8", utf8, "?", true, ok);
    // "£" gets the bytes of "￡"; reading back tells.
    if (ok && *ok && convertAll("UTF-8", "CP932", bytes, "\xEF\xBF\xBD", false, nullptr) != utf8)
        *ok = false;
    return bytes;
}

QChar cp932Twin(QChar c)
{
    switch (c.unicode()) {
    case 0x301C: return QChar(0xFF5E); // wave dash
    case 0x2212: return QChar(0xFF0D); // minus sign
    case 0x2014: return QChar(0x2015); // em dash
    case 0x2016: return QChar(0x2225); // double vertical line
    case 0x00A2: return QChar(0xFFE0); // cent sign
    case 0x00A3: return QChar(0xFFE1); // pound sign
    case 0x00AC: return QChar(0xFFE2); // not sign
    // Full-width, not the converter's "\" and "~".
    case 0x00A5: return QChar(0xFFE5); // yen sign
    case 0x203E: return QChar(0xFFE3); // overline
    default: return c;
    }
}

bool fitsCp932(QStringView text)
{
    bool ok = true;
    encodeCp932(text, &ok);
    return ok;
}

} // namespace platform::files
