#pragma once
// What the catalogue's page and array-layout window ask of the customer page. The customer page
// answers and the main window hands it over (services::MainFrame::customerLink), so no catalogue
// file needs the customer page itself.
#include <QString>

namespace catalogue {

class CustomerLink {
public:
    // Saves the open customer (with the "Save OK" message when asked); false when the save was
    // refused or failed.
    virtual bool saveCustomer(bool showMessage) = 0;
    // The page's rated total of the array, which the customer save reads.
    virtual void showModulePmMax(const QString& text) = 0;
    // Registering a catalogue photo (button `index`) is the customer page's picture command.
    virtual void registerPhoto(int index) = 0;
    // Opens the chosen customer again, so it shows the catalogue's stored values.
    virtual void reopenChosenCustomer() = 0;

protected:
    ~CustomerLink() = default;
};

} // namespace catalogue
