/*
 * Builds Latin faces in memory that carry the line metrics of an IPA face, and registers both as
 * substitutes for two made-up family names. install() registers the names first; once a
 * QGuiApplication exists, makeLatinFace() goes through the installed styles, withLine() copies a
 * style's tables and patches the metrics, nameTable() renames it and fontFile() packs the result
 * for QFontDatabase. Both halves of install() sit behind function statics, so each runs once
 * however often it is called.
 */
#include "platform/ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace platform::ui::fonts {

namespace {

// Inconsolata is half an em wide like IPAGothic;
// Liberation digits are narrower than IPAPGothic's.
// Both: U+005C a backslash, points on the line.
struct Role {
    const char* name;
    // Installed family whose tables are copied.
    QString latinSource;
    // Family name written into the copy, distinct from the source's so that both can be installed.
    QString latin;
    QString ipa;
};

// Must stay above installedAtStart: objects in one file are initialised in order, and install()
// reads this table during that start.
const Role Roles[] = {
    {Gothic, QStringLiteral("Inconsolata"), QStringLiteral("KVT Gothic Latin"), QStringLiteral("IPAGothic")},
    {PGothic, QStringLiteral("Liberation Sans"), QStringLiteral("KVT PGothic Latin"), QStringLiteral("IPAPGothic")},
};

// --- OpenType face tables ---

quint16 u16(const QByteArray& table, int at) { return qFromBigEndian<quint16>(table.constData() + at); }
void setU16(QByteArray& table, int at, quint16 value) { qToBigEndian(value, table.data() + at); }
void setI16(QByteArray& table, int at, qint16 value) { qToBigEndian(value, table.data() + at); }

// Sum of big-endian 32-bit words, wrapping at 32 bits. The tail counts as zero-padded: 6 bytes get
// (4 - 2) % 4 = 2 more, and the outer % 4 keeps an aligned table from gaining 4.
quint32 checksum(const QByteArray& table)
{
    QByteArray padded = table;
    padded.append(QByteArray((4 - padded.size() % 4) % 4, '\0'));
    quint32 sum = 0;
    for (qsizetype at = 0; at < padded.size(); at += 4)
        sum += qFromBigEndian<quint32>(padded.constData() + at);
    return sum;
}

// Directory, then tables padded to 4 bytes.
QByteArray fontFile(std::map<QByteArray, QByteArray> tables)
{
    const quint16 count = quint16(tables.size());
    quint16 power = 1, exponent = 0;
    // Finds the largest power of two not above count, for the directory's binary search fields.
    // With 20 tables, power is 16 and exponent 4, which gives 256, 4 and 320 - 256 = 64 below.
    while (power * 2 <= count) {
        power *= 2;
        ++exponent;
    }
    QByteArray file(12 + 16 * count, '\0');
    qToBigEndian<quint32>(tables.count("CFF ") ? 0x4F54544F : 0x00010000, file.data()); // 'OTTO' or TrueType
    setU16(file, 4, count);
    setU16(file, 6, quint16(power * 16));
    setU16(file, 8, exponent);
    setU16(file, 10, quint16(count * 16 - power * 16));
    qsizetype head = -1;
    int record = 12;
    // The map yields tags in byte order, the ascending order the directory needs.
    for (auto& [tag, table] : tables) {
        if (tag == "head") {
            // Counts as zero in the table's checksum and in the file's, so the source's old value
            // has to go before either is taken. withLine() has checked that head is long enough.
            qToBigEndian<quint32>(0, table.data() + 8); // checkSumAdjustment, set below
            head = file.size();
        }
        // Taken anew for each table and last used before the append, which may move the buffer.
        // Until that append, file.size() is the offset at which the table will start.
        char* entry = file.data() + record;
        std::copy(tag.begin(), tag.end(), entry);
        qToBigEndian<quint32>(checksum(table), entry + 4);
        qToBigEndian<quint32>(quint32(file.size()), entry + 8);
        qToBigEndian<quint32>(quint32(table.size()), entry + 12);
        file.append(table);
        file.append(QByteArray((4 - table.size() % 4) % 4, '\0'));
        record += 16;
    }
    // Makes the whole file sum to 0xB1B0AFBA.
    if (head >= 0)
        qToBigEndian<quint32>(0xB1B0AFBA - checksum(file), file.data() + head + 8);
    return file;
}

// Other names (the licence) stay.
QByteArray nameTable(const QByteArray& source, const QString& family, const QString& style)
{
    struct Record {
        quint16 platform, encoding, language, id;
        QByteArray text;
    };
    std::vector<Record> records;
    // These ids and 2, the style, are dropped for every platform and language, so no reader finds
    // the source's family beside the new one.
    const auto isOwnName = [](quint16 id) { return id == 1 || id == 3 || id == 4 || id == 6 || (id >= 16 && id <= 22); };
    if (source.size() >= 6) {
        const quint16 count = u16(source, 2), strings = u16(source, 4);
        // Stops at the last record that fits when count promises more than the table holds; mid()
        // clips a text that runs past the end. An empty source leaves just the five names added
        // below.
        for (int i = 0; i < count && 6 + 12 * i + 12 <= source.size(); ++i) {
            const int at = 6 + 12 * i;
            const Record record{u16(source, at), u16(source, at + 2), u16(source, at + 4), u16(source, at + 6),
                                source.mid(strings + u16(source, at + 10), u16(source, at + 8))};
            if (!isOwnName(record.id) && record.id != 2)
                records.push_back(record);
        }
    }
    const auto windowsName = [](quint16 id, const QString& text) {
        QByteArray utf16BigEndian;
        // Goes by UTF-16 unit, high byte first; a surrogate pair passes through as its two units.
        for (QChar c : text) {
            utf16BigEndian.append(char(c.unicode() >> 8));
            utf16BigEndian.append(char(c.unicode() & 0xFF));
        }
        // Windows platform, Unicode BMP encoding, US English.
        return Record{3, 1, 0x409, id, utf16BigEndian};
    };
    // PostScript names can't hold spaces: "KVT Gothic Latin" in style "Bold" gives
    // "KVTGothicLatin-Bold".
    QString postScript = family + u'-' + style;
    postScript.remove(u' ');
    records.push_back(windowsName(1, family));
    records.push_back(windowsName(2, style));
    records.push_back(windowsName(3, postScript));
    records.push_back(windowsName(4, family + u' ' + style));
    records.push_back(windowsName(6, postScript));
    // The format wants records in this order, and the kept ones may belong on either side of the
    // new ones.
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        return std::tie(a.platform, a.encoding, a.language, a.id) < std::tie(b.platform, b.encoding, b.language, b.id);
    });
    QByteArray table(6 + 12 * int(records.size()), '\0');
    setU16(table, 2, quint16(records.size()));
    // The texts start right after the records, at 66 for five of them (6 + 12 * 5). Offsets in the
    // records count from there, not from the start of the table.
    setU16(table, 4, quint16(table.size()));
    QByteArray strings;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int at = 6 + 12 * int(i);
        const Record& r = records[i];
        setU16(table, at, r.platform);
        setU16(table, at + 2, r.encoding);
        setU16(table, at + 4, r.language);
        setU16(table, at + 6, r.id);
        setU16(table, at + 8, quint16(r.text.size()));
        setU16(table, at + 10, quint16(strings.size()));
        strings.append(r.text);
    }
    return table + strings;
}

// No signature or bitmaps: outlines at every size.
const char* const CopiedTables[] = {"BASE", "CFF ", "CFF2", "GDEF", "GPOS", "GSUB", "HVAR", "JSTF", "MATH", "MVAR",
                                    "OS/2", "STAT", "VORG", "VVAR", "avar", "cmap", "cvar", "cvt ", "fpgm", "fvar",
                                    "gasp", "glyf", "gvar", "hdmx", "head", "hhea", "hmtx", "kern", "loca", "maxp",
                                    "post", "prep", "vhea", "vmtx"};

// In ems, from every table: readers differ.
struct Line {
    double hheaAscent, hheaDescent, hheaGap;
    double typoAscent, typoDescent, typoGap;
    double winAscent, winDescent;
    // Bit 7 of fsSelection in OS/2: readers that honour it take the line from the typo values.
    bool useTypo;
};

std::optional<Line> lineOf(const QRawFont& face)
{
    const QByteArray head = face.fontTable("head"), hhea = face.fontTable("hhea"), os2 = face.fontTable("OS/2");
    // The sizes cover the furthest field read here or written in withLine(); the last one in OS/2
    // is at 76 and 2 bytes long.
    if (head.size() < 54 || hhea.size() < 36 || os2.size() < 78)
        return std::nullopt;
    // Units per em. Dividing by it lets the line move to a face with another em size.
    const double em = u16(head, 18);
    const auto i16 = [](const QByteArray& table, int at) { return double(qint16(u16(table, at))); };
    return Line{i16(hhea, 4) / em, i16(hhea, 6) / em, i16(hhea, 8) / em,   i16(os2, 68) / em,
                i16(os2, 70) / em, i16(os2, 72) / em, u16(os2, 74) / em,   u16(os2, 76) / em,
                (u16(os2, 62) & 0x80) != 0};
}

// `source` with the IPA face's line.
QByteArray withLine(const QRawFont& source, const QString& family, const QString& style, const Line& line)
{
    std::map<QByteArray, QByteArray> tables;
    for (const char* tag : CopiedTables) {
        const QByteArray table = source.fontTable(tag);
        if (!table.isEmpty())
            tables[QByteArray(tag)] = table;
    }
    // operator[] adds an empty table where the source has none, which the size check then rejects.
    // The references stay valid when "name" is added, as a map doesn't move its entries.
    QByteArray& head = tables["head"];
    QByteArray& hhea = tables["hhea"];
    QByteArray& os2 = tables["OS/2"];
    if (head.size() < 54 || hhea.size() < 36 || os2.size() < 78)
        return {};
    const double em = u16(head, 18);
    // Back to the source's own units: 0.88 em is 880 at 1000 units per em and 1802 at 2048.
    const auto units = [em](double ems) { return qint16(std::lround(ems * em)); };
    setI16(hhea, 4, units(line.hheaAscent));
    setI16(hhea, 6, units(line.hheaDescent));
    setI16(hhea, 8, units(line.hheaGap));
    setI16(os2, 68, units(line.typoAscent));
    setI16(os2, 70, units(line.typoDescent));
    setI16(os2, 72, units(line.typoGap));
    setU16(os2, 74, quint16(units(line.winAscent)));
    setU16(os2, 76, quint16(units(line.winDescent)));
    // Changes bit 7 alone; the style bits beside it, such as bold and italic, stay the source's.
    setU16(os2, 62, quint16((u16(os2, 62) & ~0x80) | (line.useTypo ? 0x80 : 0)));
    tables["name"] = nameTable(source.fontTable("name"), family, style);
    return fontFile(std::move(tables));
}

// From every installed style; false if none.
bool makeLatinFace(const Role& role)
{
    const QRawFont ipa = QRawFont::fromFont(QFont(role.ipa));
    // Qt answers a missing family with some other face, so the name of the face found has to be
    // compared.
    if (!ipa.isValid() || ipa.familyName().compare(role.ipa, Qt::CaseInsensitive) != 0)
        return false;
    const std::optional<Line> line = lineOf(ipa);
    if (!line)
        return false;
    bool made = false;
    for (const QString& style : QFontDatabase::styles(role.latinSource)) {
        // The size is arbitrary, as the tables read from the face don't depend on it.
        QFont face = QFontDatabase::font(role.latinSource, style, 12);
        // Without this Qt may bring in other families for missing characters.
        face.setStyleStrategy(QFont::NoFontMerging);
        const QRawFont source = QRawFont::fromFont(face);
        if (!source.isValid() || source.familyName().compare(role.latinSource, Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray file = withLine(source, role.latin, style, *line);
        // A style that fails is passed over and the rest still get their faces; -1 means Qt
        // refused the data.
        if (!file.isEmpty() && QFontDatabase::addApplicationFontFromData(file) >= 0)
            made = true;
    }
    return made;
}

// Before main(): no lookup before substitution.
[[maybe_unused]] const bool installedAtStart = (install(), true);

} // namespace

QStringList families(const QString& name)
{
    for (const Role& role : Roles)
        if (name.compare(QLatin1String(role.name), Qt::CaseInsensitive) == 0)
            return {role.latin, role.ipa};
    return {};
}

void install()
{
    // Neither name is a face; later substitutes fill
    // the first one's gaps.
    static const bool named = [] {
        for (const Role& role : Roles)
            QFont::insertSubstitutions(QString::fromLatin1(role.name), families(QString::fromLatin1(role.name)));
        return true;
    }();
    (void)named;
    // Needs a font database; until then, IPA alone.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // The call during static initialisation returns above and leaves this unset, so the first call
    // with an application still makes the faces. A failure isn't tried again, because the results
    // are dropped.
    static const bool made = [] {
        for (const Role& role : Roles)
            makeLatinFace(role);
        return true;
    }();
    (void)made;
}

} // namespace platform::ui::fonts
