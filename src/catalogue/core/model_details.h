#pragma once
// Rules behind the catalogue page's model details.
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace catalogue {

// The texts of the cell-type list, in list order.
inline constexpr std::array<int, 6> CellTypeTexts{213, 214, 215, 216, 681, 682};

// Rounded half to even ("2.5" -> 2); -1 outside -1 to 5.
std::int32_t cellTypeListIndex(QStringView cellType);
// "-1" when nothing is chosen.
QString cellTypeText(std::int32_t listIndex);

// Not empty, no folder separator, not "." or "..".
bool isBareFileName(QStringView name);

// Empty unless `photoFile` is bare: no path leaves the folder.
QString photoPath(const QString& makerFolder, const QString& photoFolderText, const QString& photoFile);

// Never enlarged; shrunk, aspect kept, to fit.
QSizeF fittedPhotoSize(QSizeF picture, QSizeF box);

// Slot r - 1 while it still holds the row's text.
std::int32_t slotOfGridRow(const QStringList& slotNames, int row, const QString& rowText);

} // namespace catalogue
