#pragma once
// The colour chooser: only Qt's 48 basic colours, as a colour defined by hand has nowhere to be kept.
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace platform::dialogs {

// Modal; starts on black. The dialog is named "basicColourChooser" and the swatch of
// QColorDialog::standardColor(n) "basicColour<n>". Empty words leave Qt's own.
// The chosen colour as &H00BBGGRR; nullopt when cancelled.
std::optional<std::uint32_t> chooseBasicColour(QWidget* parent, const QString& okWord, const QString& cancelWord);

} // namespace platform::dialogs
