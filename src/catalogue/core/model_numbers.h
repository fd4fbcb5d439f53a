#pragma once
// Catalogue fields computed with, and their typed forms.
#include "catalogue/core/catalogue_model.h"
#include "platform/numbers/typed_values.h"

#include <optional>

namespace catalogue {

struct NumberField {
    int field; // position k in the model
    platform::numbers::NumberForm form;
};

// Pm and correction inputs; all else is stored as typed.
bool computedWith(int moduleField);

// `stored`: the entry as the catalogue holds it.
std::optional<NumberField> fieldNotANumber(const ModuleModel& edited, const ModuleModel& stored);

} // namespace catalogue
