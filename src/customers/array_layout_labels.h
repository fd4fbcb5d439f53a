#pragma once
// The labels a window shows the open customer's array layout in, and how they are filled: the
// data-view page and the report preview show the same values the same way.
#include "customers/core/customer_model.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"

#include <functional>

namespace customers {

struct ArrayLayoutLabels {
    using Labels = platform::ui::ControlArray<platform::ui::Label>;
    platform::ui::Label& pmMax;
    platform::ui::Label& otherEquipment;
    // Element g: string group g.
    Labels& maker;
    Labels& pcGroup;
    Labels& pcMaker;
    Labels& pcModel;
    Labels& stringTotalPm;
    Labels& pmTempCoef;
    Labels& alpha;
    Labels& beta;
    Labels& rs;
    Labels& k;
    // Element 5g + j: module row j of string group g.
    Labels& model;
    Labels& series;
    Labels& parallel;
    Labels& pm;
    Labels& voc;
    Labels& isc;
};

// Every value as stored, the groups 0 to 9; a group's string total only when its value is not 0.
// `beforeGroup` runs before a group's labels are written.
void showArrayLayout(const ArrayLayout& layout, const ArrayLayoutLabels& labels,
                     const std::function<void(int group)>& beforeGroup = {});
// Empties the labels of the groups and the combined Pm.
void clearArrayLayout(const ArrayLayoutLabels& labels);

} // namespace customers
