#pragma once
// The five customer files as lines, multi-line text last.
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

// "" is one empty line; joinedFrom joins with CR LF.
QStringList textLines(const QString& text);
QString joinedFrom(const QStringList& lines, int first);

QStringList userDataLines(const UserRecord& user);
// Missing lines read as empty; *complete: all ten were there.
UserRecord parseUserData(const QStringList& lines, bool* complete = nullptr);

// The Windows program splits row lines here, by position.
inline constexpr char16_t RowSeparator = u',';
QString rowLine(const ModuleRow& row);
// Past six values, the leading ones rejoin as the model.
ModuleRow parseRowLine(const QString& line);

QStringList makerDataLines(const ArrayLayout& layout);
// Only the stored part; missing lines read as empty.
void parseMakerData(const QStringList& lines, ArrayLayout& layout, bool* complete = nullptr);

// "SEL_OK,<value>" gives the value, anything else "----".
QString parseTotal(const QString& line);
// Looks at the third line, or the last of a shorter file.
bool hasSelectionMark(const QStringList& existingLines);
QStringList measDataLines(const WorkHistory& history, bool selectionMark);
// An empty title stays: the caller takes the folder name's.
void parseMeasData(const QStringList& lines, WorkHistory& history);

// A line that is not a bare file name reads as empty.
std::array<QString, PictureSlots> parsePictureData(const QStringList& lines);
QStringList pictureDataLines(const std::array<QString, PictureSlots>& names);

QStringList contractorLines(const ContractorRec& contractors);
ContractorRec parseContractors(const QStringList& lines);

} // namespace customers::formats
