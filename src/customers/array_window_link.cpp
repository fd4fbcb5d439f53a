#include "customers/array_window_link.h"

#include "customers/customer_page.h"
#include "program.h"

// The array-layout window is not part of the program yet: until it is, the page shows the stored
// total and nothing else happens here.
namespace customers {

void refillArrayWindow(Program& program, CustomerPage& page)
{
    page.LblModulePmMax.setCaption(program.customers.CurArray.PmMaxText);
}

void clearArrayWindow(Program&, bool) {}

void showArrayWindow(Program&, shell::FrmMain&) {}

} // namespace customers
