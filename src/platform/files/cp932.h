#pragma once
// Code page 932 at the file boundary: inside the program text is Unicode.
#include <QByteArray>
#include <QString>

namespace platform::files {

// Plain ASCII: the same text in code page 932 and UTF-8.
bool isAscii(QByteArrayView bytes);
// Invalid or incomplete byte sequences become U+FFFD and clear *ok.
QString decodeCp932(QByteArrayView bytes, bool* ok = nullptr);
// Characters code page 932 cannot hold become "?" and clear *ok; so does a text that would not
// read back as itself (the converter writes "£" as "￡", "¥" as "\").
QByteArray encodeCp932(QStringView text, bool* ok = nullptr);
// Whether a file keeps the text exactly: it encodes without loss and decodes to itself.
bool fitsCp932(QStringView text);
// The character a file holds for `c`: code page 932 stores nine characters as others ("〜" as
// "～", "−" as "－", "¥" as "￥"), as Windows writes them; every other character is itself.
QChar cp932Twin(QChar c);

} // namespace platform::files
