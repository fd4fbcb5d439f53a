#pragma once
// Checks a customer save passes before writing, in order.
#include "customers/core/customer_model.h"
#include "customers/core/save_refusal.h"

#include <QString>
#include <optional>
#include <vector>

namespace customers {

// `rule`: the folder-name rule broken, 0 for none.
struct BoxRefusal {
    int text;
    int rule = 0;
    std::vector<int> historySlots = {};
};

// `historyName` belongs to `historySlot`.
std::optional<BoxRefusal> boxRefusal(const QString& manageNo, const QString& name, const QString& historyName,
                                     int historySlot);
// A name used twice (both told) or a dated history with no name.
std::optional<Refusal> historyListRefusal(const std::array<WorkHistory, HistorySlots>& histories);
// Checks the longest paths the customer will hold.
std::optional<Refusal> pathRefusal(const QString& saveFolder, const QString& customerFolderName,
                                   const QString& historyName, int historySlot);

// `name`: what the page calls the text.
struct NamedText {
    QString name;
    QString text;
};
// Name of the first text code page 932 cannot hold.
std::optional<QString> unwritableText(const std::vector<NamedText>& texts);

// Only named histories are saved: what was typed would be lost.
std::optional<Refusal> unnamedHistoryWithContent(const CustomerState& state);

} // namespace customers
