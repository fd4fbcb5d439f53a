#pragma once
// The order of the customer list: one column, ascending or descending, texts compared with letter
// case ignored ("10" before "9").
#include <QString>
#include <array>
#include <optional>

namespace customers {

inline constexpr int ListColumns = 8;
// The columns the sort dialog offers, by option.
inline constexpr std::array<int, 5> SortOptionColumns{0, 1, 2, 4, 7};

// Below 0: `a` first; above 0: `b` first; 0: equal. `direction` is the stored SortContition:
// 1 descending, anything else ascending.
int compareListTexts(const QString& a, const QString& b, int direction);
// The option showing `column`; nothing for a column the dialog does not offer.
std::optional<int> sortOptionOf(int column);

} // namespace customers
