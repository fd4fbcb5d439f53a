#pragma once
// Catalogue tree: <root>/<maker>/<model>.dat.
#include "catalogue/core/catalogue_model.h"
#include "platform/files/listing.h"

#include <QString>
#include <QStringList>

namespace catalogue {

// Larger is no model file; never read into a text box.
inline constexpr qint64 MaxModelFileBytes = 4 * 1024 * 1024;

QString catalogueRoot(const QString& saveFolder, Kind kind);
// A listed maker's name is its folder's.
QString makerFolder(const QString& saveFolder, Kind kind, const QString& makerName);
// That exact name if there (as older builds made it), else as
// Windows stores it, where new ones go. Each is listed as a maker.
QString typedMakerFolder(const QString& saveFolder, Kind kind, const QString& makerName);

template <class Table>
struct CatalogRead {
    Table table;
    // Left out: names not UTF-8, and unreadable model files.
    std::vector<platform::files::SkippedName> skipped;
};

// A missing kind root is made when the data root exists.
CatalogRead<ModuleTable> readModuleCatalog(const QString& saveFolder);
CatalogRead<PowConTable> readPowConCatalog(const QString& saveFolder);

// For the array-layout window's lists; none clears them.
QStringList makerNames(const CatalogueState& state, Kind kind);

} // namespace catalogue
