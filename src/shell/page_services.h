#pragma once
// What the main window's backup asks of the catalogue page: the sheet shown and reading its
// catalogue again, with or without the main window loaded.
class Program;

namespace shell::pages {

// The catalogue sheet shown (0 modules, 1 power conditioners).
int catalogueSheet(const Program& program);
// Reads the sheet's catalogue again and rebuilds its lists.
void reloadCatalogue(Program& program, int sheet);

} // namespace shell::pages
