/*
 * Maps each report column to the number of its title text, and holds the two column sets a sheet
 * can show, left to right with widths in twips.
 */
#include "report/print/sheet_columns.h"

#include <array>

namespace report::print {

namespace texts {
// In the order of the columns.
constexpr std::array<int, ReportColumns> ColumnTitles{405, 406, 407, 363, 364, 365, 366, 368, 369, 370,
                                                     373, 374, 377, 378, 379, 507, 706, 707, 172};
} // namespace texts

int sheetTitleText(ReportColumn column) { return texts::ColumnTitles[std::size_t(column)]; }

// The reference stays valid, as both tables are static and built once. Set A is 10710 twips wide
// and set B 10695; FillFactor is 510 in one and 390 in the other, so changing sets resizes as well
// as moves.
const std::vector<TableColumn>& sheetColumns(bool columnSetA)
{
    static const std::vector<TableColumn> setA{
        {Date, 705},       {Time, 705},     {Code, 840},       {Point, 1125},   {Pm, 630},         {Voc, 630},
        {Isc, 630},        {FillFactor, 510}, {CellTemp, 630}, {AirTemp, 630},  {Irradiance, 630}, {Soiling, 330},
        {Tilt, 645},       {Rating, 645},   {JudgePercent, 600}, {Verdict, 825}};
    static const std::vector<TableColumn> setB{
        {Date, 705},       {Time, 705},     {Code, 840},       {Point, 1125},   {Pm, 630},         {Voc, 630},
        {Isc, 630},        {Vpm, 630},      {Ipm, 630},        {FillFactor, 390}, {CellTemp, 630}, {Irradiance, 630},
        {Resistance, 450}, {Rating, 645},   {JudgePercent, 600}, {Verdict, 825}};
    return columnSetA ? setA : setB;
}

} // namespace report::print
