// View 2 against a single-diode model of a 60-cell module:
// it gives 16-module strings' curves at 600 and 900 W/m2,
// 50 C, the coefficients, and the values due at STC.
#include "meas_set_builder.h"

#include "history/core/corrections.h"
#include "platform/numbers/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using instrument::MeasRecord;
using platform::numbers::fixed;
using platform::numbers::general;
using platform::numbers::val;
using R = MeasRecord;

// I = Iph - I0 (exp((V + I Rs) / a) - 1) - (V + I Rs) / Rsh, a = n Ns k T / q; Iph grows with
// irradiance and by mu per C, I0 with temperature as (T/Tref)^3 exp(Eg/(n k) (1/Tref - 1/T)).
// Isc ~9 A, Voc 38 V at STC.
struct Module {
    static constexpr double ideality = 1.3, cells = 60, rs = 0.35, rsh = 400, iphRef = 9.0, mu = 0.0045;
    static constexpr double bandGap = 1.121, boltzmannEv = 8.617333262e-5, tRef = 298.15;
    double i0Ref = (iphRef - 38 / rsh) / (std::exp(38 / a(25)) - 1);

    static double a(double t) { return ideality * cells * boltzmannEv * (t + 273.15); }
    double iph(double g, double t) const { return g / 1000 * (iphRef + mu * (t - 25)); }
    double i0(double t) const
    {
        const double tk = t + 273.15;
        return i0Ref * std::pow(tk / tRef, 3) * std::exp(bandGap / (ideality * boltzmannEv) * (1 / tRef - 1 / tk));
    }
    // Bisection; f falls through zero on [lo, hi].
    static double root(double lo, double hi, const std::function<double(double)>& f)
    {
        for (int i = 0; i < 200; ++i)
            (f((lo + hi) / 2) > 0 ? lo : hi) = (lo + hi) / 2;
        return (lo + hi) / 2;
    }
    double current(double v, double g, double t) const
    {
        const double iph = this->iph(g, t), i0 = this->i0(t), at = a(t);
        return root(-50, 50, [&](double i) {
            return iph - i0 * (std::exp((v + i * rs) / at) - 1) - (v + i * rs) / rsh - i;
        });
    }
    double voc(double g, double t) const
    {
        return root(0, 60, [&](double v) { return current(v, g, t); });
    }
    double pmax(double g, double t) const
    {
        double lo = 0, hi = voc(g, t);
        for (int i = 0; i < 200; ++i) {
            const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
            if (m1 * current(m1, g, t) < m2 * current(m2, g, t))
                lo = m1;
            else
                hi = m2;
        }
        return lo * current(lo, g, t);
    }
};

struct Curve {
    std::vector<double> v, i;
};

Curve curveOf(const Module& module, double g, double t, int points)
{
    Curve c;
    const double voc = module.voc(g, t);
    for (int k = 0; k < points; ++k) {
        c.v.push_back(voc * k / (points - 1));
        c.i.push_back(module.current(c.v.back(), g, t));
    }
    return c;
}

// Pmax after IEC 60891 procedure 1, to fit Rs and K.
double translatedPmax(const Curve& c, double g, double t, double alpha, double beta, double rs, double k)
{
    double best = 0;
    for (std::size_t p = 0; p < c.v.size(); ++p) {
        const double i2 = c.i[p] + (1000 / g - 1) * c.i[0] + (25 - t) * alpha;
        const double v2 = c.v[p] + (25 - t) * beta - (i2 - c.i[p]) * rs - i2 * k * (25 - t);
        best = std::max(best, v2 * i2);
    }
    return best;
}

// alpha, beta: slopes of Isc and Voc around 25 C. Rs is set
// so the 600 W/m2 curve, translated to 1000 W/m2, has the
// model's Pmax; K likewise from 50 C to 25 C. Here alpha
// 0.0045 A/C, beta -0.117 V/C, Rs 0.347 ohm, K 0.0022 ohm/C.
struct Coefficients {
    double alpha, beta, rs, k;
};

Coefficients fit(const Module& m)
{
    Coefficients c{};
    c.alpha = (m.current(0, 1000, 26) - m.current(0, 1000, 24)) / 2;
    c.beta = (m.voc(1000, 26) - m.voc(1000, 24)) / 2;
    const double target = m.pmax(1000, 25);
    const Curve low = curveOf(m, 600, 25, 1000), hot = curveOf(m, 1000, 50, 1000);
    c.rs = Module::root(0, 2, [&](double rs) { return translatedPmax(low, 600, 25, c.alpha, c.beta, rs, 0) - target; });
    c.k = Module::root(-0.05, 0.05,
                       [&](double k) { return target - translatedPmax(hot, 1000, 50, c.alpha, c.beta, c.rs, k); });
    return c;
}

constexpr int Series = 16;

// As the instrument writes it: 120 points from 0 V to Voc.
MeasRecord measured(const Module& module, double g, int parallel, const char* code)
{
    const Curve c = curveOf(module, g, 50, 120);
    std::vector<QString> volts, amps;
    double best = -1;
    QString vpm, ipm;
    for (int p = 0; p < 120; ++p) {
        volts.push_back(fixed(c.v[p] * Series, 2));
        amps.push_back(fixed(c.i[p] * parallel, 3));
        if (val(volts.back()) * val(amps.back()) > best)
            best = val(volts.back()) * val(amps.back()), vpm = volts.back(), ipm = amps.back();
    }
    return test_meas::record({{R::Code, code}, {R::Irradiance, QString::number(g)}, {R::CellTemp, "50.0"},
                              {R::Isc, amps.front()}, {R::Voc, volts.back()}, {R::Pmax, fixed(best, 2)},
                              {R::Vpm, vpm}, {R::Ipm, ipm}},
                             volts, amps);
}

TEST(CorrectionsStc, StringsOfAModelModuleReachItsStandardValues)
{
    const Module module;
    const Coefficients c = fit(module);
    const double pmax = module.pmax(1000, 25), voc = module.voc(1000, 25);
    ASSERT_NEAR(module.current(0, 1000, 25), 9, 0.1);
    ASSERT_NEAR(voc, 38, 0.01);

    // String 2 has two in parallel; string 3 is string 2 with
    // Rs and K x parallel, faking scaling by series alone.
    customers::ArrayLayout layout;
    for (int b : {0, 1, 2}) {
        layout.Alpha[b] = general(c.alpha);
        layout.Beta[b] = general(c.beta);
        layout.Rs[b] = general(b == 2 ? c.rs * 2 : c.rs);
        layout.K[b] = general(b == 2 ? c.k * 2 : c.k);
        layout.PmTempCoef[b] = "-0.4";
        layout.StringTotalPm[b] = "4000";
        layout.Row[5 * b] = {"KM-250", QString::number(Series), b == 0 ? "1" : "2", "", "", ""};
    }
    history::MeasSet set = test_meas::set(
        {measured(module, 600, 1, "0001-01-01"), measured(module, 900, 1, "0002-01-01"),
         measured(module, 600, 2, "0003-02-01"), measured(module, 900, 2, "0004-02-01"),
         measured(module, 600, 2, "0005-03-01")});
    ASSERT_TRUE(history::MeasDataCorrect(set, layout).empty());
    EXPECT_FALSE(set.StcCoefMissing || set.ArrayMissing[0] || set.ArrayMissing[1] || set.IrrTempMissing);

    // Found: Pmax within 0.01 %, Voc +0.9 % at 600 and -0.07 % at 900 W/m2 (the translated Voc
    // gives -4.9 % and -0.06 %).
    for (int k = 0; k < 5; ++k) {
        const auto& f = set.measurements[k].standard.fields;
        const int parallel = k < 2 ? 1 : 2;
        SCOPED_TRACE("measurement " + f[R::Code].toStdString() + " at " + f[R::Irradiance].toStdString());
        const double pmaxError = val(f[R::Pmax]) / (pmax * Series * parallel) - 1;
        const double vocError = val(f[R::Voc]) / (voc * Series) - 1;
        if (k < 4) {
            EXPECT_LT(std::abs(pmaxError), 0.005) << f[R::Pmax].toStdString();
            EXPECT_LT(std::abs(vocError), 0.02) << f[R::Voc].toStdString();
        } else {
            // Rs and K by series alone: two parallel strings miss
            // by ~3 % (-2.6 % at 600 W/m2 here).
            EXPECT_LT(pmaxError, -0.015) << f[R::Pmax].toStdString();
        }
    }
}

} // namespace
