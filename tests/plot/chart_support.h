#pragma once
// Charts drawn on a bare drawing.
#include "platform/draw/drawing.h"
#include "plot/core/chart_curve.h"
#include "plot/core/plot_scale.h"
#include "support/drawing_log.h"
#include "support/qstring_printer.h"

#include <QFont>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace chart_test {

inline constexpr std::uint32_t Grey = 0xE0E0E0, Black = 0, Blue = 0xFF0000, Red = 0x0000FF;

// The data-view page chart's size and font.
inline platform::draw::Drawing picture()
{
    platform::draw::Drawing drawing;
    drawing.setClientSize(8000, 4800);
    drawing.setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    return drawing;
}

inline plot::ChartCurve curve(std::vector<double> voltage, std::vector<double> current, double isc = 0)
{
    plot::ChartCurve c;
    c.voltage = std::move(voltage);
    c.current = std::move(current);
    for (std::size_t j = 0; j < c.voltage.size(); ++j)
        c.power.push_back(c.voltage[j] * c.current[j]);
    c.isc = isc;
    return c;
}

// Open at 52.34 V, shorted 8.53 A, at most 351.2 W.
inline plot::ChartCurve stringOf52Volts() { return {{0, 40, 52.34}, {8.53, 8.2, 0}, {0, 351.2, 0}, 8.53}; }

} // namespace chart_test
