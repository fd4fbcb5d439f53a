#pragma once
// Key and mouse codes the handlers see.
#include <qnamespace.h>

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

namespace mouse {
inline constexpr int Left = 1, Right = 2, Middle = 4;
} // namespace mouse

int keyCodeOf(const QKeyEvent& event);  // 0 when the key has no code
int shiftStateOf(const QKeyEvent& event);
int shiftStateOf(Qt::KeyboardModifiers modifiers);
int mouseButtonOf(Qt::MouseButton button); // Left for any button beyond the three
int keyAsciiOf(const QKeyEvent& event); // 0 when the key produces no character

} // namespace platform::ui
