#pragma once
// Pictures for image and picture boxes, loaded from files.
#include <QPixmap>
#include <QString>

namespace platform::ui {

// A missing file raises error 53, a file that is no picture error 481; "" gives no picture.
QPixmap loadPicture(const QString& path);

} // namespace platform::ui
