/*
 * Holds the two column layouts of the preview table and works out which columns a layout lacks.
 * The layouts are built once and handed out by reference, so callers share them and must not
 * expect a copy.
 */
#include "report/core/preview_columns.h"

#include "text/core/text_numbers.h"

#include <algorithm>
#include <array>

namespace report {

// The titles are indexed by ReportColumn, so a column added without a title stops the build here.
static_assert(std::size(texts::PreviewColumnTitles) == ReportColumns);

int tableTitleText(ReportColumn column) { return texts::PreviewColumnTitles[std::size_t(column)]; }

const std::vector<TableColumn>& previewColumns(bool columnSetA)
{
    // Listed from left to right as shown, not in enum order: FillFactor follows Isc. The widths of
    // either set add up to 13395.
    static const std::vector<TableColumn> setA{
        {Date, 840},      {Time, 840},     {Code, 960},       {Point, 1305},   {Pm, 750},          {Voc, 750},
        {Isc, 750},       {FillFactor, 690}, {CellTemp, 885}, {AirTemp, 870},  {Irradiance, 855},  {Soiling, 480},
        {Tilt, 810},      {Rating, 810},   {JudgePercent, 750}, {Verdict, 1050}};
    static const std::vector<TableColumn> setB{
        {Date, 840},      {Time, 840},     {Code, 960},       {Point, 1305},   {Pm, 750},          {Voc, 750},
        {Isc, 750},       {Vpm, 750},      {Ipm, 750},        {FillFactor, 690}, {CellTemp, 885},  {Irradiance, 855},
        {Resistance, 660}, {Rating, 810},  {JudgePercent, 750}, {Verdict, 1050}};
    return columnSetA ? setA : setB;
}

std::vector<ReportColumn> columnsLeftOut(const std::vector<TableColumn>& shown)
{
    std::vector<ReportColumn> hidden;
    // Walks the enum, so the result is in enum order whatever the order of `shown`. Set A yields
    // Vpm, Ipm and Resistance.
    for (int c = 0; c < ReportColumns; ++c)
        if (std::none_of(shown.begin(), shown.end(), [c](const TableColumn& t) { return t.column == c; }))
            hidden.push_back(ReportColumn(c));
    return hidden;
}

} // namespace report
