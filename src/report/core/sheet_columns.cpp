/*
 * Holds the two column layouts of the printed table, narrower than those of the preview but with
 * the same columns in the same order. Like those, they are built once and returned by reference.
 */
#include "report/core/sheet_columns.h"

#include "text/core/text_numbers.h"

#include <array>

namespace report::print {

// A column without a printed title stops the build.
static_assert(std::size(texts::SheetColumnTitles) == ReportColumns);

int sheetTitleText(ReportColumn column) { return texts::SheetColumnTitles[std::size_t(column)]; }

const std::vector<TableColumn>& sheetColumns(bool columnSetA)
{
    static const std::vector<TableColumn> setA{
        {Date, 705},       {Time, 705},     {Code, 840},       {Point, 1125},   {Pm, 630},         {Voc, 630},
        {Isc, 630},        {FillFactor, 510}, {CellTemp, 630}, {AirTemp, 630},  {Irradiance, 630}, {Soiling, 330},
        {Tilt, 645},       {Rating, 645},   {JudgePercent, 600}, {Verdict, 825}};
    // Fill factor shrinks from 510 to 390 here, while Vpm and Ipm get the 630 of Voc and Isc.
    static const std::vector<TableColumn> setB{
        {Date, 705},       {Time, 705},     {Code, 840},       {Point, 1125},   {Pm, 630},         {Voc, 630},
        {Isc, 630},        {Vpm, 630},      {Ipm, 630},        {FillFactor, 390}, {CellTemp, 630}, {Irradiance, 630},
        {Resistance, 450}, {Rating, 645},   {JudgePercent, 600}, {Verdict, 825}};
    return columnSetA ? setA : setB;
}

} // namespace report::print
