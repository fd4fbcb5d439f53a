#pragma once
// Program-wide state of the shell.
#include <QString>
#include <array>
#include <cstdint>

namespace shell {

enum Page { PageCustomers = 0, PageDataView = 1, PageReceived = 2, PageCatalogue = 3 };

struct ShellState {
    QString SaveFolder; // the data root, without a final separator
    std::int32_t SortCol = 0;
    std::int32_t SortContition = 0;
    std::array<bool, 4> EditFlags{}; // one unsaved-edit flag per main-window page
    QString MessText;                // the text of the one-second message window
};

} // namespace shell
