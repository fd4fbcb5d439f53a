#pragma once
// Array layout labels: data view and report preview.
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

// Values as stored; a string total of 0 shows empty.
// `beforeGroup` runs before each group.
void showArrayLayout(const ArrayLayout& layout, const ArrayLayoutLabels& labels,
                     const std::function<void(int group)>& beforeGroup = {});
// Leaves otherEquipment as it is.
void clearArrayLayout(const ArrayLayoutLabels& labels);

} // namespace customers
