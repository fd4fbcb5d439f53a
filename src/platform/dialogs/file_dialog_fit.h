#pragma once
// Widening Qt's file dialog to what it lists.
class QFileDialog;

namespace platform::dialogs {

// Qt's opens small, cutting dates, types and places.
// Widens to each folder, as far as the screen allows.
void fitToContents(QFileDialog& dialog);

} // namespace platform::dialogs
