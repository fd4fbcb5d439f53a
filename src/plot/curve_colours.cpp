/*
 * Keeps the report curve colours in the settings store and supplies defaults when there are none.
 * Loading tests one value to choose between defaults and stored texts, and writes defaults back at
 * once. Setting names count from 1, table columns from 0.
 */
#include "plot/curve_colours.h"

#include "platform/numbers/number_text.h"
#include "services/settings_store.h"

namespace plot {

namespace {

// Indexed by CurveKind, so the order must stay P-V, then I-V.
const QString* colourKeys[2] = {&services::PvColourKeyPath, &services::IvColourKeyPath};
constexpr std::int32_t LargestColour = 0xFFFFFF;

// Negative or past white reads as black.
std::uint32_t storedColour(const QString& stored)
{
    // 16777215 is kept; 16777216, or a number past 32 bits, becomes 0.
    const std::int32_t value = platform::numbers::tryRoundToInt32(platform::numbers::val(stored)).value_or(0);
    return value >= 0 && value <= LargestColour ? std::uint32_t(value) : 0;
}

} // namespace

std::uint32_t defaultCurveColour(int k)
{
    // Palette entries 9-13, as red + 256 green + 65536 blue.
    static constexpr std::uint32_t palette[5] = {0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF};
    // Needs k of at least 1; 6 gives (6 - 1) % 5 = 0, the first colour again.
    return palette[(k - 1) % 5];
}

WaveColorTable loadCurveColours(services::SettingsStore& settings)
{
    // Zeroed first, because the loops fill 20 of the 21 columns.
    WaveColorTable table{};
    if (settings.RegStrGet(services::PvColourKeyPath, QStringLiteral("1")).isEmpty()) {
        for (int k = 1; k <= CurveCount; ++k)
            table[PvCurve][k - 1] = table[IvCurve][k - 1] = defaultCurveColour(k);
        (void)storeCurveColours(settings, table);
        return table;
    }
    for (int kind : {PvCurve, IvCurve})
        for (int j = 0; j < CurveCount; ++j) {
            table[kind][j] = storedColour(settings.RegStrGet(*colourKeys[kind], QString::number(j + 1)));
        }
    return table;
}

bool storeCurveColours(services::SettingsStore& settings, const WaveColorTable& table)
{
    bool stored = true;
    for (int j = 0; j < CurveCount; ++j)
        for (int kind : {PvCurve, IvCurve})
            stored &= settings.RegStrSet(*colourKeys[kind], QString::number(j + 1),
                                         QString::number(table[kind][std::size_t(j)]));
    return stored;
}

} // namespace plot
