/*
 * Counts rows by the first character of their model code, then writes the names of the models
 * found behind a heading. Each character is turned into a one-byte code that serves as the
 * counter's index, so walking the counters in order also sorts the names. How often a model occurs
 * does not show, only that it does.
 */
#include "report/core/instrument_line.h"

#include <QStringList>

namespace report {

namespace {

// Code page 932 one-byte code, else -1.
int singleByteCode(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u;
    // Half-width katakana: U+FF61 becomes 0xA1 and U+FF9F becomes 0xDF.
    if (u >= 0xFF61 && u <= 0xFF9F)
        return u - 0xFF61 + 0xA1;
    return -1;
}

QString nameOf(int code)
{
    struct Model {
        char key;
        const char* name;
    };
    static constexpr Model models[] = {{'0', "QTA-600"}, {'1', "QTA-600"}, {'2', "QTA-1000"}, {'3', "QTA-1000"},
        {'4', "QTA-600Z"}, {'5', "QTA-600Z"}, {'6', "QTB-400V"}, {'7', "QTB-500V"}, {'8', "QTA-1000Z"},
        {'9', "QTA-1000Z"}, {'A', "QTC-400"}, {'B', "QTC-400Z"}, {'C', "QTC-400S"}, {'D', "QTC-500N"},
        {'E', "QTC-500Z"}, {'F', "QTC-500W"}, {'G', "QTC-1000N"}, {'H', "QTC-1000Z"}, {'I', "QTC-2000N"},
        {'J', "QTC-2000Z"}, {'z', "PV-LUMOSCAN"}};
    // The match is exact, so 'a' is not 'A' and ends as "--", as does the catch-all index 256.
    for (const Model& model : models)
        if (model.key == code)
            return QString::fromLatin1(model.name);
    return QStringLiteral("--");
}

} // namespace

void InstrumentTally::add(const QString& modelCode)
{
    if (modelCode.isEmpty())
        return;
    const int code = singleByteCode(modelCode.at(0));
    ++counts_[code < 0 ? SingleByteCodes : code];
}

QString InstrumentTally::line(const QString& head) const
{
    QStringList names;
    for (int code = 0; code <= SingleByteCodes; ++code) {
        if (counts_[code] > 0)
            names.append(nameOf(code)); // the catch-all counter names "--"
    }
    QString line = head + names.join(u' ');
    // With nothing counted, a heading that ends in a blank loses it here.
    if (line.endsWith(u' '))
        line.chop(1);
    return line;
}

} // namespace report
