/*
 * Judges a key press by its code alone, once a non-zero shift state has ruled it out.
 */
#include "services/edit_keys.h"

#include "platform/ui/keys.h"

namespace services {

bool marksEdit(int keyCode, int shift)
{
    if (shift != 0)
        return false;
    namespace key = platform::ui::key;
    // Numpad0 + 15 closes a range of 16 codes, more than ten digits.
    return (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')
        || (keyCode >= key::Numpad0 && keyCode <= key::Numpad0 + 15) || keyCode == key::Space || keyCode == key::Delete
        || keyCode == key::Back || keyCode == key::Return;
}

} // namespace services
