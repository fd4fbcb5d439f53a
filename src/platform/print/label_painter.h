#pragma once
// A label on paper, in the twips of its container.
class QPainter;

namespace platform::ui {
class Label;
}

namespace platform::print {

// Its back colour unless transparent, its border, and its caption in its twips font, clipped to
// its inside. An AutoSize label takes the size of its caption in that font, not its screen size.
void paintLabel(QPainter& painter, const ui::Label& label);

} // namespace platform::print
