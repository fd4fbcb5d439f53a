#pragma once
// Storing one model: file first (atomic), then memory.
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

// NoModelChosen unless the slots name a model, both names set.
StoreNotice storeRefusal(const ModuleTable& table, std::int32_t maker, std::int32_t model);
StoreNotice storeRefusal(const PowConTable& table, std::int32_t maker, std::int32_t model);

// Field k, refused before anything is written.
std::optional<int> fieldCodePage932CannotHold(const ModuleModel& edited);
std::optional<int> fieldCodePage932CannotHold(const PowConModel& edited);

// Warns at 0 or more; empty and non-numeric read as 0.
StoreNotice pmTempCoefWarning(QStringView pmTempCoef);

enum class StoreOutcome { Stored, NoModelChosen, FolderMissing, WriteFailed };

struct StoreResult {
    StoreOutcome outcome = StoreOutcome::Stored;
    // 76 folder missing, 70 read-only, else file_fault.h's.
    int errorNumber = 0;
    QString path;
};

// Stores all but name, photo, reserved; the file before memory.
StoreResult storeModuleModel(ModuleTable& table, const QString& saveFolder, std::int32_t maker,
                             std::int32_t model, const ModuleModel& edited);
StoreResult storePowConModel(PowConTable& table, const QString& saveFolder, std::int32_t maker,
                             std::int32_t model, const PowConModel& edited);

} // namespace catalogue
