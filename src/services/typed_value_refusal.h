#pragma once
// Telling what a field takes when typing is refused.
#include "platform/numbers/typed_values.h"

#include <QString>

namespace services {

class ProgramBasics;

// `caption`: as the window shows it.
void showNotANumber(ProgramBasics& program, platform::numbers::NumberForm form, const QString& caption);

} // namespace services
