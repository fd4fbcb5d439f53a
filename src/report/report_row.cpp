/*
 * Turns one measurement's field texts into the cells of a report table row. The model code and the
 * version together choose the decimals and decide which columns show dashes instead of the
 * record's text. Numbers pass through a common formatter, while the other fields are copied as
 * they stand.
 */
#include "report/report_row.h"

#include "platform/numbers/number_text.h"

#include <algorithm>
#include <optional>

namespace report {

namespace {

namespace num = platform::numbers;
using R = instrument::MeasRecord;

QString dashes() { return QStringLiteral("--"); }

// Only a text that is one number takes the pattern: dashes and blanks stay as the instrument wrote them.
QString formatted(const QString& text, int decimals)
{
    const std::optional<double> value = num::parseNumber(text);
    return value ? num::fixed(*value, decimals) : text;
}

} // namespace

bool isGroupS(const QString& modelCode)
{
    // Compared as a number, not as text.
    const double model = num::val(modelCode);
    return model == 6 || model == 7;
}

bool isGroupL(const QString& modelCode) { return modelCode == u"z" || instrument::isLetterModelCode(modelCode); }

ReportCells reportRow(const history::FieldTexts& f, bool judgementShown, const history::RowTexts& texts)
{
    const bool groupS = isGroupS(f[R::ModelCode]);
    const bool groupL = isGroupL(f[R::ModelCode]);
    const double version = num::val(f[R::Version]);
    // Version 7 gives voltages no decimals and currents two; version 8 gives one and three. Group
    // S is tested first for currents, so it keeps one decimal in both cases.
    const int voltageDecimals = version < 8 ? 0 : 1;
    const int currentDecimals = groupS ? 1 : version < 8 ? 2 : 3;

    ReportCells cells;
    cells[Date] = f[R::Date];
    cells[Time] = f[R::Time];
    cells[Code] = f[R::Code];
    cells[Point] = f[R::Position];
    cells[Pm] = formatted(f[R::Pmax], 0);
    cells[Voc] = formatted(f[R::Voc], voltageDecimals);
    cells[Isc] = formatted(f[R::Isc], currentDecimals);
    cells[Vpm] = formatted(f[R::Vpm], voltageDecimals);
    cells[Ipm] = formatted(f[R::Ipm], currentDecimals);
    cells[FillFactor] = f[R::FillFactor];
    cells[Resistance] = version >= 8.6 ? f[R::Rs] : dashes(); // older records carry no resistance
    cells[CellTemp] = f[R::CellTemp];
    cells[Irradiance] = f[R::Irradiance];

    // These instruments record no air temperature, soiling or tilt.
    const bool withoutSiteConditions = groupS || groupL;
    cells[AirTemp] = withoutSiteConditions ? dashes() : f[R::AirTemp];
    // A null result means there is no text for this soiling value. Tilt depends on the same
    // pointer, so both columns turn to dashes together, even if the record holds a tilt.
    const QString* soiling = withoutSiteConditions ? nullptr : history::soilingText(f[R::Soiling], texts);
    cells[Soiling] = soiling ? *soiling : dashes();
    cells[Tilt] = soiling ? f[R::Tilt] : dashes();

    if (judgementShown) {
        const std::array<QString, 3> judgement = history::judgementCells(f, groupL, texts);
        // Fills three neighbouring columns from Rating on, so their order in the enum must match
        // that of judgementCells. Without judgement these cells are left untouched.
        std::copy(judgement.begin(), judgement.end(), cells.begin() + Rating);
    }
    return cells;
}

} // namespace report
