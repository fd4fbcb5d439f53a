#pragma once
// List row and judgement toggle colours, &H00BBGGRR.
#include <cstdint>

namespace history {

inline constexpr std::uint32_t CombinedRowBack = 0xC0FFC0;
inline constexpr std::uint32_t SelectedRowBack = 0xFFFFC0;
inline constexpr std::uint32_t PlainRowBack = 0xFFFFFF;
inline constexpr std::uint32_t RowFore = 0;

inline constexpr std::uint32_t JudgementShownBack = 0x80FF80;
inline constexpr std::uint32_t JudgementHiddenBack = 0xE0E0E0;

} // namespace history
