/*
 * Holds one table of the module fields that are calculated with, each with the number form it must
 * be typed in. Both functions read that table, so adding a field there makes it count as computed
 * and has its entry checked.
 */
#include "catalogue/core/model_numbers.h"

#include <algorithm>
#include <array>

namespace catalogue {

namespace {

using platform::numbers::NumberForm;
using M = ModuleModel;
// Coefficients and K may be negative (Pm's should be).
constexpr std::array<NumberField, 6> ModuleNumbers{{
    {M::PmField, NumberForm::Decimal},
    {M::AlphaField, NumberForm::Signed},
    {M::BetaField, NumberForm::Signed},
    {M::RsField, NumberForm::Decimal},
    {M::KField, NumberForm::Signed},
    {M::PmTempCoefField, NumberForm::Signed},
}};

} // namespace

bool computedWith(int moduleField)
{
    return std::any_of(ModuleNumbers.begin(), ModuleNumbers.end(),
                       [&](const NumberField& number) { return number.field == moduleField; });
}

std::optional<NumberField> fieldNotANumber(const ModuleModel& edited, const ModuleModel& stored)
{
    // Goes in table order and returns the first failure, so Pm is reported before any coefficient.
    for (const NumberField& number : ModuleNumbers)
        if (!platform::numbers::takesTypedNumber(edited.field(number.field), stored.field(number.field), number.form))
            return number;
    return std::nullopt;
}

} // namespace catalogue
