#pragma once
// Array-layout values the customer files lack.
#include "catalogue/core/catalogue_model.h"
#include "customers/core/customer_model.h"

namespace catalogue {

// As the window's refill finds them, for pages that skip it.
// With no row found at all, every total is empty.
void refillGroupValues(customers::ArrayLayout& layout, const ModuleTable& modules);

} // namespace catalogue
