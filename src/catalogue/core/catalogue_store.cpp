/*
 * Replaces one model of a catalogue table, on disk and then in memory, through one template shared
 * by modules and power conditioners. The new entry takes its kept fields from the old one and is
 * brought to the file's line rules; the slot is assigned only once the write has succeeded, so a
 * failure leaves the table as it was. The checks for text the code page cannot hold and for the
 * sign of the temperature coefficient are separate: store does not run them, so a caller that
 * wants them has to call them first.
 */
#include "catalogue/core/catalogue_store.h"

#include "catalogue/core/catalogue_files.h"
#include "catalogue/core/model_file_format.h"
#include "platform/errors.h"
#include "platform/files/cp932.h"
#include "platform/files/file_fault.h"
#include "platform/files/text_file.h"
#include "platform/numbers/number_text.h"

#include <QFileInfo>

namespace catalogue {

namespace {

// No write bit marks an entry protected, even for root.
bool markedReadOnly(const QString& path)
{
    // A missing file does not count as protected, so a model whose file is gone can still be
    // stored.
    const QFileInfo info(path);
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.exists() && !(info.permissions() & anyWrite);
}

template <class ModelType>
StoreNotice refusal(const Catalog<ModelType>& table, std::int32_t maker, std::int32_t model)
{
    // The two names become the folder and the file name, so an empty one leaves nowhere to write.
    if (!table.hasModel(maker, model) || table.maker(maker).Name.isEmpty()
        || table.model(maker, model).Name.isEmpty())
        return StoreNotice::NoModelChosen;
    return StoreNotice::None;
}

template <class ModelType>
std::optional<int> firstUnwritableField(const ModelType& edited)
{
    // Goes in field order and stops at the first misfit, so with several bad fields the lowest k
    // is returned.
    for (int k = 0; k < ModelType::FieldCount; ++k)
        if (!platform::files::fitsCp932(edited.field(k)))
            return k;
    return std::nullopt;
}

template <class ModelType, class Lines>
StoreResult store(Catalog<ModelType>& table, const QString& saveFolder, Kind kind, std::int32_t maker,
                   std::int32_t model, const ModelType& edited, std::initializer_list<int> keptFields,
                   Lines fileLines)
{
    // An empty save folder is reported as NoModelChosen too, not as a missing folder.
    if (saveFolder.isEmpty() || refusal(table, maker, model) != StoreNotice::None)
        return {StoreOutcome::NoModelChosen};
    ModelType* slot = table.modelSlot(maker, model);
    ModelType stored = edited;
    // Whatever `edited` holds in these fields is overwritten from the slot, so a changed name
    // cannot send the data to another model's file.
    for (int k : keptFields)
        stored.field(k) = slot->field(k);
    // Done before the write so that the slot later gets the same text as the file. The line
    // builders apply the same rules again, which changes nothing the second time.
    stored = storedForm(std::move(stored));

    const QString folder = makerFolder(saveFolder, kind, table.maker(maker).Name);
    // The maker's folder has to exist already; it is not created here.
    if (!QFileInfo(folder).isDir())
        return {StoreOutcome::FolderMissing, platform::error::PathNotFound, folder};
    const QString path = folder + '/' + stored.Name + QStringLiteral(".dat");
    if (markedReadOnly(path))
        return {StoreOutcome::WriteFailed, platform::error::PermissionDenied, path};
    if (const platform::files::FileResult written = platform::files::writeTextLines(path, fileLines(stored)); !written)
        return {StoreOutcome::WriteFailed, written.number(), path};
    *slot = std::move(stored);
    return {StoreOutcome::Stored};
}

} // namespace

StoreNotice storeRefusal(const ModuleTable& table, std::int32_t maker, std::int32_t model)
{
    return refusal(table, maker, model);
}

StoreNotice storeRefusal(const PowConTable& table, std::int32_t maker, std::int32_t model)
{
    return refusal(table, maker, model);
}

std::optional<int> fieldCodePage932CannotHold(const ModuleModel& edited) { return firstUnwritableField(edited); }
std::optional<int> fieldCodePage932CannotHold(const PowConModel& edited) { return firstUnwritableField(edited); }

StoreNotice pmTempCoefWarning(QStringView pmTempCoef)
{
    // "-0.45" gives no warning, "0" and "0.45" do.
    return platform::numbers::val(pmTempCoef) >= 0 ? StoreNotice::PmTempCoefNotNegative : StoreNotice::None;
}

StoreResult storeModuleModel(ModuleTable& table, const QString& saveFolder, std::int32_t maker,
                             std::int32_t model, const ModuleModel& edited)
{
    return store(table, saveFolder, Kind::Module, maker, model, edited,
                 {ModuleModel::NameField, ModuleModel::PhotoFileField, ModuleModel::ReservedField},
                 [](const ModuleModel& m) { return moduleFileLines(m); });
}

StoreResult storePowConModel(PowConTable& table, const QString& saveFolder, std::int32_t maker,
                             std::int32_t model, const PowConModel& edited)
{
    // Power conditioners have no reserved field, so only the name and the photo are carried over.
    return store(table, saveFolder, Kind::PowCon, maker, model, edited,
                 {PowConModel::NameField, PowConModel::PhotoFileField},
                 [](const PowConModel& m) { return powConFileLines(m); });
}

} // namespace catalogue
