/*
 * Holds the checks run before a customer is saved; they look at names and texts only and change
 * nothing. Each returns the first problem it meets, or nullopt when there is none, so the order of
 * tests inside a check decides what the user is told. Refusals about a history carry its slot,
 * which lets the caller point to the page.
 */
#include "customers/core/customer_save_checks.h"

#include "customers/core/customer_tree.h"
#include "platform/files/cp932.h"
#include "services/core/text_helpers.h"
#include "text/core/text_numbers.h"

#include <tuple>

namespace customers {

std::optional<BoxRefusal> boxRefusal(const QString& manageNo, const QString& name, const QString& historyName,
                                     int historySlot)
{
    if (manageNo.isEmpty() || name.isEmpty())
        return BoxRefusal{texts::NumberOrNameEmpty};
    if (!services::IsAllSingleByte(manageNo))
        return BoxRefusal{texts::NumberNotSingleByte};
    // The folder starts with it: a leading period hides it.
    if (manageNo.startsWith(u'.'))
        return BoxRefusal{texts::NumberForbiddenCharacter, texts::RuleLeadingPeriod};
    // Number, name, then history name: with several bad boxes the earliest is reported. The tuples
    // only refer to the caller's strings, and only the history entry carries a slot.
    const std::tuple<const QString&, int, std::vector<int>> boxes[] = {
        {manageNo, texts::NumberForbiddenCharacter, {}},
        {name, texts::NameForbiddenCharacter, {}},
        {historyName, texts::HistoryNameForbiddenCharacter, {historySlot}}};
    for (const auto& [text, refusal, historySlots] : boxes)
        if (!services::FileNameErrorCheck(text))
            return BoxRefusal{refusal, texts::RuleForbiddenCharacter, historySlots};
    return std::nullopt;
}

std::optional<Refusal> historyListRefusal(const std::array<WorkHistory, HistorySlots>& histories)
{
    // Slot 99, a full customer's spare page, is never a folder.
    constexpr int lastChecked = HistorySlots - 2;
    for (int i = 0; i < lastChecked; ++i) {
        const WorkHistory& history = histories[i];
        // Unnamed slots are skipped, or two blank pages would count as a name used twice. Starting
        // j after i compares a pair once, and both slots go into the refusal.
        if (!history.Title.isEmpty())
            for (int j = i + 1; j <= lastChecked; ++j)
                if (histories[j].Title == history.Title)
                    return Refusal{texts::HistoryNameTwice, {}, {i, j}};
        if (history.Title.isEmpty() && !history.Date.isEmpty())
            return Refusal{texts::HistoryDateWithoutName, {}, {i}};
    }
    return std::nullopt;
}

std::optional<Refusal> pathRefusal(const QString& saveFolder, const QString& customerFolderName,
                                   const QString& historyName, int historySlot)
{
    // The customer's own path comes first, since no history name can cure it; that refusal
    // therefore names no slot.
    if (customerPathTooLong(saveFolder, customerFolderName))
        return Refusal{texts::PathTooLong};
    if (historyPathTooLong(saveFolder, customerFolderName, historyName))
        return Refusal{texts::PathTooLong, {}, {historySlot}};
    return std::nullopt;
}

std::optional<QString> unwritableText(const std::vector<NamedText>& texts)
{
    // The order of the list decides which text is named when several do not fit.
    for (const NamedText& named : texts)
        if (!platform::files::fitsCp932(named.text))
            return named.name;
    return std::nullopt;
}

// With the title empty, historyTyped can be true only through a memo or a contractor cell, so a
// blank page passes.
std::optional<Refusal> unnamedHistoryWithContent(const CustomerState& state)
{
    // Slot 99, a full customer's spare page, is never written.
    for (int slot = 0; slot < HistorySlots - 1; ++slot)
        if (state.WorkHistoryList[std::size_t(slot)].Title.isEmpty() && state.historyTyped(slot))
            return Refusal{texts::UnnamedHistoryWithMemo, {}, {slot}};
    return std::nullopt;
}

} // namespace customers
