#pragma once
// The forms' fixed-pitch and proportional faces.
#include <QStringList>

namespace platform::ui::fonts {

// Each is a Latin face, then an IPA face. IPA draws
// Japanese but U+005C as a yen sign and small points
// like commas; the Latin face (an installed one with
// the IPA line) draws letters, digits and symbols.
inline constexpr char Gothic[] = "KVT Gothic";
inline constexpr char PGothic[] = "KVT PGothic";

// First to last; empty for any other name.
QStringList families(const QString& name);

// Call right after the QGuiApplication; idempotent.
void install();

} // namespace platform::ui::fonts
