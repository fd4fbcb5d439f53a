#pragma once
// A rectangle's outline.
#include "platform/ui/drawn_outline.h"

namespace platform::ui {

class Shape : public DrawnOutline {
public:
    explicit Shape(Container& parent);
};

} // namespace platform::ui
