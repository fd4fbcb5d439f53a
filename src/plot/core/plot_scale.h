#pragma once
// The scale state and geometry every chart frame writes before it draws and its curves draw with.
#include <QString>
#include <cstdint>

namespace plot {

// Scaled units are a measured value times its scale factor (8.53 A at CurrentScale 100: 853).
struct PlotScale {
    double PowerMax = 0, PowerMin = 0;
    double CurrentMax = 0, CurrentMin = 0;
    double VoltageMax = 0, VoltageMin = 0;
    double PowerTop = 0, PowerBottom = 0; // scaled units; the bottoms are always 0
    double CurrentTop = 0, CurrentBottom = 0;
    double VoltageTop = 0, VoltageBottom = 0;
    double CurrentScale = 1, PowerScale = 1, VoltageScale = 1; // 10 to the power e
    double CurrentDivisions = 10, VoltageDivisions = 10;
    double MarginDivisor = 7;
    QString CurrentFormat, VoltageFormat, PowerFormat; // "0", "0.0", "0.00", ...
};

// The chart's user scale is PlotWidth + 2 MarginX wide and PlotHeight + 2 MarginY high; the plot
// area's top left corner is (MarginX, MarginY).
struct PlotFrame {
    double VoltageSpan = 0, CurrentSpan = 0, PowerSpan = 0;
    std::int32_t PlotWidth = 0, PlotHeight = 0;
    std::int32_t MarginX = 0, MarginY = 0;
    // In the axis numbers' placement a percentage of the scale size, in the unit captions' user units.
    std::int32_t LabelGapX = 1, LabelGapY = 2;
};

} // namespace plot
