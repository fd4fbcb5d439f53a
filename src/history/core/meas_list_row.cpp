/*
 * Turns a record's field texts into the cells of a list row, and supplies the blanks and header
 * text numbers for the same columns. MeasListFill works out the version and model terms once and
 * writes cells 0 to 6 itself. fillValues then writes from cell 7 on, one of the two set functions
 * completes the row up to 14, and the judgement takes 15 to 17. Cells and tables share one column
 * order, so a column moved in one must move in the others.
 */
#include "history/core/meas_list_row.h"

#include "platform/numbers/number_text.h"
#include "text/core/text_numbers.h"

#include <QStringBuilder>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace history {

namespace {

namespace num = platform::numbers;
using R = MeasRecord;

// Worked out once per row for several columns.
struct RecordTerms {
    explicit RecordTerms(const FieldTexts& f)
        : version(num::val(f[R::Version]))
        , letterCode(instrument::isLetterModelCode(f[R::ModelCode]))
        , model6or7(isModel6or7(f[R::ModelCode]))
    {
    }
    double version;
    bool letterCode;
    bool model6or7;
    // No air temperature, soiling or tilt. Only A-H reach
    // set A (I and J switch the list to set B).
    bool excludedModel() const { return model6or7 || letterCode; }
};

void fillValues(RowCells& cells, const FieldTexts& f, const RecordTerms& terms, const RowRules& rules)
{
    // Voltages and currents must alternate here: the k % 2 test below picks the decimals by place,
    // and field k lands in cell 7 + k.
    static constexpr int fields[] = {R::Voc, R::Isc, R::Vpm, R::Ipm};
    // Set A overwrites 9 and 10: skip Vpm and Ipm.
    const int count = rules.columnSetA ? 2 : 4;
    // Both texts must be "--"; a record with only one of them dashed is still formatted.
    const bool dashed = rules.values == ValueColumns::FormattedUnlessDashes && f[R::Voc] == u"--" && f[R::Isc] == u"--";
    if (dashed || rules.values == ValueColumns::AsStored) {
        // In set B this copies Vpm and Ipm too, although only Voc and Isc were tested for dashes.
        for (int k = 0; k < count; ++k)
            cells[7 + k] = f[fields[k]];
        return;
    }
    const int voltage = voltageDecimals(terms.version);
    const int current = currentDecimals(terms.version, terms.model6or7);
    for (int k = 0; k < count; ++k) {
        // A version 8 record of an ordinary model gives a voltage of 36.24 as "36.2" and a current
        // of 8.1234 as "8.123"; at version 7 they become "36" and "8.12".
        QString text = num::fixed(num::val(f[fields[k]]), k % 2 == 0 ? voltage : current);
        const bool wholeVoltsVoc = k == 0 && terms.version < 8;
        // The cut drops characters and does not round: "12345.678" becomes "12345.6".
        if (rules.values != ValueColumns::FormattedUncut && !wholeVoltsVoc)
            text.truncate(7);
        cells[7 + k] = std::move(text);
    }
}

void fillSetA(RowCells& cells, const FieldTexts& f, const RecordTerms& terms, const RowTexts& texts)
{
    cells[9] = f[R::FillFactor];
    cells[10] = f[R::CellTemp];
    cells[11] = terms.excludedModel() ? dashes() : f[R::AirTemp];
    cells[12] = f[R::Irradiance];
    // Tilt depends on soiling: with a soiling text other than "1" or "2", both cells show dashes
    // even if the record has a tilt.
    const QString* soiling = terms.excludedModel() ? nullptr : soilingText(f[R::Soiling], texts);
    cells[13] = soiling ? *soiling : dashes();
    cells[14] = soiling ? f[R::Tilt] : dashes();
}

void fillSetB(RowCells& cells, const FieldTexts& f, const RecordTerms& terms)
{
    // Starts at 11 because fillValues has already written Vpm and Ipm to cells 9 and 10 for this
    // set.
    cells[11] = f[R::FillFactor];
    cells[12] = f[R::CellTemp];
    cells[13] = f[R::Irradiance];
    // Version 8.6 itself shows its resistance: "319" appears as stored, "320" as "OVER".
    if (terms.version < 8.6)
        cells[14] = dashes(); // older records carry no resistance
    else
        cells[14] = num::val(f[R::Rs]) >= 320 ? QStringLiteral("OVER") : f[R::Rs];
}

// Result "1", "2" or "3" in words; nullptr otherwise.
const QString* resultText(const QString& result, const RowTexts& texts)
{
    if (result.size() != 1)
        return nullptr;
    // The length test above makes at(0) valid and keeps a text such as "12" from passing as "1".
    // The digit then gives the index, "3" taking judgement[2].
    const char16_t c = result.at(0).unicode();
    return c >= u'1' && c <= u'3' ? &texts.judgement[c - u'1'] : nullptr;
}

} // namespace

bool isModel6or7(const QString& modelCode)
{
    const double model = num::val(modelCode);
    // Compared as a number, not as text, so a value of 6.5 is neither model.
    return model == 6 || model == 7;
}

int voltageDecimals(double version) { return version >= 8 ? 1 : 0; }

int currentDecimals(double version, bool model6or7) { return model6or7 ? 1 : version >= 8 ? 3 : 2; }

std::array<QString, 3> judgementCells(const FieldTexts& f, bool letterGroup, const RowTexts& texts)
{
    // The limit is inclusive: a letter group record of version 8.3 still gets dashes. Judge type
    // "2" gives them for either group.
    if (f[R::JudgeType] == u"2" || (letterGroup && num::val(f[R::Version]) <= 8.3))
        return {dashes(), QStringLiteral("--/--"), dashes()};
    const QString& result = f[R::JudgeResult];
    if (letterGroup) {
        // In the letter group only "1" and "3" have words; "2" shows dashes. A single percentage
        // of 95 reads "95/--".
        const QString* text = result == u"2" ? nullptr : resultText(result, texts);
        return {f[R::Rating], f[R::JudgePct1] % u"/--", text ? *text : dashes()};
    }
    const QString* text = resultText(result, texts);
    return {f[R::Rating], f[R::JudgePct1] % u'/' % f[R::JudgePct2], text ? *text : dashes()};
}

const QString* soilingText(const QString& soiling, const RowTexts& texts)
{
    if (soiling == u"1")
        return &texts.soilingOne;
    if (soiling == u"2")
        return &texts.soilingTwo;
    return nullptr;
}

RowTexts rowTexts(const std::function<QString(int)>& langText)
{
    // The values go to the members of RowTexts by position, so this order must follow their
    // declaration. The judgement texts must stay in the order of results "1", "2", "3", which
    // resultText indexes.
    return {langText(texts::SoilingYes),
            langText(texts::SoilingNo),
            langText(texts::CombinedLabel),
            {langText(texts::JudgementGood), langText(texts::JudgementCaution), langText(texts::JudgementPoor)}};
}

RowCells MeasListFill(const FieldTexts& fields, const RowRules& rules, const RowTexts& texts)
{
    const RecordTerms terms(fields);
    RowCells cells;
    const QString& code = fields[R::Code]; // NNNN-SS-NN, SS the string number
    cells[0] = fields[R::Date];
    cells[1] = fields[R::Time];
    // The code 0012-03-07 fills the three cells with "0012", "03" and "07". A shorter code needs
    // no check, as left, mid and right just return what there is.
    cells[2] = code.left(4);
    cells[3] = rules.combinedRow ? texts.combinedLabel : code.mid(5, 2);
    cells[4] = code.right(2);
    cells[5] = fields[R::Position];
    const QString& pmax = fields[R::Pmax];
    // A Pmax that does not parse is shown as stored instead of being turned into a number.
    const std::optional<double> pmaxValue = num::parseNumber(pmax);
    cells[6] = pmaxValue ? num::fixed(*pmaxValue, 0) : pmax;
    fillValues(cells, fields, terms, rules);
    if (rules.columnSetA)
        fillSetA(cells, fields, terms, texts);
    else
        fillSetB(cells, fields, terms);
    // With the judgement hidden, cells 15 to 17 stay empty strings, not dashes.
    if (rules.judgementShown) {
        const std::array<QString, 3> judgement = judgementCells(fields, terms.letterCode, texts);
        std::copy(judgement.begin(), judgement.end(), cells.begin() + 15);
    }
    return cells;
}

QString rowName(const FieldTexts& fields)
{
    // The explicit QString turns the concatenation into a list element. An empty position is left
    // out so that the name does not end in the separator.
    QStringList parts{fields[R::Code], QString(fields[R::Date] % u' ' % fields[R::Time])};
    if (!fields[R::Position].isEmpty())
        parts << fields[R::Position];
    return parts.join(QStringLiteral("   "));
}

const std::vector<int>& measListBlanks(bool columnSetA)
{
    // The lists are built on the first call and live until the program ends, so callers may hold
    // the reference. Nothing checks that their length equals MeasListColumns.
    static const std::vector<int> setA{9, 9, 6, 4, 4, 17, 10, 7, 7, 5, 8, 8, 8, 4, 8, 8, 8, 12};
    static const std::vector<int> setB{9, 9, 6, 4, 4, 17, 10, 7, 7, 7, 7, 5, 8, 8, 6, 8, 8, 12};
    return columnSetA ? setA : setB;
}

const std::array<int, MeasListColumns>& measListHeaders(bool columnSetA)
{
    // The sets differ only in columns 9 to 14. Too few numbers would still compile, with zeros
    // filling the end.
    static constexpr std::array<int, MeasListColumns> setA{
        93, 94, 95, 123, 124, 96, 97, 98, 99, 108, 101, 102, 103, 110, 111, 113, 117, 118};
    static constexpr std::array<int, MeasListColumns> setB{
        93, 94, 95, 123, 124, 96, 97, 98, 99, 706, 707, 108, 101, 103, 172, 113, 117, 118};
    return columnSetA ? setA : setB;
}

const std::array<int, MeasListColumns>& receivedListHeaders(bool columnSetA)
{
    // Columns line up with measListHeaders one for one; 706, 707 and 172 in set B are the same
    // texts in both lists.
    static constexpr std::array<int, MeasListColumns> setA{
        142, 143, 144, 169, 170, 145, 146, 147, 148, 157, 150, 151, 152, 159, 160, 162, 166, 167};
    static constexpr std::array<int, MeasListColumns> setB{
        142, 143, 144, 169, 170, 145, 146, 147, 148, 706, 707, 157, 150, 152, 172, 162, 166, 167};
    return columnSetA ? setA : setB;
}

} // namespace history
