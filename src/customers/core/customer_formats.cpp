/*
 * Converts customer records to lists of text lines and back; reading and writing the files is left
 * to the caller. Fields are known only by their position, so each writer and its parser must keep
 * the same order. Where a record has free text it comes last, because it may span any number of
 * lines. Short input is accepted, with absent lines read as empty or, for totals, as NoTotal.
 */
#include "customers/core/customer_formats.h"

#include "customers/core/customer_names.h"

namespace customers::formats {

namespace {

// Lets the parsers read past the end of a short file. The index must not be negative.
QString lineAt(const QStringList& lines, int index) { return index < lines.size() ? lines[index] : QString(); }

// One maker line, five module rows and three tail lines. MakerHeadLines, 91, is the total line
// plus ten such blocks: 1 + 10 * 9.
constexpr int BlockLines = 9;
constexpr int RowValues = 6;

} // namespace

QStringList textLines(const QString& text)
{
    QString normal = text;
    // Pairs go first; replacing a lone CR before them would turn each CR LF into two line breaks.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    return normal.split(u'\n');
}

QString joinedFrom(const QStringList& lines, int first)
{
    return first < lines.size() ? lines.mid(first).join(QStringLiteral("\r\n")) : QString();
}

QStringList userDataLines(const UserRecord& user)
{
    // parseUserData reads these fields back by index, and the ten before the memo are what
    // UserFieldLines counts.
    QStringList lines{user.ManageNo, user.Name,  user.Kana, user.SiteName, user.PostCode,
                      user.Address,  user.Tel1,  user.Tel2, user.Mail,     user.RegDate};
    return lines + textLines(user.Memo);
}

UserRecord parseUserData(const QStringList& lines, bool* complete)
{
    if (complete)
        *complete = lines.size() >= UserFieldLines;
    return {lineAt(lines, 0), lineAt(lines, 1), lineAt(lines, 2), lineAt(lines, 3), lineAt(lines, 4), lineAt(lines, 5),
            lineAt(lines, 6), lineAt(lines, 7), lineAt(lines, 8), lineAt(lines, 9), joinedFrom(lines, UserFieldLines)};
}

QString rowLine(const ModuleRow& row)
{
    // Parallel is written last, although ModuleRow holds it third; parseRowLine puts it back by
    // taking value 5 as its third member.
    return QStringList{row.Model, row.Series, row.Pm, row.Voc, row.Isc, row.Parallel}.join(RowSeparator);
}

ModuleRow parseRowLine(const QString& line)
{
    QStringList values = line.split(RowSeparator);
    if (values.size() > RowValues) {
        // The numbers are last: a model with "," stays whole.
        const qsizetype modelParts = values.size() - (RowValues - 1);
        const QString model = values.mid(0, modelParts).join(RowSeparator);
        values = QStringList{model} + values.mid(modelParts);
    }
    auto at = [&](int i) { return i < values.size() ? values[i] : QString(); };
    return {at(0), at(1), at(5), at(2), at(3), at(4)};
}

QStringList makerDataLines(const ArrayLayout& layout)
{
    QStringList lines{layout.PmMaxText};
    for (int b = 0; b < BlockCount; ++b) {
        lines << layout.Maker[b];
        for (int r = b * RowsPerBlock; r < (b + 1) * RowsPerBlock; ++r)
            lines << rowLine(layout.Row[r]);
        lines << layout.Tail[b].Group << layout.Tail[b].PcMaker << layout.Tail[b].PcModel;
    }
    return lines + textLines(layout.ExDataText);
}

void parseMakerData(const QStringList& lines, ArrayLayout& layout, bool* complete)
{
    if (complete)
        *complete = lines.size() >= MakerHeadLines;
    layout.PmMaxText = lineAt(lines, 0);
    for (int b = 0; b < BlockCount; ++b) {
        const int first = 1 + b * BlockLines;
        layout.Maker[b] = lineAt(lines, first);
        for (int k = 0; k < RowsPerBlock; ++k)
            layout.Row[b * RowsPerBlock + k] = parseRowLine(lineAt(lines, first + 1 + k));
        layout.Tail[b] = {lineAt(lines, first + 6), lineAt(lines, first + 7), lineAt(lines, first + 8)};
    }
    layout.ExDataText = joinedFrom(lines, MakerHeadLines);
}

QString parseTotal(const QString& line)
{
    const qsizetype comma = line.indexOf(u',');
    // The text before the first comma must be exactly the mark, in upper or lower case.
    // "SEL_OK,250,x" gives "250", as anything after a second comma is dropped.
    if (comma < 0 || line.left(comma).toUpper() != QStringLiteral("SEL_OK"))
        return QString::fromLatin1(NoTotal);
    return line.mid(comma + 1).section(u',', 0, 0);
}

bool hasSelectionMark(const QStringList& existingLines)
{
    if (existingLines.isEmpty())
        return false;
    // Index 2 is where measDataLines puts the first marked total. The test is looser than
    // parseTotal: the mark counts anywhere in the line, even without a comma.
    const QString& line = existingLines.size() >= 3 ? existingLines[2] : existingLines.last();
    return line.contains(QStringLiteral("SEL_OK"), Qt::CaseInsensitive);
}

QStringList measDataLines(const WorkHistory& history, bool selectionMark)
{
    // With the mark, a total of 250 is written as "SEL_OK,250". Without it the bare "250" is
    // written, which parseTotal reads as NoTotal.
    const QString mark = selectionMark ? QStringLiteral("SEL_OK,") : QString();
    // The four empty entries stand where parseMeasData reads picture names; they bring the head to
    // nine lines, so the memo starts at MeasHeadLines.
    QStringList lines{history.Title, history.Date, mark + history.PmTotal, mark + history.VocTotal,
                      mark + history.IscTotal, {}, {}, {}, {}};
    return lines + textLines(history.Memo);
}

void parseMeasData(const QStringList& lines, WorkHistory& history)
{
    history.Title = lineAt(lines, 0);
    history.Date = lineAt(lines, 1);
    history.PmTotal = lines.size() > 2 ? parseTotal(lines[2]) : QString::fromLatin1(NoTotal);
    history.VocTotal = lines.size() > 3 ? parseTotal(lines[3]) : QString::fromLatin1(NoTotal);
    history.IscTotal = lines.size() > 4 ? parseTotal(lines[4]) : QString::fromLatin1(NoTotal);
    for (int j = 0; j < PictureSlots; ++j)
        history.Picture[j] = lineAt(lines, 5 + j);
    history.Memo = joinedFrom(lines, MeasHeadLines);
}

std::array<QString, PictureSlots> parsePictureData(const QStringList& lines)
{
    std::array<QString, PictureSlots> names;
    for (int k = 0; k < PictureSlots; ++k) {
        const QString line = lineAt(lines, k);
        // A refused line leaves its own slot empty, and the names after it keep their positions.
        if (isDirectChildName(line))
            names[k] = line;
    }
    return names;
}

QStringList pictureDataLines(const std::array<QString, PictureSlots>& names)
{
    return QStringList(names.begin(), names.end());
}

QStringList contractorLines(const ContractorRec& contractors)
{
    QStringList lines;
    for (int k = 0; k < ContractorRows; ++k)
        lines << contractors.CompanyName[k] << contractors.Tel[k] << contractors.Charge[k];
    return lines;
}

ContractorRec parseContractors(const QStringList& lines)
{
    ContractorRec contractors;
    for (int k = 0; k < ContractorRows; ++k) {
        contractors.CompanyName[k] = lineAt(lines, 3 * k);
        contractors.Tel[k] = lineAt(lines, 3 * k + 1);
        contractors.Charge[k] = lineAt(lines, 3 * k + 2);
    }
    return contractors;
}

} // namespace customers::formats
