#pragma once
// Backup's catalogue page calls, window loaded or not.
class Program;

namespace shell::pages {

// 0 modules, 1 power conditioners.
int catalogueSheet(const Program& program);
// Also rebuilds its lists.
void reloadCatalogue(Program& program, int sheet);

} // namespace shell::pages
