#pragma once
// The values of an array layout that the customer's files do not hold (each group's rated total
// and correction coefficients), found as the array-layout window finds them when it is refilled,
// for pages that choose a customer without refilling that window.
#include "catalogue/core/catalogue_model.h"
#include "customers/core/customer_model.h"

namespace catalogue {

// Sets StringTotalPm and the coefficient texts of groups 0 to 9 from the layout's makers and rows
// and the module catalogue. Makers and models are matched ignoring letter case. A group takes its
// coefficients from the catalogue's model named in its first row, empty when that row names none
// the catalogue holds. The totals count only rows whose model is found, with the Pm and counts
// stored in the row, by the window's rule (layoutTotals); a parallel count the window refuses
// counts as none. When no row of the whole layout is found every total is empty, as the customer
// page's refill of the window leaves them.
void refillGroupValues(customers::ArrayLayout& layout, const ModuleTable& modules);

} // namespace catalogue
