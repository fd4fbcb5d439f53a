#pragma once
// Report curve colours, stored as decimal texts.
#include "plot/core/plot_scale.h"

#include <array>
#include <cstdint>

namespace services {
class SettingsStore;
}

namespace plot {

inline constexpr int CurveCount = 20;
enum CurveKind { PvCurve = 0, IvCurve = 1 };

using WaveColorTable = std::array<std::array<std::uint32_t, CurveCount + 1>, 2>; // (kind, curve)

struct PlotState {
    WaveColorTable WaveColor{};
    PlotScale MeasScale;    // data view, report preview and print
    PlotScale ForwardScale; // the received-data chart
    PlotFrame frame;        // shared by every chart
};

// 1 to 20: blue, green, cyan, red, magenta in turn.
std::uint32_t defaultCurveColour(int k);

// Writes defaults when P-V value "1" is empty; if that fails
// the table still holds them for this run.
WaveColorTable loadCurveColours(services::SettingsStore& settings);

// 40 values, curve by curve, P-V first; false when any write
// fails (the others are still written).
bool storeCurveColours(services::SettingsStore& settings, const WaveColorTable& table);

} // namespace plot
