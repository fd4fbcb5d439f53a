#pragma once
// Sheets set every colour, so any desktop prints alike.
#include "platform/ui/alignment.h"
#include "platform/ui/colour.h"

#include <cstdint>

namespace platform::ui {
class Frame;
class Label;
} // namespace platform::ui

namespace report::print {

inline constexpr std::uint32_t SheetWhite = platform::ui::rgb(255, 255, 255);
inline constexpr std::uint32_t SheetBlack = platform::ui::rgb(0, 0, 0);

// Black, transparent.
platform::ui::Label& sheetCaption(platform::ui::Label& label, int left, int top, int width, int height,
                                  platform::ui::Alignment alignment = platform::ui::Alignment::Left);
// Black on white, framed.
platform::ui::Label& sheetValue(platform::ui::Label& label, int left, int top, int width, int height,
                                platform::ui::Alignment alignment = platform::ui::Alignment::Left);
platform::ui::Frame& sheetFrame(platform::ui::Frame& frame, int left, int top, int width, int height);

} // namespace report::print
