#pragma once
// Why a customer save was refused before writing.
#include <QString>
#include <vector>

namespace customers {

struct Refusal {
    int text;
    QString subject = {}; // the name, folder or file it concerns; empty when the text says it all
    // Named by page, so one not on show can be found.
    std::vector<int> historySlots = {};
};

} // namespace customers
