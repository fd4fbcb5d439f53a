#pragma once
// What the catalogue's page and array-layout window ask of the customer page. The customer page
// answers and the main window hands it over (services::MainFrame::customerLink), so no catalogue
// file needs the customer page itself.
#include <QString>

namespace catalogue {

// The indexes of CmdPicReg: the customer page's button holds Customer, the catalogue page's the
// photos; the customer page's handler serves all three.
struct PictureButton {
    enum : int { Customer = 0, ModulePhoto = 2, PowConPhoto = 4 };
};

class CustomerLink {
public:
    // Saves the open customer (with the "Save OK" message when asked); false when the save was
    // refused or failed.
    virtual bool saveCustomer(bool showMessage) = 0;
    // The page's rated total of the array, which the customer save reads.
    virtual void showModulePmMax(const QString& text) = 0;
    // Registering a catalogue photo (a PictureButton) is the customer page's picture command.
    virtual void registerPhoto(int index) = 0;
    // Opens the chosen customer again, so it shows the catalogue's stored values.
    virtual void reopenChosenCustomer() = 0;

protected:
    ~CustomerLink() = default;
};

} // namespace catalogue
