#pragma once
// Pictures loaded from files.
#include <QPixmap>
#include <QString>

namespace platform::ui {

// Errors 53 (missing), 481 (no picture); "": none.
QPixmap loadPicture(const QString& path);

} // namespace platform::ui
