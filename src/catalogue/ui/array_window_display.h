#pragma once
// Refilling the array-layout window from the open customer's `CurArray`, emptying it and showing it.
class Program;

namespace services {
class MainFrame;
}

namespace catalogue {

// Empties the window and fills it from `CurArray`: stored makers and models are chosen again by
// name (letter case ignored), which also takes each group's coefficients from the catalogue
// afresh; a name the catalogue no longer holds shows as no choice. Stores run the window's
// handlers as a user's choices would. Faults reach the caller.
void ArraySetDisplay(Program& program);

// The window on its first tab, refilled from CurArray; CurArray then takes the window's group
// totals.
void refillArrayWindow(Program& program);
// Empties the window's choices (and, for no customer, its free text and coefficients).
void clearArrayWindow(Program& program, bool noCustomer);
// Recomputes the window's total, then shows it modeless with the main window hidden.
void showArrayWindow(Program& program, services::MainFrame& main);

} // namespace catalogue
