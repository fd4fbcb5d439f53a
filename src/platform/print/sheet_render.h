#pragma once
// A window painted as paper: its client area drawn control by control from the controls' own
// state (geometry in twips, colours, fonts, captions, pictures, drawings), never grabbed from
// the screen, so the sheet looks the same whatever the desktop and its resolution.
class QPainter;

namespace platform::ui {
class Form;
}

namespace platform::print {

// `painter` is in twips of the client area, (0, 0) its top left corner.
void paintForm(QPainter& painter, ui::Form& form);

} // namespace platform::print
