#pragma once
// The customer page's calls on catalogue windows.

namespace customers {

// Lets customer files do without catalogue windows.
class CatalogueLink {
public:
    // From CurArray; its group totals go back into it.
    virtual void refillArrayWindow() = 0;
    // noCustomer: free text and coefficients too.
    virtual void clearArrayWindow(bool noCustomer) = 0;
    // Modeless, main window hidden; total recomputed.
    virtual void showArrayWindow() = 0;

    // Clears the reference only; the file stays.
    virtual void deleteShownPhoto() = 0;

protected:
    ~CatalogueLink() = default;
};

} // namespace customers
