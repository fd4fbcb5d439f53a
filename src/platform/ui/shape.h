#pragma once
// A rectangle drawn as an outline at the control's place.
#include "platform/ui/drawn_outline.h"

namespace platform::ui {

class Shape : public DrawnOutline {
public:
    explicit Shape(Container& parent);
};

} // namespace platform::ui
