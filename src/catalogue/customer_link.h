#pragma once
// What the catalogue windows ask of the customer page.
#include <QString>

namespace catalogue {

// CmdPicReg indexes; the customer page's handler serves all three.
struct PictureButton {
    enum : int { Customer = 0, ModulePhoto = 2, PowConPhoto = 4 };
};

// Via MainFrame::customerLink: catalogue needs no customer page.
class CustomerLink {
public:
    // False when the save was refused or failed.
    virtual bool saveCustomer(bool showMessage) = 0;
    // The array's rated total; the customer save reads it.
    virtual void showModulePmMax(const QString& text) = 0;
    // index: a PictureButton; runs the customer page's picture command.
    virtual void registerPhoto(int index) = 0;
    // So the page shows the catalogue's stored values.
    virtual void reopenChosenCustomer() = 0;

protected:
    ~CustomerLink() = default;
};

} // namespace catalogue
