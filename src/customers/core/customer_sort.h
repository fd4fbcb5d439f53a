#pragma once
// Customer list order: case ignored, "10" before "9".
#include <QString>
#include <array>
#include <optional>

namespace customers {

inline constexpr int ListColumns = 8;
// The columns the sort dialog offers, by option.
inline constexpr std::array<int, 5> SortOptionColumns{0, 1, 2, 4, 7};

// Below 0: `a` first. `direction` (SortContition): 1 descending.
int compareListTexts(const QString& a, const QString& b, int direction);
// Nothing for a column the dialog does not offer.
std::optional<int> sortOptionOf(int column);

} // namespace customers
