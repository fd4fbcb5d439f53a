#pragma once
// Storing one model: its file is rewritten first, atomically, and only then the entry in memory,
// so a failed write leaves both the old file and the old entry.
#include "catalogue/core/catalogue_model.h"
#include "text/core/text_numbers.h"

#include <QString>
#include <optional>

namespace catalogue {

// Notices of the store, as text numbers.
enum class StoreNotice {
    None = 0,
    PmTempCoefNotNegative = texts::PmTempCoefNotNegative, // a warning: the store goes on
    NoModelChosen = texts::NoModelChosen,                 // a refusal: nothing is stored
};

// NoModelChosen unless the slots name a model with a maker name and a model name.
StoreNotice storeRefusal(const ModuleTable& table, std::int32_t maker, std::int32_t model);
StoreNotice storeRefusal(const PowConTable& table, std::int32_t maker, std::int32_t model);

// The position k of the first field of an edited entry that code page 932 cannot hold, so that
// it can be refused before anything is written; nullopt when every field fits.
std::optional<int> fieldCodePage932CannotHold(const ModuleModel& edited);
std::optional<int> fieldCodePage932CannotHold(const PowConModel& edited);

// PmTempCoefNotNegative when the text reads as 0 or more (empty and non-numeric text read as 0).
StoreNotice pmTempCoefWarning(QStringView pmTempCoef);

enum class StoreOutcome { Stored, NoModelChosen, FolderMissing, WriteFailed };

struct StoreResult {
    StoreOutcome outcome = StoreOutcome::Stored;
    // FolderMissing and WriteFailed: the run-time error to report (76; 70, 61, 75 as
    // platform/files/file_fault.h tells why the write failed) and the folder or file it names.
    int errorNumber = 0;
    QString path;
};

// Takes the editable fields of `edited` (all but the name, the photo and the reserved field)
// into the model in the given slots and writes its file; memory changes only when the file was
// written.
StoreResult storeModuleModel(ModuleTable& table, const QString& saveFolder, std::int32_t maker,
                             std::int32_t model, const ModuleModel& edited);
StoreResult storePowConModel(PowConTable& table, const QString& saveFolder, std::int32_t maker,
                             std::int32_t model, const PowConModel& edited);

} // namespace catalogue
