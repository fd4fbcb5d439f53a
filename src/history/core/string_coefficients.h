#pragma once
// A measurement's string and its block's scaled coefficients:
// alpha x parallel, beta x series, Rs, K x series/parallel.
#include "history/core/meas_set.h"

namespace customers {
struct ArrayLayout;
}

namespace history {

// Carried between a load's measurements (0 at its start): a
// block without a named module row keeps the last ones.
struct StringCounts {
    double series = 0, parallel = 0;
};

struct StringData {
    bool valid = false; // the middle part of the measurement number is a string 1 to 10
    double alpha = 0, beta = 0, rs = 0, k = 0;
    double pnom = 0, gamma = 0; // the block's rated power (W) and Pm temperature coefficient (1/C)
    bool gammaMissing = false;  // the Pm temperature coefficient is an empty text
};

// When `flagged` (it has curve points), sets StcCoefMissing,
// ArrayMissing, ArrayValueUnread of `set` for the view change.
StringData stringOf(const MeasRecord& record, const customers::ArrayLayout& layout, StringCounts& counts,
                    bool flagged, MeasSet& set);

} // namespace history
