#pragma once
// Qt's own file dialog opens at one small size whatever it lists and whatever the language; its
// columns then cut dates, types and the names of places short.
class QFileDialog;

namespace platform::dialogs {

// From its showing on, each folder the dialog lists widens its columns, and its places bar, to
// what they hold, and the dialog itself as far as the screen allows.
void fitToContents(QFileDialog& dialog);

} // namespace platform::dialogs
