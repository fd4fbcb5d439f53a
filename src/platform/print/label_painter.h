#pragma once
// A label on paper, in the twips of its container.
class QPainter;

namespace platform::ui {
class Label;
}

namespace platform::print {

// AutoSize fits the twips font, not the screen.
void paintLabel(QPainter& painter, const ui::Label& label);

} // namespace platform::print
