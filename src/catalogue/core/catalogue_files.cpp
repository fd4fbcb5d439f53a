/*
 * Reads a catalogue tree from disk into a table of makers and their models. Both public readers
 * hand their own parser to one shared template, which finds the root for the kind, walks the maker
 * folders and loads the model files. What cannot be read is noted beside the table and does not
 * stop the rest. The path helpers use the same root names, so reading and making folders agree.
 */
#include "catalogue/core/catalogue_files.h"

#include "catalogue/core/model_file_format.h"
#include "platform/files/listing.h"
#include "platform/files/whole_read.h"
#include "text/core/name_rule.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace catalogue {

namespace {

using platform::files::EntryKind;
using platform::files::listFolder;

QString rootName(Kind kind)
{
    return kind == Kind::Module ? QStringLiteral("MODULE_DATA") : QStringLiteral("POWER_CONDITIONER_DATA");
}

template <class ModelType, class Parse>
CatalogRead<Catalog<ModelType>> readCatalog(const QString& saveFolder, Kind kind, Parse parse)
{
    CatalogRead<Catalog<ModelType>> read;
    // Without a save folder the path would begin at the file system's root, so an empty table is
    // returned.
    if (saveFolder.isEmpty())
        return read;
    const QString root = catalogueRoot(saveFolder, kind);
    if (!QFileInfo(root).isDir()) {
        // `mkdir` makes one level only, and a missing save folder is not created. A new root has
        // nothing to list, so the table stays empty either way.
        if (QFileInfo(saveFolder).isDir())
            QDir(saveFolder).mkdir(rootName(kind));
        return read;
    }
    platform::files::Listing makers = listFolder(root, QStringLiteral("*"), EntryKind::Folders);
    // Only the skipped list is moved out; the names are still needed by the loop.
    read.skipped = std::move(makers.skipped);
    // Folders beyond the limit are left out without a note in `skipped`.
    for (const QString& makerName : makers.names.mid(0, MaxMakers)) {
        Maker<ModelType> maker{makerName, {}};
        const QString folder = root + '/' + makerName;
        platform::files::Listing models = listFolder(folder, QStringLiteral("*.dat"), EntryKind::Files);
        read.skipped.insert(read.skipped.end(), models.skipped.begin(), models.skipped.end());
        for (const QString& fileName : models.names) {
            // Counts loaded models, so unreadable files do not use up the limit.
            if (maker.ModelCount() == MaxModelsPerMaker)
                break;
            const QString path = folder + '/' + fileName;
            const std::optional<QByteArray> bytes = platform::files::readWhole(path, MaxModelFileBytes);
            if (!bytes) {
                platform::files::noteUnreadableFile(read.skipped, folder, fileName);
                continue;
            }
            ModelType model = parse(*bytes);
            // Set after parsing, so the file name decides the model's name whatever the contents
            // say.
            model.Name = modelNameOfFile(fileName);
            maker.Model.push_back(std::move(model));
        }
        // A maker is added even when none of its files could be read.
        read.table.addMaker(std::move(maker));
    }
    return read;
}

} // namespace

QString catalogueRoot(const QString& saveFolder, Kind kind) { return saveFolder + '/' + rootName(kind); }

QString makerFolder(const QString& saveFolder, Kind kind, const QString& makerName)
{
    return catalogueRoot(saveFolder, kind) + '/' + makerName;
}

QString typedMakerFolder(const QString& saveFolder, Kind kind, const QString& makerName)
{
    const QString asTyped = makerFolder(saveFolder, kind, makerName);
    // An existing folder wins, so its models stay together instead of splitting over two
    // spellings.
    if (QFileInfo(asTyped).isDir())
        return asTyped;
    return makerFolder(saveFolder, kind, text::windowsFolderName(makerName));
}

CatalogRead<ModuleTable> readModuleCatalog(const QString& saveFolder)
{
    return readCatalog<ModuleModel>(saveFolder, Kind::Module,
                                    [](const QByteArray& bytes) { return parseModuleFile(bytes); });
}

CatalogRead<PowConTable> readPowConCatalog(const QString& saveFolder)
{
    return readCatalog<PowConModel>(saveFolder, Kind::PowCon,
                                    [](const QByteArray& bytes) { return parsePowConFile(bytes); });
}

QStringList makerNames(const CatalogueState& state, Kind kind)
{
    return kind == Kind::Module ? state.ModuleCatalog.makerNames() : state.PowConCatalog.makerNames();
}

} // namespace catalogue
