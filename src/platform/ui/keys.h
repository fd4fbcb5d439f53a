#pragma once
// Key events as the windows' handlers see them: key codes, shift state bits and character codes.
class QKeyEvent;

namespace platform::ui {

namespace key {
inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27,
                     Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38,
                     Right = 39, Down = 40, Insert = 45, Delete = 46, Numpad0 = 96, F1 = 112;
} // namespace key

namespace shift {
inline constexpr int Shift = 1, Ctrl = 2, Alt = 4;
} // namespace shift

int keyCodeOf(const QKeyEvent& event);  // 0 when the key has no code
int shiftStateOf(const QKeyEvent& event);
int keyAsciiOf(const QKeyEvent& event); // 0 when the key produces no character

} // namespace platform::ui
