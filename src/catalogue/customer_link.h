#pragma once
// What the catalogue windows ask of the customer page.
#include <QString>

namespace catalogue {

// CmdPicReg indexes, all served by the customer page.
struct PictureButton {
    enum : int { Customer = 0, ModulePhoto = 2, PowConPhoto = 4 };
};

// Lets catalogue files do without the customer page.
class CustomerLink {
public:
    // False when the save was refused or failed.
    virtual bool saveCustomer(bool showMessage) = 0;
    // Rated array total, read by the customer save.
    virtual void showModulePmMax(const QString& text) = 0;
    // index: a PictureButton.
    virtual void registerPhoto(int index) = 0;
    // So the page shows the catalogue's stored values.
    virtual void reopenChosenCustomer() = 0;

protected:
    ~CustomerLink() = default;
};

} // namespace catalogue
