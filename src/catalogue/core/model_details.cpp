/*
 * Stateless rules for showing a model: turning the stored cell type into a list position and back,
 * building a photo's path, scaling a picture to its box and matching a grid row to a slot.
 * Unusable input gives a neutral result such as -1 or an empty path, which callers have to check
 * for.
 */
#include "catalogue/core/model_details.h"

#include "platform/numbers/number_text.h"

namespace catalogue {

std::int32_t cellTypeListIndex(QStringView cellType)
{
    // Empty text reads as 0 and so gives the first list entry, not -1.
    const std::optional<std::int32_t> index = platform::numbers::tryRoundToInt32(platform::numbers::val(cellType));
    if (!index || *index < -1 || *index >= static_cast<std::int32_t>(CellTypeTexts.size()))
        return -1;
    return *index;
}

QString cellTypeText(std::int32_t listIndex) { return platform::numbers::general(listIndex); }

bool isBareFileName(QStringView name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains('/') && !name.contains('\\');
}

QString photoPath(const QString& makerFolder, const QString& photoFolderText, const QString& photoFile)
{
    if (!isBareFileName(photoFile))
        return {};
    QString folder = makerFolder;
    if (!photoFolderText.isEmpty()) {
        QString sub = photoFolderText;
        // Trailing separators go, so "photo\" and "photo" give the same path.
        while (sub.endsWith('\\') || sub.endsWith('/'))
            sub.chop(1);
        folder += '/' + sub;
    }
    return folder + '/' + photoFile;
}

QSizeF fittedPhotoSize(QSizeF picture, QSizeF box)
{
    // The larger ratio decides: 400 x 300 in a 200 x 200 box gives 2 and 1.5, so both sides are
    // divided by 2, to 200 x 150.
    const double widthRatio = picture.width() / box.width();
    const double heightRatio = picture.height() / box.height();
    double r = widthRatio > heightRatio ? widthRatio : heightRatio;
    if (!(r >= 1)) // also a degenerate box
        r = 1;
    return {static_cast<float>(picture.width() / r), static_cast<float>(picture.height() / r)};
}

std::int32_t slotOfGridRow(const QStringList& slotNames, int row, const QString& rowText)
{
    // Rows count from 1. The text comparison keeps a row from before a reload from picking a
    // different model that has moved into its slot.
    if (row < 1 || row > slotNames.size() || slotNames[row - 1] != rowText)
        return -1;
    return row - 1;
}

} // namespace catalogue
