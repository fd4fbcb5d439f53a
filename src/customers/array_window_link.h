#pragma once
// What the customer page asks of the array-layout window: refilling it from the open customer's
// layout, emptying it, recomputing its total and showing it. Every such call goes through here.
class Program;

namespace services {
class MainFrame;
}

namespace customers {

class CustomerPage;

// Refills the window from CurArray, shows the array's total on the page and takes the window's
// group totals into CurArray.
void refillArrayWindow(Program& program, CustomerPage& page);
// Empties the window's choices (and, for no customer, its free text and coefficients).
void clearArrayWindow(Program& program, bool noCustomer);
// Recomputes the window's total, then shows it modeless with the main window hidden.
void showArrayWindow(Program& program, services::MainFrame& main);

} // namespace customers
