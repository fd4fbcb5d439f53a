#include "customers/main_buttons.h"

namespace customers {

// The commands come with the customer page.
void CmdBtn_Click(Program&, shell::FrmMain&, int) {}

} // namespace customers
