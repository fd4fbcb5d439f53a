/*
 * Turns the stored texts of one measurement into the cells of a report row. The record's version
 * and model code decide the decimals and which cells are dashed, while the caller decides whether
 * the judgement is shown. Texts that are not numbers pass through unchanged, so a cell can hold
 * whatever was stored.
 */
#include "report/core/report_row.h"

#include "platform/numbers/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace report {

namespace {

namespace num = platform::numbers;
using R = instrument::MeasRecord;

// Dashes, blanks and numbers past double range (the parse
// caps them) stay as the instrument wrote them.
QString formatted(const QString& text, int decimals)
{
    const std::optional<double> value = num::parseNumber(text);
    const bool overflows = value && std::abs(*value) == std::numeric_limits<double>::max();
    return value && !overflows ? num::fixed(*value, decimals) : text;
}

} // namespace

bool isGroupL(const QString& modelCode) { return modelCode == u"z" || instrument::isLetterModelCode(modelCode); }

ReportCells reportRow(const history::FieldTexts& f, bool combinedRow, bool judgementShown,
                      const history::RowTexts& texts)
{
    // The two groups are tested apart because they differ later: groupS sets the decimals of
    // currents, groupL goes to the judgement, and either one removes the site conditions.
    const bool groupS = history::isModel6or7(f[R::ModelCode]);
    const bool groupL = isGroupL(f[R::ModelCode]);
    const double version = num::val(f[R::Version]);
    // Totals write sums over 99 A with one decimal.
    const auto inPattern = [combinedRow](const QString& text, int decimals) {
        // Only voltages and currents use this; Pm is formatted without decimals even in a combined
        // row.
        return combinedRow ? text : formatted(text, decimals);
    };
    const int voltagePlaces = history::voltageDecimals(version);
    const int currentPlaces = history::currentDecimals(version, groupS);

    ReportCells cells;
    cells[Date] = f[R::Date];
    cells[Time] = f[R::Time];
    cells[Code] = f[R::Code];
    cells[Point] = f[R::Position];
    cells[Pm] = formatted(f[R::Pmax], 0);
    cells[Voc] = inPattern(f[R::Voc], voltagePlaces);
    cells[Isc] = inPattern(f[R::Isc], currentPlaces);
    cells[Vpm] = inPattern(f[R::Vpm], voltagePlaces);
    cells[Ipm] = inPattern(f[R::Ipm], currentPlaces);
    cells[FillFactor] = f[R::FillFactor];
    cells[Resistance] = version >= 8.6 ? f[R::Rs] : history::dashes(); // older records carry no resistance
    cells[CellTemp] = f[R::CellTemp];
    cells[Irradiance] = f[R::Irradiance];

    // No air temp, soiling or tilt recorded.
    const bool withoutSiteConditions = groupS || groupL;
    cells[AirTemp] = withoutSiteConditions ? history::dashes() : f[R::AirTemp];
    // A null pointer means there is no soiling text to show, and then the tilt is dashed as well,
    // even if the record holds one.
    const QString* soiling = withoutSiteConditions ? nullptr : history::soilingText(f[R::Soiling], texts);
    cells[Soiling] = soiling ? *soiling : history::dashes();
    cells[Tilt] = soiling ? f[R::Tilt] : history::dashes();

    // Without the judgement its three cells stay empty, not dashed.
    if (judgementShown) {
        const std::array<QString, 3> judgement = history::judgementCells(f, groupL, texts);
        // Fills Rating, JudgePercent and Verdict in one go, so these three must stay next to each
        // other and in this order in ReportColumn.
        std::copy(judgement.begin(), judgement.end(), cells.begin() + Rating);
    }
    return cells;
}

} // namespace report
