#pragma once
// The checks a customer save passes before anything is written, in the order they are made. Each
// gives the text of its refusal, or nothing.
#include "customers/core/customer_model.h"
#include "customers/core/save_refusal.h"

#include <QString>
#include <optional>
#include <vector>

namespace customers {

// A refused box: the text that names the box, for a name that cannot be a folder name the text
// of the rule it breaks (0 for none), and for the history-name box the history on show.
struct BoxRefusal {
    int text;
    int rule = 0;
    std::vector<int> historySlots = {};
};

// The number, name and history-name boxes (checks 1 to 5); the history name is that of
// `historySlot`.
std::optional<BoxRefusal> boxRefusal(const QString& manageNo, const QString& name, const QString& historyName,
                                     int historySlot);
// The construction histories in memory: a name used twice (both histories told), a dated history
// without a name.
std::optional<Refusal> historyListRefusal(const std::array<WorkHistory, HistorySlots>& histories);
// The longest paths the customer will hold, with history `historySlot` named `historyName`.
std::optional<Refusal> pathRefusal(const QString& saveFolder, const QString& customerFolderName,
                                   const QString& historyName, int historySlot);

// A text the save writes, under the name the page shows it with.
struct NamedText {
    QString name;
    QString text;
};
// The name of the first text that code page 932 cannot hold: the files could not keep it.
std::optional<QString> unwritableText(const std::vector<NamedText>& texts);

// The first history without a name that holds a memo or a contractor: the save writes only named
// histories, so what was typed there would be dropped.
std::optional<Refusal> unnamedHistoryWithContent(const CustomerState& state);

} // namespace customers
