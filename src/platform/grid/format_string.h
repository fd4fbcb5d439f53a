#pragma once
// A grid's layout string: "|"-separated columns.
#include "platform/ui/alignment.h"

#include <QString>
#include <optional>
#include <vector>

namespace platform::grid {

// "<", "^", ">": left, centre, right. The text's
// width in the grid's font sets the column's.
struct FormatSection {
    std::optional<ui::Alignment> alignment; // none: the column keeps its alignment
    QString text;
};

std::vector<FormatSection> parseFormatString(const QString& format); // empty for ""

} // namespace platform::grid
