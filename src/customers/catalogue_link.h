#pragma once
// What the customer page asks of the catalogue: its page and its array-layout window. The
// catalogue page answers and the main window hands it over (services::MainFrame::catalogueLink),
// so no customer file needs a catalogue window itself.

namespace customers {

class CatalogueLink {
public:
    // Refills the array window from CurArray and takes the window's group totals into CurArray.
    virtual void refillArrayWindow() = 0;
    // Empties the window's choices (and, for no customer, its free text and coefficients).
    virtual void clearArrayWindow(bool noCustomer) = 0;
    // Recomputes the window's total, then shows it modeless with the main window hidden.
    virtual void showArrayWindow() = 0;

    // Removes the photo reference of the sheet shown.
    virtual void deleteShownPhoto() = 0;

protected:
    ~CatalogueLink() = default;
};

} // namespace customers
