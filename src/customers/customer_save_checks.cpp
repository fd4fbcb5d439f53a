/*
 * Looks for reasons to refuse a customer's typed data: empty or unusable names, histories that
 * clash or lack a name, paths that are too long, and text that cp932 cannot hold. Each check stops
 * at its first finding and returns it, while nullopt means it found nothing. The checks change
 * nothing and share no state, so none depends on another having run; showing the refusal is left
 * to the caller.
 */
#include "customers/customer_save_checks.h"

#include "customers/customer_tree.h"
#include "platform/files/cp932.h"
#include "services/text_helpers.h"
#include "text/text_numbers.h"

namespace customers {

namespace {

// Gives 0 when there is no fault; boxRefusal asks only after it has found one.
int ruleText(services::FileNameFault fault)
{
    switch (fault) {
    case services::FileNameFault::ForbiddenCharacter: return texts::RuleForbiddenCharacter;
    case services::FileNameFault::LeadingPeriod: return texts::RuleLeadingPeriod;
    case services::FileNameFault::TrailingPeriodOrBlank: return texts::RuleTrailingPeriodOrBlank;
    case services::FileNameFault::None: break;
    }
    return 0;
}

} // namespace

std::optional<BoxRefusal> boxRefusal(const QString& manageNo, const QString& name, const QString& historyName)
{
    if (manageNo.isEmpty() || name.isEmpty())
        return BoxRefusal{texts::NumberOrNameEmpty};
    if (!services::IsAllSingleByte(manageNo))
        return BoxRefusal{texts::NumberNotSingleByte};
    // The order decides which refusal wins: with a forbidden character in both number and name,
    // the number is reported.
    const std::pair<const QString&, int> boxes[] = {{manageNo, texts::NumberForbiddenCharacter},
                                                    {name, texts::NameForbiddenCharacter},
                                                    {historyName, texts::HistoryNameForbiddenCharacter}};
    for (const auto& [text, refusal] : boxes)
        if (const services::FileNameFault fault = services::fileNameFault(text); fault != services::FileNameFault::None)
            return BoxRefusal{refusal, ruleText(fault)};
    return std::nullopt;
}

std::optional<int> historyListRefusal(const std::array<WorkHistory, HistorySlots>& histories)
{
    // Slot 99 is the spare page of a full customer and never becomes a folder of its own.
    constexpr int lastChecked = HistorySlots - 2;
    // Each pair of titles is compared once, from the lower slot: the same title in slots 3 and 7
    // is found at i = 3, j = 7. Empty titles are not compared, so several unnamed slots do not
    // count as twins.
    for (int i = 0; i < lastChecked; ++i) {
        const WorkHistory& history = histories[i];
        if (!history.Title.isEmpty())
            for (int j = i + 1; j <= lastChecked; ++j)
                if (histories[j].Title == history.Title)
                    return texts::HistoryNameTwice;
        if (history.Title.isEmpty() && !history.Date.isEmpty())
            return texts::HistoryDateWithoutName;
    }
    return std::nullopt;
}

std::optional<int> pathRefusal(const QString& saveFolder, const QString& customerFolderName,
                               const QString& historyName)
{
    if (customerPathTooLong(saveFolder, customerFolderName)
        || historyPathTooLong(saveFolder, customerFolderName, historyName))
        return texts::PathTooLong;
    return std::nullopt;
}

// The order of the vector decides which name is returned when several texts do not fit.
std::optional<QString> unwritableText(const std::vector<NamedText>& texts)
{
    for (const NamedText& named : texts)
        if (!platform::files::fitsCp932(named.text))
            return named.name;
    return std::nullopt;
}

// Slot 0 is a valid answer, so a caller must test whether there is a value, not whether the number
// is zero. A date alone does not count as content here.
std::optional<int> unnamedHistoryWithContent(const CustomerState& state)
{
    // Slot 99 is the spare page of a full customer, never written.
    for (int slot = 0; slot < HistorySlots - 1; ++slot) {
        const auto index = std::size_t(slot);
        if (!state.WorkHistoryList[index].Title.isEmpty())
            continue;
        const ContractorRec& contractors = state.ContractorList[index];
        bool typed = !state.WorkHistoryList[index].Memo.isEmpty();
        for (int row = 0; row < ContractorRows; ++row)
            typed = typed || !contractors.CompanyName[row].isEmpty() || !contractors.Tel[row].isEmpty()
                || !contractors.Charge[row].isEmpty();
        if (typed)
            return slot;
    }
    return std::nullopt;
}

} // namespace customers
