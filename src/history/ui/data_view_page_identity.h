#pragma once
// The customer choice atop both measurement pages.
#include "customers/core/customer_model.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"

#include <functional>

class Program;

namespace history {

struct IdentityControls {
    platform::ui::ControlArray<platform::ui::Label>& captions; // elements 0 to 3
    platform::ui::ControlArray<platform::ui::ComboBox>& codes;
    platform::ui::ControlArray<platform::ui::ComboBox>& names;
    platform::ui::ControlArray<platform::ui::Label>& sites;
    platform::ui::ControlArray<platform::ui::ComboBox>& histories;
    platform::ui::ControlArray<platform::ui::Label>& codeShown; // holds the chosen number; not shown
};

// Rows from `top` down, within x 120 to 7560.
void addIdentityRows(const IdentityControls& controls, int index, platform::ui::Container& page, int top);

// The code and name combos, kept on one entry. Either
// reads the customer once, then `chosen` runs.
class CustomerChoice {
public:
    CustomerChoice(Program& program, platform::ui::ComboBox& codes, platform::ui::ComboBox& names,
                   platform::ui::Label& userName, platform::ui::Label& siteName, platform::ui::ComboBox& histories);

    // Each entry opens the folder it was read from.
    void fill(const std::vector<customers::UserListEntry>& list);
    void CmbCodeName_Click();
    void CmbUserName_Click();
    std::function<void()> chosen;
    // Its folder name; empty if none.
    QString folder() const;

private:
    void readCustomer();

    Program& program_;
    platform::ui::ComboBox& codes_;
    platform::ui::ComboBox& names_;
    platform::ui::Label& userName_;
    platform::ui::Label& siteName_;
    platform::ui::ComboBox& histories_;
    bool pairing_ = false; // the code combo is moving the name combo
    std::vector<QString> folders_; // by combo entry
};

} // namespace history
