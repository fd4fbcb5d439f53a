#pragma once
// What the customer page asks of the catalogue windows.

namespace customers {

// Via MainFrame::catalogueLink: customers need no catalogue window.
class CatalogueLink {
public:
    // From CurArray; takes the window's group totals back into it.
    virtual void refillArrayWindow() = 0;
    // noCustomer also empties free text and coefficients.
    virtual void clearArrayWindow(bool noCustomer) = 0;
    // Recomputes the total; modeless, with the main window hidden.
    virtual void showArrayWindow() = 0;

    // Clears the shown sheet's photo reference; the file stays.
    virtual void deleteShownPhoto() = 0;

protected:
    ~CatalogueLink() = default;
};

} // namespace customers
