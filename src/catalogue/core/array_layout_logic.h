#pragma once
// The calculations of the array-layout window, free of widgets: rated-power totals, the group
// coefficients taken from a module model, stored names and group numbers found in lists, the
// copy buffer of one group, and the keys that mark the window edited.
#include "catalogue/core/catalogue_model.h"
#include "customers/core/customer_model.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

namespace catalogue {

// The texts of one module row that the totals read.
struct CountedRow {
    QString Pm, Series, Parallel;
};

// A total is known only when every row it counts reads as the numbers it shows (see
// customers::readsAsNumber).
struct LayoutTotals {
    std::optional<double> total;
    std::array<std::optional<double>, customers::BlockCount> groups{};
};

// Each row adds Pm x series x parallel; an empty Pm or series adds nothing, an empty or zero
// parallel count counts as one string. The overall total takes the parallel count as entered
// (2.5 counts 2.5 times), a group total takes it rounded half to even (2.5 counts 2). A row whose
// Pm or count is no number leaves its group and the layout without a total, and a parallel count
// too large to round its group; the other groups keep theirs.
LayoutTotals layoutTotals(const std::array<CountedRow, customers::RowCount>& rows);

// The shown form of a total: plain decimal, no thousands separators, up to 15 digits; empty for
// a total that is not known.
QString totalText(std::optional<double> total);

// Whether a parallel count can be taken: its rounded value must fit a 32-bit integer.
bool parallelCountAccepted(QStringView text);

// Whether a typed series or parallel count can be saved: whatever the totals read as a number
// ("2.5" and "-1" too, see customers::readsAsNumber), empty, or the count as stored (`stored`),
// whatever its shape.
bool typedCountTaken(QStringView typed, QStringView stored);

// The list position of a stored power-conditioner group number: whole numbers 1 to 10 only
// ("3" -> 2); any other text shows no group.
std::optional<int> groupNumberPosition(QStringView text);

// The first entry equal to `name` in upper case; -1 when none is, or when `name` is empty.
int findIgnoringCase(const QStringList& entries, const QString& name);

// `position` when the list still has it, else -1 (no choice).
int existingPositionOrNone(int position, int listCount);

// The group's correction coefficients in the layout, copied from the model as the catalogue
// holds them.
void setGroupCoefficients(customers::ArrayLayout& layout, int group, const ModuleModel& model);
void clearGroupCoefficients(customers::ArrayLayout& layout, int group);

// One group as copied from the tab's menu: list positions of the choices (-1 none) and the two
// counts of each row. Positions are valid only while the catalogue lists stay as they were.
struct GroupCopy {
    int maker = -1;
    std::array<int, customers::RowsPerBlock> models{-1, -1, -1, -1, -1};
    std::array<QString, customers::RowsPerBlock> series, parallel;
    int groupNumber = -1;
    int pcMaker = -1;
    int pcModel = -1;
};

} // namespace catalogue
