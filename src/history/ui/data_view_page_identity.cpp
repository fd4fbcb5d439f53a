/*
 * Lays out the four customer rows of a page and keeps the code and name combos on the same
 * customer. A click on either combo ends in CmbCodeName_Click, which moves the name combo along,
 * reads the customer into the program's state and fills the labels and the history combo from
 * there before `chosen` runs. The two combos and folders_ share one index, so they have to be
 * filled together and in the same order.
 */
#include "history/ui/data_view_page_identity.h"

#include "catalogue/core/array_group_values.h"
#include "customers/customer_files.h"
#include "platform/dialogs/dialogs.h"
#include "platform/error_box.h"
#include "program.h"
#include "services/core/program_identity.h"

#include <QScopedValueRollback>

namespace history {

namespace {
constexpr int IdentityRowStep = 330;
constexpr int CaptionLeft = 120, CaptionWidth = 1700;
constexpr int FieldLeft = 1860, FieldWidth = 5700, CodeWidth = 1800;
} // namespace

// Combos are 300 high and start at the row's top; labels are 240 high and start 45 lower, to stand
// level with them. With a step of 330 the last row starts at top + 990.
void addIdentityRows(const IdentityControls& controls, int index, platform::ui::Container& page, int top)
{
    for (int row = 0; row < 4; ++row) {
        platform::ui::Label& caption = controls.captions.add(row, page);
        caption.Move(CaptionLeft, top + row * IdentityRowStep + 45, CaptionWidth, 240);
        caption.setTransparent(true);
    }
    controls.codes.add(index, page).Move(FieldLeft, top, CodeWidth, 300);
    controls.codeShown.add(index, page).Move(FieldLeft + CodeWidth + 120, top + 45, CodeWidth, 240);
    controls.codeShown[index].setVisible(false);
    controls.names.add(index, page).Move(FieldLeft, top + IdentityRowStep, FieldWidth, 300);
    controls.sites.add(index, page).Move(FieldLeft, top + 2 * IdentityRowStep + 45, FieldWidth, 240);
    controls.histories.add(index, page).Move(FieldLeft, top + 3 * IdentityRowStep, FieldWidth, 300);
}

CustomerChoice::CustomerChoice(Program& program, platform::ui::ComboBox& codes, platform::ui::ComboBox& names,
                               platform::ui::Label& userName, platform::ui::Label& siteName,
                               platform::ui::ComboBox& histories)
    : program_(program), codes_(codes), names_(names), userName_(userName), siteName_(siteName), histories_(histories)
{
    codes_.Click = {"CmbCodeName_Click", [this] { CmbCodeName_Click(); }};
    names_.Click = {"CmbUserName_Click", [this] { CmbUserName_Click(); }};
}

void CustomerChoice::fill(const std::vector<customers::UserListEntry>& list)
{
    names_.Clear();
    codes_.Clear();
    folders_.clear();
    // One entry goes into all three lists per pass, so combo entry 2 opens folders_[2]. No entry
    // is chosen here.
    for (const customers::UserListEntry& entry : list) {
        names_.AddItem(entry.Name);
        codes_.AddItem(entry.ManageNo);
        folders_.push_back(entry.Folder);
    }
}

QString CustomerChoice::folder() const
{
    // With no choice the index is negative, which must be caught before the cast to an unsigned
    // type.
    const int chosen = codes_.ListIndex();
    return chosen >= 0 && chosen < int(folders_.size()) ? folders_[std::size_t(chosen)] : QString();
}

void CustomerChoice::CmbUserName_Click()
{
    // Set while CmbCodeName_Click moves this combo. Without the test the code handler would be
    // started again from inside itself.
    if (pairing_)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("CmbUserName_Click"), [&] {
        // With both combos on the same entry already there is nothing to move, so the code handler
        // is called directly and the customer is read again.
        if (codes_.ListIndex() == names_.ListIndex())
            return CmbCodeName_Click();
        codes_.setListIndex(names_.ListIndex()); // runs CmbCodeName_Click
    });
}

void CustomerChoice::CmbCodeName_Click()
{
    if (codes_.ListIndex() < 0)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("CmbCodeName_Click"), [&] {
        {
            // Held only while the name combo moves; the rollback also clears it if that step
            // throws, so later name clicks still count.
            const QScopedValueRollback<bool> pairing(pairing_, true);
            names_.setListIndex(codes_.ListIndex());
        }
        userName_.setCaption(names_.Text());
        // The site name and the history list below come from the state this call fills, so they
        // must follow it.
        readCustomer();
        siteName_.setCaption(program_.customers.CurUser.SiteName);
        histories_.Clear();
        const customers::CustomerState& state = program_.customers;
        for (int k = 0; k < state.WorkHistoryCount; ++k)
            histories_.AddItem(state.WorkHistoryList[std::size_t(k)].Title);
        if (chosen)
            chosen();
    });
}

// Not stored with the customer: the catalogue gives the
// group values, as in the array window, for corrections.
void CustomerChoice::readCustomer()
{
    customers::CustomerState& state = program_.customers;
    const customers::CustomerPlace place{program_.shell.SaveFolder, customers::TreeNames::fromTexts(program_.lang)};
    const customers::ReadReport report =
        customers::UserDataRead(state, place, folder());
    // Works on the array just read, and runs before the warning so that the group values are in
    // place while the dialog is open.
    catalogue::refillGroupValues(state.CurArray, program_.catalogue.ModuleCatalog);
    if (report.needsWarning())
        platform::dialogs::inform(program_.dialogs(), customers::readWarning(report, program_.lang.LangText),
                                  services::ProgramTitle, platform::dialogs::Icon::Warning);
}

} // namespace history
