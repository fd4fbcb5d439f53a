/*
 * Translates Qt key events, modifiers and mouse buttons into the integer codes the handlers see.
 * keyCodeOf tells which key was pressed and keyAsciiOf which character it typed, so "a" and "A"
 * share the key code 65 but differ as characters, 97 and 65. The functions keep no state.
 */
#include "platform/ui/keys.h"

#include <QKeyEvent>

namespace platform::ui {

namespace {

// Qt reports the shifted character as a key of its own, so both characters of a pair map to one
// code: semicolon and colon give 186.
int punctuationCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

} // namespace

int keyCodeOf(const QKeyEvent& event)
{
    const int qtKey = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // Qt's digit keys have the values of their characters: 5 in the main row gives 53, on the
    // keypad 96 + 5 = 101.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? key::Numpad0 + (qtKey - Qt::Key_0) : qtKey;
    // Has to come before the general cases: plus gives 96 + 11 = 107 on the keypad but 187 from
    // punctuationCode. Keypad keys not listed here, such as Enter, fall through and share the code
    // of the main key.
    if (keypad) {
        switch (qtKey) {
        case Qt::Key_Asterisk: return key::Numpad0 + 10;
        case Qt::Key_Plus: return key::Numpad0 + 11;
        case Qt::Key_Minus: return key::Numpad0 + 13;
        case Qt::Key_Period: case Qt::Key_Comma: return key::Numpad0 + 14;
        case Qt::Key_Slash: return key::Numpad0 + 15;
        default: break;
        }
    }
    // Qt's letter keys have the upper-case values whether or not Shift is held.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || qtKey == Qt::Key_Space)
        return qtKey;
    // F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return key::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return key::Back;
    // Qt turns Shift+Tab into Backtab; handlers get Tab and tell the two apart by the shift state.
    case Qt::Key_Tab: case Qt::Key_Backtab: return key::Tab;
    case Qt::Key_Return: case Qt::Key_Enter: return key::Return;
    case Qt::Key_Shift: return key::Shift;
    case Qt::Key_Control: return key::Control;
    case Qt::Key_Alt: return key::Menu;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_PageUp: return key::PageUp;
    case Qt::Key_PageDown: return key::PageDown;
    case Qt::Key_End: return key::End;
    case Qt::Key_Home: return key::Home;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_Insert: return key::Insert;
    case Qt::Key_Delete: return key::Delete;
    default: return punctuationCode(qtKey);
    }
}

int shiftStateOf(const QKeyEvent& event) { return shiftStateOf(event.modifiers()); }

int shiftStateOf(Qt::KeyboardModifiers modifiers)
{
    // The codes are bits that add up: Shift with Alt gives 1 + 4 = 5.
    return (modifiers.testFlag(Qt::ShiftModifier) ? shift::Shift : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? shift::Ctrl : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? shift::Alt : 0);
}

int mouseButtonOf(Qt::MouseButton button)
{
    return button == Qt::RightButton ? mouse::Right : button == Qt::MiddleButton ? mouse::Middle : mouse::Left;
}

int keyAsciiOf(const QKeyEvent& event)
{
    switch (event.key()) { // some platforms give these keys no text
    case Qt::Key_Return: case Qt::Key_Enter: return key::Return;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Backspace: return key::Back;
    default: break;
    }
    const QString text = event.text();
    // Just the first UTF-16 unit counts; a key such as Shift has no text and gives 0.
    return text.isEmpty() ? 0 : int(text.at(0).unicode());
}

} // namespace platform::ui
