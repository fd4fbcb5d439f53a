#pragma once
// Array-layout window calculations, free of widgets.
#include "catalogue/core/catalogue_model.h"
#include "customers/core/customer_model.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

namespace catalogue {

// A module row's texts the totals read.
struct CountedRow {
    QString Pm, Series, Parallel;
};

// Unknown unless each counted row reads as the numbers shown.
struct LayoutTotals {
    std::optional<double> total;
    std::array<std::optional<double>, customers::BlockCount> groups{};
};

// Empty or zero parallel is one string. Groups round it half to
// even; the layout total takes it as typed.
LayoutTotals layoutTotals(const std::array<CountedRow, customers::RowCount>& rows);

// Up to 15 digits, no separators; empty when unknown.
QString totalText(std::optional<double> total);

// Its rounded value must fit a 32-bit integer.
bool parallelCountAccepted(QStringView text);

// Also takes `stored` unchanged, whatever its shape.
bool typedCountTaken(QStringView typed, QStringView stored);

// Whole 1 to 10 only ("3" -> 2); else no group.
std::optional<int> groupNumberPosition(QStringView text);

// In upper case; -1 for no match or an empty name.
int findIgnoringCase(const QStringList& entries, const QString& name);

int existingPositionOrNone(int position, int listCount);

// Copied as the catalogue holds them.
void setGroupCoefficients(customers::ArrayLayout& layout, int group, const ModuleModel& model);
void clearGroupCoefficients(customers::ArrayLayout& layout, int group);

// Positions (-1 none) hold while the lists are unchanged.
struct GroupCopy {
    int maker = -1;
    std::array<int, customers::RowsPerBlock> models{-1, -1, -1, -1, -1};
    std::array<QString, customers::RowsPerBlock> series, parallel;
    int groupNumber = -1;
    int pcMaker = -1;
    int pcModel = -1;
};

} // namespace catalogue
