#include "catalogue/core/model_numbers.h"

#include <array>

namespace catalogue {

namespace {

using platform::numbers::NumberForm;
constexpr NumberForm Whole = NumberForm::Whole;
constexpr NumberForm Decimal = NumberForm::Decimal;
constexpr NumberForm Signed = NumberForm::Signed;

using M = ModuleModel;
// The temperature coefficients and K may be negative (the Pm one is expected to be).
constexpr std::array<NumberField, 19> ModuleNumbers{{
    {M::PmField, Decimal}, {M::VpmField, Decimal}, {M::IpmField, Decimal}, {M::VocField, Decimal},
    {M::IscField, Decimal}, {M::CellEfficiencyField, Decimal}, {M::ModuleEfficiencyField, Decimal},
    {M::WidthField, Decimal}, {M::DepthField, Decimal}, {M::HeightField, Decimal}, {M::MassField, Decimal},
    {M::EffectiveAreaField, Decimal}, {M::CellsHField, Whole}, {M::CellsVField, Whole},
    {M::AlphaField, Signed}, {M::BetaField, Signed}, {M::RsField, Decimal}, {M::KField, Signed},
    {M::PmTempCoefField, Signed},
}};

using P = PowConModel;
constexpr std::array<NumberField, 15> PowConNumbers{{
    {P::InputCircuitsField, Whole}, {P::RatedInputVoltageField, Decimal}, {P::MaxInputVoltageField, Decimal},
    {P::GridOutputVoltageField, Decimal}, {P::StandaloneOutputVoltageField, Decimal},
    {P::GridOutputPowerField, Decimal}, {P::StandaloneOutputPowerField, Decimal},
    {P::ConversionEfficiencyField, Decimal}, {P::PowerFactorField, Decimal}, {P::HarmonicDistortionField, Decimal},
    {P::NoiseField, Decimal}, {P::MassField, Decimal}, {P::WidthField, Decimal}, {P::DepthField, Decimal},
    {P::HeightField, Decimal},
}};

template <class Model, std::size_t N>
std::optional<NumberField> firstRefused(const std::array<NumberField, N>& numbers, const Model& edited, const Model& stored)
{
    for (const NumberField& number : numbers)
        if (!platform::numbers::takesTypedNumber(edited.field(number.field), stored.field(number.field), number.form))
            return number;
    return std::nullopt;
}

} // namespace

std::optional<NumberField> fieldNotANumber(const ModuleModel& edited, const ModuleModel& stored)
{
    return firstRefused(ModuleNumbers, edited, stored);
}

std::optional<NumberField> fieldNotANumber(const PowConModel& edited, const PowConModel& stored)
{
    return firstRefused(PowConNumbers, edited, stored);
}

} // namespace catalogue
