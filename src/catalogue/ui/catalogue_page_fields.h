/*
 * Ties model fields to the page's text boxes, so that showing, reading back, clearing and
 * captioning a model all walk the same tables. Each row pairs a field with a TxtIn index, and the
 * row's position also selects its label, so reordering rows changes which caption a field gets.
 * Fields kept outside the tables need a line of their own beside each loop. The functions below
 * choose the catalogue that belongs to a sheet.
 */
#pragma once
// Which TxtIn box shows which model field.
#include "catalogue/core/catalogue_model.h"

#include <array>

namespace catalogue {

struct FieldBox {
    int field; // position k in the model
    int box;   // TxtIn index
};

// Labels LblModuleMess 1-14, then the memo (15).
inline constexpr std::array<FieldBox, 15> ModuleEntryBoxes{{
    {ModuleModel::PmField, 17}, {ModuleModel::VpmField, 18}, {ModuleModel::IpmField, 19},
    {ModuleModel::VocField, 20}, {ModuleModel::IscField, 21}, {ModuleModel::CellEfficiencyField, 22},
    {ModuleModel::ModuleEfficiencyField, 23}, {ModuleModel::WidthField, 24}, {ModuleModel::DepthField, 25},
    {ModuleModel::HeightField, 58}, {ModuleModel::MassField, 59}, {ModuleModel::EffectiveAreaField, 26},
    {ModuleModel::CellsHField, 27}, {ModuleModel::CellsVField, 28}, {ModuleModel::MemoField, 33},
}};
// Coefficients: LblModuleMess 16-19.
inline constexpr std::array<FieldBox, 4> ModuleCoefficientBoxes{{
    {ModuleModel::AlphaField, 29}, {ModuleModel::BetaField, 30}, {ModuleModel::RsField, 31}, {ModuleModel::KField, 32},
}};
// Not part of ModuleCoefficientBoxes, so showFields, moduleFields, clearFields and entryCaption
// each handle it separately.
inline constexpr FieldBox ModulePmTempCoefBox{ModuleModel::PmTempCoefField, 13}; // label LblModuleMess 20
// The same box as the MemoField row of ModuleEntryBoxes; change both together.
inline constexpr int ModuleMemoBox = 33;

// LblPowConMess 0-23.
inline constexpr std::array<FieldBox, 24> PowConEntryBoxes{{
    {PowConModel::InputCircuitsField, 60}, {PowConModel::RatedInputVoltageField, 34},
    {PowConModel::InputVoltageRangeField, 35}, {PowConModel::MaxInputVoltageField, 36},
    {PowConModel::GridOutputVoltageField, 37}, {PowConModel::GridFrequencyField, 38},
    {PowConModel::StandaloneOutputVoltageField, 39}, {PowConModel::StandaloneFrequencyField, 40},
    {PowConModel::GridOutputPowerField, 41}, {PowConModel::StandaloneOutputPowerField, 42},
    {PowConModel::ConversionEfficiencyField, 43}, {PowConModel::PowerFactorField, 44},
    {PowConModel::HarmonicDistortionField, 45}, {PowConModel::NoiseField, 46},
    {PowConModel::InverterTypeField, 47}, {PowConModel::SwitchingTypeField, 48},
    {PowConModel::InsulationTypeField, 49}, {PowConModel::GridElectricalSystemField, 50},
    {PowConModel::StandaloneElectricalSystemField, 51}, {PowConModel::ProtectionField, 52},
    {PowConModel::MassField, 53}, {PowConModel::WidthField, 54}, {PowConModel::DepthField, 55},
    {PowConModel::HeightField, 56},
}};
// Separate from the table because its caption is on a frame, not on a label.
inline constexpr FieldBox PowConMemoBox{PowConModel::MemoField, 57};

// Any sheet other than 0 counts as power conditioners. Other code goes the opposite way with
// int(kind), so Kind's values must match the sheet numbers.
inline Kind kindOf(int sheet) { return sheet == 0 ? Kind::Module : Kind::PowCon; }

// The names a sheet's grids list, in slot order.
inline QStringList makerNamesOf(const CatalogueState& state, int sheet)
{
    // A name's position is its slot, and setUpGrid puts slot 0 in grid row 1.
    return sheet == 0 ? state.ModuleCatalog.makerNames() : state.PowConCatalog.makerNames();
}
// MfgMakerList_Click also calls this with maker -1, when no maker is chosen.
inline QStringList modelNamesOf(const CatalogueState& state, int sheet, std::int32_t maker)
{
    return sheet == 0 ? state.ModuleCatalog.modelNames(maker) : state.PowConCatalog.modelNames(maker);
}

} // namespace catalogue
