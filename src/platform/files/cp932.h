#pragma once
// Code page 932 in files, Unicode inside.
#include <QByteArray>
#include <QString>

namespace platform::files {

// Then code page 932 and UTF-8 read alike.
bool isAscii(QByteArrayView bytes);
// Bad sequences become U+FFFD, clearing *ok.
QString decodeCp932(QByteArrayView bytes, bool* ok = nullptr);
// Unmappable characters become "?", clearing *ok;
// so does text that reads back changed ("£").
QByteArray encodeCp932(QStringView text, bool* ok = nullptr);
// Whether a file would keep the text exactly.
bool fitsCp932(QStringView text);
// Windows stores nine characters as others
// ("〜" as "～", "−" as "－", "¥" as "￥").
QChar cp932Twin(QChar c);

} // namespace platform::files
