#pragma once
// The catalogue fields that hold numbers, and the form of number each takes when typed. The
// other fields are free text: ranges ("150-450"), both grid frequencies ("50/60"), methods and
// the memo.
#include "catalogue/core/catalogue_model.h"
#include "platform/numbers/typed_values.h"

#include <optional>

namespace catalogue {

struct NumberField {
    int field; // position k in the model
    platform::numbers::NumberForm form;
};

// The first number field, in field order, whose edited text the field does not take (see
// platform::numbers::takesTypedNumber; `stored` is the entry as the catalogue holds it); nullopt
// when every one is taken.
std::optional<NumberField> fieldNotANumber(const ModuleModel& edited, const ModuleModel& stored);
std::optional<NumberField> fieldNotANumber(const PowConModel& edited, const PowConModel& stored);

} // namespace catalogue
