#pragma once
// Refilling the array-layout window from the open customer's `CurArray`.
class Program;

namespace catalogue {

// Empties the window and fills it from `CurArray`: stored makers and models are chosen again by
// name (letter case ignored), which also takes each group's coefficients from the catalogue
// afresh; a name the catalogue no longer holds shows as no choice. Stores run the window's
// handlers as a user's choices would. Faults reach the caller.
void ArraySetDisplay(Program& program);

} // namespace catalogue
