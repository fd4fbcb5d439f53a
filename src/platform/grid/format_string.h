#pragma once
// A grid's layout string: one section per column, separated by "|". A leading "<", "^" or ">"
// aligns the column left, centred or right; the rest of the section is the column's header text,
// and its width in the grid's font gives the column's width.
#include "platform/ui/alignment.h"

#include <QString>
#include <optional>
#include <vector>

namespace platform::grid {

struct FormatSection {
    std::optional<ui::Alignment> alignment; // none: the column keeps its alignment
    QString text;
};

std::vector<FormatSection> parseFormatString(const QString& format); // empty for ""

} // namespace platform::grid
