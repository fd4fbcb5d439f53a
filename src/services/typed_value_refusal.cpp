/*
 * Picks the warning text that matches the kind of number a field takes and shows it under the
 * window's caption.
 */
#include "services/typed_value_refusal.h"

#include "services/messages.h"
#include "services/program_basics.h"
#include "text/core/text_numbers.h"

namespace services {

void showNotANumber(ProgramBasics& program, platform::numbers::NumberForm form, const QString& caption)
{
    using platform::numbers::NumberForm;
    // Any form other than Whole and Decimal gets the signed-number text.
    const int text = form == NumberForm::Whole     ? texts::NotAWholeNumber
                     : form == NumberForm::Decimal ? texts::NotANumber
                                                   : texts::NotASignedNumber;
    showTextAbout(program, text, platform::dialogs::Icon::Warning, caption);
}

} // namespace services
