#pragma once
// Texts every chart uses.
namespace plot {
namespace texts {
inline constexpr int ChartTitle = 513;
inline constexpr int ChartErrorTail = 780; // after the error box's description
} // namespace texts
} // namespace plot
