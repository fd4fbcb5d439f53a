#pragma once
// Where a printed sheet's logo stands: right of the title's text, never over it, whatever the
// picture's size.
#include "report/logo_room.h"

#include <QRectF>
#include <QSizeF>

namespace platform::ui {
class Label;
}

namespace report::print {

// Where the title's text ends on the sheet, in twips, measured in the paper's font.
double printedTitleRight(const platform::ui::Label& title);

// `logo` (twips) at its own size, or shrunk with its proportions kept until it fits `room`;
// never enlarged. Its right edge and top are the room's.
QRectF logoPlace(QSizeF logo, const QRectF& room);

} // namespace report::print
