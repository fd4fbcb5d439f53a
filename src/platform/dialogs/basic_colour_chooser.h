#pragma once
// Qt's 48 basic colours: custom ones can't be kept.
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace platform::dialogs {

// Starts on black; empty words keep Qt's. Tests
// find "basicColourChooser" and "basicColour<n>".
std::optional<std::uint32_t> chooseBasicColour(QWidget* parent, const QString& okWord, const QString& cancelWord);

} // namespace platform::dialogs
