#pragma once
// The catalogue fields the program computes with, and the form of number each takes when typed:
// Pm for the array's rated power, the Pm temperature coefficient, alpha, beta, Rs and K for the
// corrections. Every other field, a power conditioner's included, is stored as typed.
#include "catalogue/core/catalogue_model.h"
#include "platform/numbers/typed_values.h"

#include <optional>

namespace catalogue {

struct NumberField {
    int field; // position k in the model
    platform::numbers::NumberForm form;
};

// Whether the module field at position k is one the program computes with.
bool computedWith(int moduleField);

// The first computed-with field, in field order, whose edited text the field does not take (see
// platform::numbers::takesTypedNumber; `stored` is the entry as the catalogue holds it); nullopt
// when every one is taken.
std::optional<NumberField> fieldNotANumber(const ModuleModel& edited, const ModuleModel& stored);

} // namespace catalogue
