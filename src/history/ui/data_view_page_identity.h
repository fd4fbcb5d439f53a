#pragma once
// The customer and construction-history choice at the top of both measurement pages: four
// captioned rows (management number, customer name, site name, construction history).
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

// Loads element `index` of each array on `page`, the rows from `top` down, within x 120 to 7560.
void addIdentityRows(const IdentityControls& controls, int index, platform::ui::Container& page, int top);

// The pair of customer combos of a page, kept on one entry: choosing a customer by either reads
// it (details, array layout, construction histories), shows its name and site and lists its
// histories, then runs `chosen` for what the page adds. The customer is read once per choice.
class CustomerChoice {
public:
    CustomerChoice(Program& program, platform::ui::ComboBox& codes, platform::ui::ComboBox& names,
                   platform::ui::Label& userName, platform::ui::Label& siteName, platform::ui::ComboBox& histories);

    // Both combos anew, in the customer list's order; each entry opens the folder it was read from.
    void fill(const std::vector<customers::UserListEntry>& list);
    void CmbCodeName_Click();
    void CmbUserName_Click();
    std::function<void()> chosen;
    // The chosen customer's folder (its name in the customer folders); empty while none is chosen.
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
