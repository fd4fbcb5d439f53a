#pragma once
// Why a customer save was refused before anything was written.
#include <QString>
#include <vector>

namespace customers {

struct Refusal {
    int text;
    QString subject = {}; // the name, folder or file it concerns; empty when the text says it all
    // The construction histories it comes from, by slot: the warning names their pages, so that a
    // history on a page not on show can be found.
    std::vector<int> historySlots = {};
};

} // namespace customers
