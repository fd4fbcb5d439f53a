#pragma once
// Which keys mark a window's page as edited.
namespace services {

// Letters, digits, keypad, space, Delete, Backspace, Enter;
// never with Shift, Ctrl or Alt.
bool marksEdit(int keyCode, int shift);

} // namespace services
