#pragma once
// What the tests of the spinodal, critical-point, analysis and explanation windows share:
// opening and driving the windows, and the physics of a Redlich-Kwong fluid worked out here,
// independently of the stability mathematics: the spinodal of a pure fluid where (dP/dV)_T = 0
// (a numerical derivative of the model's pressure), and the critical point of one
// Redlich-Kwong fluid in closed form with the model's a(T) and b.
#include "GuiTestSupport.h"

#include "stability/Stability.h"

#include <QAbstractButton>
#include <QElapsedTimer>

#include <cmath>
#include <functional>

namespace CriticalTest {

using Gui::closeAll;
using Gui::open;

inline constexpr double R = 8.314472;
inline const double k = std::cbrt(2.0) - 1;

// The shared state as at start-up, with the molar masses that the composition window's "next"
// fills before any stability calculation.
inline void resetSharedState()
{
    Globals::initialise();
    Globals::MolecularMasses();
}

// Types into the named field, or presses the named button, as a user does.
inline void act(QWidget* window, const char* name, const QString& text = {})
{
    if (auto* field = window->findChild<QLineEdit*>(QLatin1String(name)))
        Gui::type(field, text);
    else if (auto* button = window->findChild<QAbstractButton*>(QLatin1String(name)))
        Gui::click(button);
    else
        qWarning("control %s not found", name);
}

inline MoleFractions mixture(std::initializer_list<std::pair<Species, double>> parts)
{
    MoleFractions x{};
    for (const auto& [s, fraction] : parts)
        x[Globals::index(s)] = fraction;
    return x;
}

// Root of f in [lo, hi], where f changes sign, by bisection.
inline double bisect(const std::function<double(double)>& f, double lo, double hi)
{
    const bool lowNegative = f(lo) < 0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (mid == lo || mid == hi)
            break;
        ((f(mid) < 0) == lowNegative ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// (dP/dV)_T of the model's pressure, by a central difference.
inline double dPdV(const MoleFractions& x, double w, double T, double V)
{
    const double h = 1e-5 * V;
    return (Globals::Pressure(x, w, T, V + h) - Globals::Pressure(x, w, T, V - h)) / (2 * h);
}

// Spinodal temperature of a pure fluid at V: where (dP/dV)_T changes sign, searched between
// lo and hi (K) in which it is the only sign change.
inline double pureSpinodal(const MoleFractions& x, double w, double V, double lo = 0.5, double hi = 5000)
{
    return bisect([&](double T) { return dPdV(x, w, T, V); }, lo, hi);
}

// The critical point of one Redlich-Kwong fluid with the model's a(T) and b: Vc = b/k, and Tc
// the highest solution of T^1.5 = 3 k^2 a(T)/(b R) below 2000 K (a(T) of brine allows more than
// one, and the H2O-CO2 association term makes a(T) explode above about 2700 K), found by stepping
// down from 2000 K to the first sign change and bisecting there;
// Pc = k R Tc/(3 b).
struct RedlichKwongCritical {
    double T, V, P;
};
inline RedlichKwongCritical closedFormCritical(const MoleFractions& x, double w)
{
    const double b = Globals::bMixture(x, w);
    const auto f = [&](double t) { return std::pow(t, 1.5) - 3 * k * k * Globals::aMixture(x, w, t) / (b * R); };
    double lo = 2000;
    while (lo > 1 && !(f(lo) < 0))
        lo *= 0.99;
    const double T = bisect(f, lo, lo / 0.99);
    return {T, b / k, k * R * T / (3 * b)};
}

// The critical-point conditions of a binary gas mixture (no NaCl, no H2O: its pair parameters
// do not depend on the composition), from its molar Helmholtz energy at (T, v, y), y the mole
// fraction of the second species:
//   f = R T [y ln y + (1-y) ln(1-y)] - R T ln(v - b) - a/(b sqrt T) ln(1 + b/v) + terms linear in y,
// a = sum y_i y_j a_ij, b = sum y_i b_i with the model's pair parameters and co-volumes. On the
// spinodal D = f_vv f_yy - f_vy^2 vanishes; at a critical point also C = f_vv D_y - f_vy D_v.
// Both are returned relative to the size of their terms, from finite differences in long double.
struct BinaryConditions {
    double spinodal;   // |D| / (|f_vv f_yy| + f_vy^2)
    double critical;   // |C| / (|f_vv D_y| + |f_vy D_v|)
};
inline BinaryConditions binaryCriticalConditions(const MoleFractions& x, std::size_t i, std::size_t j, double T,
                                                 double v)
{
    Globals::aMixture(x, 0, T);
    Globals::bMixture(x, 0);
    using L = long double;
    const L a11 = Globals::a[i][i], a12 = Globals::a[i][j], a22 = Globals::a[j][j];
    const L b1 = Globals::b[i], b2 = Globals::b[j];
    const L RT = R * T, sqrtT = std::sqrt(static_cast<L>(T));
    const auto f = [&](L vv, L y) {
        const L a = (1 - y) * (1 - y) * a11 + 2 * y * (1 - y) * a12 + y * y * a22;
        const L b = (1 - y) * b1 + y * b2;
        return RT * (y * std::log(y) + (1 - y) * std::log(1 - y)) - RT * std::log(vv - b)
            - a / (b * sqrtT) * std::log(1 + b / vv);
    };
    const L y0 = x[j];
    const L hv = 1e-4L * v, hy = 1e-4L * std::min(y0, 1 - y0);
    struct Second {
        L vv, yy, vy;
    };
    const auto secondDerivatives = [&](L vv, L y) {
        return Second{(f(vv + hv, y) - 2 * f(vv, y) + f(vv - hv, y)) / (hv * hv),
                      (f(vv, y + hy) - 2 * f(vv, y) + f(vv, y - hy)) / (hy * hy),
                      (f(vv + hv, y + hy) - f(vv + hv, y - hy) - f(vv - hv, y + hy) + f(vv - hv, y - hy))
                          / (4 * hv * hy)};
    };
    const auto D = [&](L vv, L y) {
        const Second s = secondDerivatives(vv, y);
        return s.vv * s.yy - s.vy * s.vy;
    };
    const Second s = secondDerivatives(v, y0);
    const L Hv = 10 * hv, Hy = 10 * hy;
    const L Dv = (D(v + Hv, y0) - D(v - Hv, y0)) / (2 * Hv);
    const L Dy = (D(v, y0 + Hy) - D(v, y0 - Hy)) / (2 * Hy);
    return {static_cast<double>(std::fabs(D(v, y0)) / (std::fabs(s.vv * s.yy) + s.vy * s.vy)),
            static_cast<double>(std::fabs(s.vv * Dy - s.vy * Dv) / (std::fabs(s.vv * Dy) + std::fabs(s.vy * Dv)))};
}

inline bool near(double actual, double expected, double relative)
{
    return std::fabs(actual - expected) <= relative * std::max(std::fabs(expected), 1e-300);
}

// A pressure read back from its 7-digit text, compared with the equation of state at the
// temperature also read back: close relative to the size of the repulsive term R T/(V - b), since
// the two terms of the equation cancel near zero pressure.
inline bool nearPressure(const MoleFractions& x, double w, double shown, double T, double V)
{
    const double scale = R * T / (V - Globals::bMixture(x, w));
    return std::fabs(shown - Globals::Pressure(x, w, T, V)) <= 1e-6 * scale;
}

// Milliseconds that a callable takes.
template <class F>
qint64 elapsedMs(F&& f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.elapsed();
}

}  // namespace CriticalTest

Q_DECLARE_METATYPE(MoleFractions)
