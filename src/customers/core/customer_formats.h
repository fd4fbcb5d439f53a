#pragma once
// The five customer files as lines: one value per line, a multi-line text last. Pure
// conversions, no disk access.
#include "customers/core/customer_model.h"

#include <QStringList>

namespace customers::formats {

inline const QString UserDataFile = QStringLiteral("UserData.csv");
inline const QString MakerDataFile = QStringLiteral("MakerData.csv");
inline const QString MeasDataFile = QStringLiteral("MeasData.csv");
inline const QString PictureDataFile = QStringLiteral("PictureData.csv");
inline const QString ContractorFile = QStringLiteral("ConstructionContractor.csv");

inline constexpr int UserFieldLines = 10;    // lines before the memo
inline constexpr int MakerHeadLines = 91;    // lines before the other-equipment text
inline constexpr int MeasHeadLines = 9;      // lines before the history memo
inline constexpr int ContractorLines = 15;

// A multi-line text as the lines it is written on ("" is one empty line), and back.
QStringList textLines(const QString& text);
QString joinedFrom(const QStringList& lines, int first);

QStringList userDataLines(const UserRecord& user);
// Lines the file lacks read as empty; *complete tells whether all ten were there.
UserRecord parseUserData(const QStringList& lines, bool* complete = nullptr);

// Separates the values of a row line. The Windows program reads the line by position, so a
// model name holding it would split there.
inline constexpr char16_t RowSeparator = u',';
QString rowLine(const ModuleRow& row);
// Model, Series, Pm, Voc, Isc, Parallel by position. Five values leave Parallel empty; more
// than six keep the leading ones, joined again by ",", as the model; fewer fill what they have.
ModuleRow parseRowLine(const QString& line);

QStringList makerDataLines(const ArrayLayout& layout);
// Fills the stored part of `layout` (every block, row and text; missing lines read as empty).
void parseMakerData(const QStringList& lines, ArrayLayout& layout, bool* complete = nullptr);

// The totals form: "SEL_OK,<value>" gives the value, anything else "----".
QString parseTotal(const QString& line);
// Whether the totals of an existing file carry the selection mark (its third line, or its last
// when it is shorter).
bool hasSelectionMark(const QStringList& existingLines);
QStringList measDataLines(const WorkHistory& history, bool selectionMark);
// Title, date, totals, the picture lines 6 to 9 as they stand, memo. A missing or empty title is
// left empty for the caller to take from the folder name.
void parseMeasData(const QStringList& lines, WorkHistory& history);

// Bare file names of the four picture slots; a line that is not a bare name reads as empty.
std::array<QString, PictureSlots> parsePictureData(const QStringList& lines);
QStringList pictureDataLines(const std::array<QString, PictureSlots>& names);

QStringList contractorLines(const ContractorRec& contractors);
ContractorRec parseContractors(const QStringList& lines);

} // namespace customers::formats
