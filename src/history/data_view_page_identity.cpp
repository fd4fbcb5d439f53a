/*
 * Places the identity rows of a page and fills its customer lists. The controls are made in the
 * arrays the caller passes in, four rows under `top`: customer code, name, site and history, with
 * a caption before each. The two customer lists are filled separately, from one list of entries.
 */
#include "history/data_view_page_identity.h"

namespace history {

namespace {
constexpr int RowStep = 330;
constexpr int CaptionLeft = 120, CaptionWidth = 1700;
constexpr int FieldLeft = 1860, FieldWidth = 5700, CodeWidth = 1800;
} // namespace

void addIdentityRows(const IdentityControls& controls, int index, platform::ui::Container& page, int top)
{
    // Captions take elements 0 to 3 whatever `index` is. With `top` 100, row 2 has its caption at
    // 100 + 660 + 45 = 805.
    for (int row = 0; row < 4; ++row) {
        platform::ui::Label& caption = controls.captions.add(row, page);
        caption.Move(CaptionLeft, top + row * RowStep + 45, CaptionWidth, 240);
        caption.setTransparent(true);
    }
    controls.codes.add(index, page).Move(FieldLeft, top, CodeWidth, 300);
    controls.codeShown.add(index, page).Move(FieldLeft + CodeWidth + 120, top + 45, CodeWidth, 240);
    controls.codeShown[index].setVisible(false);
    controls.names.add(index, page).Move(FieldLeft, top + RowStep, FieldWidth, 300);
    controls.sites.add(index, page).Move(FieldLeft, top + 2 * RowStep + 45, FieldWidth, 240);
    controls.histories.add(index, page).Move(FieldLeft, top + 3 * RowStep, FieldWidth, 300);
}

void fillCustomerCombos(platform::ui::ComboBox& codes, platform::ui::ComboBox& names,
                        const std::vector<customers::UserListEntry>& list)
{
    names.Clear();
    codes.Clear();
    // One pass fills both lists, so names and codes are added in the same order.
    for (const customers::UserListEntry& entry : list) {
        names.AddItem(entry.Name);
        codes.AddItem(entry.ManageNo);
    }
}

} // namespace history
