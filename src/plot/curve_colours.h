#pragma once
// WaveColor: the P-V and I-V colour of each of the 20 curve numbers of the report charts, kept
// in the settings as decimal texts of RGB values.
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
    PlotScale MeasScale;    // the data-view chart, the report preview and the printed pages
    PlotScale ForwardScale; // the received-data chart
    PlotFrame frame;        // every chart's geometry
};

// The default colour of curve value k (1 to 20): blue, green, cyan, red, magenta in turn.
std::uint32_t defaultCurveColour(int k);

// Writes the default colours when the P-V value "1" is empty, then reads the table. When the
// defaults cannot be written the table still holds them for this run.
WaveColorTable loadCurveColours(services::SettingsStore& settings);

// Writes all 40 stored values, curve by curve, P-V before I-V; false when any could not be
// written (the others still are).
bool storeCurveColours(services::SettingsStore& settings, const WaveColorTable& table);

} // namespace plot
