#pragma once
// Filling and showing the array-layout window.
class Program;

namespace services {
class MainFrame;
}

namespace catalogue {

// Chooses CurArray's makers and models through the
// handlers, so coefficients come afresh; unknown names
// show none. Faults reach the caller.
void ArraySetDisplay(Program& program);

// CurArray then takes the group totals.
void refillArrayWindow(Program& program);
// noCustomer: the free text and coefficients too.
void clearArrayWindow(Program& program, bool noCustomer);
// Modeless, with the main window hidden.
void showArrayWindow(Program& program, services::MainFrame& main);

} // namespace catalogue
