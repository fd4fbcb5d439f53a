/*
 * Gives access by number to the text fields of both model types, and finds the photo text of the
 * chosen model. Two constant tables map a field number to a member, and the `field` methods read
 * and write through them.
 */
#include "catalogue/core/catalogue_model.h"

#include <stdexcept>

namespace catalogue {

namespace {

using ModuleMember = QString ModuleModel::*;
using PowConMember = QString PowConModel::*;

// The position is the field number: 0 is Name, 16 Alpha and 20 Memo. Moving an entry changes what
// callers reach with the same number. Too few entries would still compile and leave null member
// pointers at the end.
constexpr std::array<ModuleMember, ModuleModel::FieldCount> moduleFields{
    &ModuleModel::Name, &ModuleModel::CellType, &ModuleModel::Pm, &ModuleModel::Vpm,
    &ModuleModel::Ipm, &ModuleModel::Voc, &ModuleModel::Isc, &ModuleModel::CellEfficiency,
    &ModuleModel::ModuleEfficiency, &ModuleModel::Width, &ModuleModel::Depth, &ModuleModel::Height,
    &ModuleModel::Mass, &ModuleModel::EffectiveArea, &ModuleModel::CellsH, &ModuleModel::CellsV,
    &ModuleModel::Alpha, &ModuleModel::Beta, &ModuleModel::Rs, &ModuleModel::K, &ModuleModel::Memo,
    &ModuleModel::PhotoFile, &ModuleModel::PmTempCoef, &ModuleModel::Reserved,
};

// Numbered apart from the module table: Mass is 21 here but 12 there, so a number means nothing
// without its model type.
constexpr std::array<PowConMember, PowConModel::FieldCount> powConFields{
    &PowConModel::Name, &PowConModel::InputCircuits, &PowConModel::RatedInputVoltage,
    &PowConModel::InputVoltageRange, &PowConModel::MaxInputVoltage, &PowConModel::GridOutputVoltage,
    &PowConModel::GridFrequency, &PowConModel::StandaloneOutputVoltage,
    &PowConModel::StandaloneFrequency, &PowConModel::GridOutputPower,
    &PowConModel::StandaloneOutputPower, &PowConModel::ConversionEfficiency,
    &PowConModel::PowerFactor, &PowConModel::HarmonicDistortion, &PowConModel::Noise,
    &PowConModel::InverterType, &PowConModel::SwitchingType, &PowConModel::InsulationType,
    &PowConModel::GridElectricalSystem, &PowConModel::StandaloneElectricalSystem,
    &PowConModel::Protection, &PowConModel::Mass, &PowConModel::Width, &PowConModel::Depth,
    &PowConModel::Height, &PowConModel::Memo, &PowConModel::PhotoFile,
};

} // namespace

// `at` throws `std::out_of_range` for a number past the end. A negative one becomes a huge index
// in the cast and throws too.
QString& ModuleModel::field(int k) { return this->*moduleFields.at(static_cast<std::size_t>(k)); }
const QString& ModuleModel::field(int k) const { return this->*moduleFields.at(static_cast<std::size_t>(k)); }
QString& PowConModel::field(int k) { return this->*powConFields.at(static_cast<std::size_t>(k)); }
const QString& PowConModel::field(int k) const { return this->*powConFields.at(static_cast<std::size_t>(k)); }

// Returns the address of the model's own text, so a write through it changes that model. Callers
// must be ready for null when no model is chosen.
QString* chosenPhotoFile(CatalogueState& state, int sheet)
{
    if (sheet == 0) {
        ModuleModel* model = state.ModuleCatalog.modelSlot(state.ModuleMakerCur, state.ModuleModelCur);
        return model ? &model->PhotoFile : nullptr;
    }
    // Any sheet other than 0 is taken as the power conditioners.
    PowConModel* model = state.PowConCatalog.modelSlot(state.PowConMakerCur, state.PowConModelCur);
    return model ? &model->PhotoFile : nullptr;
}

} // namespace catalogue
