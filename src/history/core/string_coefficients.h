#pragma once
// The string of a measurement and its block's coefficients scaled to the
// string: alpha by the parallel count, beta by the series count, Rs and K by series / parallel.
#include "history/core/meas_set.h"

namespace customers {
struct ArrayLayout;
}

namespace history {

// The series and parallel counts carry over from one measurement to the next within a load (both
// 0 at its start): a block without a named module row keeps the previous ones.
struct StringCounts {
    double series = 0, parallel = 0;
};

struct StringData {
    bool valid = false; // the middle part of the measurement number is a string 1 to 10
    double alpha = 0, beta = 0, rs = 0, k = 0;
    double pnom = 0, gamma = 0; // the block's rated power (W) and Pm temperature coefficient (1/C)
    bool gammaMissing = false;  // the Pm temperature coefficient is an empty text
};

// The string of `record` and its coefficients from `layout`. When `flagged` (the measurement has
// curve points) it sets StcCoefMissing, ArrayMissing and ArrayValueUnread of `set` for the view
// change.
StringData stringOf(const MeasRecord& record, const customers::ArrayLayout& layout, StringCounts& counts,
                    bool flagged, MeasSet& set);

} // namespace history
