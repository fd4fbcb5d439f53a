#pragma once
// The keys that mark a window's page as edited: letters, digits, the keypad, space, Delete,
// Backspace and Enter, each only without Shift, Ctrl or Alt.
namespace services {

bool marksEdit(int keyCode, int shift);

} // namespace services
