#pragma once
// A window drawn as paper, never grabbed.
class QPainter;

namespace platform::ui {
class Form;
}

namespace platform::print {

// `painter` in client twips, (0, 0) top left.
void paintForm(QPainter& painter, ui::Form& form);

} // namespace platform::print
