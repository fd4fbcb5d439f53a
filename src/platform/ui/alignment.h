/*
 * Maps the three alignments to Qt's horizontal flags; a vertical flag is the caller's to add.
 */
#pragma once
#include <Qt>

namespace platform::ui {

enum class Alignment { Left, Right, Center };

inline Qt::Alignment horizontalOf(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
    // Leaves the switch to share the final return with any value outside the enum.
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

} // namespace platform::ui
