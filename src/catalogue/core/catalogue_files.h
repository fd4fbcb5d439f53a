#pragma once
// The catalogue folder tree under the data root: one folder per maker in MODULE_DATA and
// POWER_CONDITIONER_DATA, one ".dat" file per model. Makers and models keep the listing order.
#include "catalogue/core/catalogue_model.h"
#include "platform/files/listing.h"

#include <QString>
#include <QStringList>

namespace catalogue {

// Larger files are no model file; they are left alone rather than read into a text box.
inline constexpr qint64 MaxModelFileBytes = 4 * 1024 * 1024;

QString catalogueRoot(const QString& saveFolder, Kind kind);
// The folder of a maker the catalogue lists: the maker's name is its folder's.
QString makerFolder(const QString& saveFolder, Kind kind, const QString& makerName);
// The folder a maker name the user typed stands for: the folder of exactly that name when there
// is one (older builds made "ABC Co." so), else the name a Windows disk gives it ("ABC Co"),
// which a new maker folder is made under. When both exist the exact name wins, as each is listed
// as a maker of its own.
QString typedMakerFolder(const QString& saveFolder, Kind kind, const QString& makerName);

template <class Table>
struct CatalogRead {
    Table table;
    // Makers and model files whose names are not UTF-8, and model files that could not be read:
    // left out of the table.
    std::vector<platform::files::SkippedName> skipped;
};

// Rebuilds a whole table from its folder tree. A missing catalogue root is created when the data
// root exists and gives an empty table. At most MaxMakers makers (the first ones listed) and
// MaxModelsPerMaker models per maker are taken; a short file leaves its missing fields empty.
CatalogRead<ModuleTable> readModuleCatalog(const QString& saveFolder);
CatalogRead<PowConTable> readPowConCatalog(const QString& saveFolder);

// The maker names of a kind in slot order: what the array-layout window's maker lists offer.
// Empty when the catalogue has no maker, so the lists are emptied too.
QStringList makerNames(const CatalogueState& state, Kind kind);

} // namespace catalogue
