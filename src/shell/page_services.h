#pragma once
// What the main window's frame asks of its pages: saving the open customer and storing the
// catalogue entry shown. Each page answers in its own subsystem.
#include "catalogue/catalogue_model.h"

#include <QString>

class Program;

namespace shell::pages {

// Saves the open customer (with the "Save OK" message when asked); false when the save was
// refused or failed.
bool saveCustomer(Program& program, bool showMessage);

// The customer page's rated total of the array (`LblModulePmMax`), which the customer save reads.
void setModulePmMax(Program& program, const QString& text);

// The catalogue sheet shown (0 modules, 1 power conditioners).
int catalogueSheet(const Program& program);
// Reads the sheet's catalogue again and rebuilds its lists.
void reloadCatalogue(Program& program, int sheet);
// Gives the array-layout window the maker names of a kind after every catalogue read (none when
// the catalogue has no maker).
void refillArrayMakerLists(Program& program, catalogue::Kind kind);

} // namespace shell::pages
