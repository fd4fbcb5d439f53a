#pragma once
// Telling the user that a field does not take what was typed, and what it takes; the field is
// named by its caption as the window shows it.
#include "platform/numbers/typed_values.h"

#include <QString>

namespace services {

class ProgramBasics;

void showNotANumber(ProgramBasics& program, platform::numbers::NumberForm form, const QString& caption);

} // namespace services
