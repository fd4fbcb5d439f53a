#pragma once
// The rules behind the model details of the catalogue page: the cell-type choice, the product
// photo's path and size, and which catalogue slot a grid row stands for.
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace catalogue {

// The texts of the cell-type list, in list order.
inline constexpr std::array<int, 6> CellTypeTexts{213, 214, 215, 216, 681, 682};

// The list position shown for a stored cell type: its leading number rounded half to even
// ("2.5" -> 2, "3.5" -> 4, "" -> 0); -1, no choice, for anything outside -1 to 5.
std::int32_t cellTypeListIndex(QStringView cellType);
// The stored text of a list position ("-1" when nothing is chosen).
QString cellTypeText(std::int32_t listIndex);

// True for a plain file name: not empty, no folder separator, not "." or "..".
bool isBareFileName(QStringView name);

// The full path of a model's photo: the maker folder, the photo folder named by the language
// text (none when the text is empty) and the photo's file name. Empty when there is no photo or
// its name is not a bare file name, so nothing outside the photo folder is ever opened.
QString photoPath(const QString& makerFolder, const QString& photoFolderText, const QString& photoFile);

// The size a photo is shown at in the photo box: its own size when it fits, otherwise reduced,
// keeping its aspect ratio, until the side that overflows more just fits.
QSizeF fittedPhotoSize(QSizeF picture, QSizeF box);

// The slot a maker or model grid row stands for: row r (from 1, row 0 being the header) is slot
// r - 1, but only while that slot still carries the row's text; -1 otherwise.
std::int32_t slotOfGridRow(const QStringList& slotNames, int row, const QString& rowText);

} // namespace catalogue
