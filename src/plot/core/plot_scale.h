#pragma once
// Chart scale and geometry, set before each draw.
#include <QString>
#include <cstdint>

namespace plot {

// Scaled: 8.53 A at CurrentScale 100 is 853.
struct PlotScale {
    double PowerMax = 0, PowerMin = 0;
    double CurrentMax = 0, CurrentMin = 0;
    double VoltageMax = 0, VoltageMin = 0;
    double PowerTop = 0, PowerBottom = 0; // scaled; bottoms always 0
    double CurrentTop = 0, CurrentBottom = 0;
    double VoltageTop = 0, VoltageBottom = 0;
    double CurrentScale = 1, PowerScale = 1, VoltageScale = 1; // powers of ten
    double CurrentDivisions = 10, VoltageDivisions = 10;
    double MarginDivisor = 7;
    QString CurrentFormat, VoltageFormat, PowerFormat; // "0", "0.0", "0.00", ...
};

// User scale: plot + 2 margins each way; the plot area's
// top left is (MarginX, MarginY).
struct PlotFrame {
    double VoltageSpan = 0, CurrentSpan = 0, PowerSpan = 0;
    std::int32_t PlotWidth = 0, PlotHeight = 0;
    std::int32_t MarginX = 0, MarginY = 0;
    // Axis numbers: % of scale; unit captions: user units.
    std::int32_t LabelGapX = 1, LabelGapY = 2;
};

} // namespace plot
