#pragma once
// Telling the user what a field takes when it refused the typed text.
#include "platform/numbers/typed_values.h"

#include <QString>

namespace services {

class ProgramBasics;

// `caption`: the field's caption as the window shows it.
void showNotANumber(ProgramBasics& program, platform::numbers::NumberForm form, const QString& caption);

} // namespace services
