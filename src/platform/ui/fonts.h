#pragma once
// The faces of the forms. The IPA fonts stand in for the Japanese system gothic faces: the same
// role and close metrics, one fixed-pitch and one proportional.
namespace platform::ui::fonts {

inline constexpr char Gothic[] = "IPAGothic";
inline constexpr char PGothic[] = "IPAPGothic";

} // namespace platform::ui::fonts
