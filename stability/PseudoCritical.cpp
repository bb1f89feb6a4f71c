// Pseudo-critical conditions: the critical point of a single Redlich-Kwong fluid that has the
// mixture's a(T) and b. With k = 2^(1/3) - 1 such a fluid has b = k R Tc/(3 Pc) and
// a = R^2 Tc^2.5/(9 k Pc), hence Tc = k^(4/3) (3 a(Tc)/(b R))^(2/3), Vc = b/k and
// Pc = (R a(Tc)^2/(3 b^5))^(1/3) k^(7/3). Tc is found by iteration because a depends on T.
#include <cmath>

#include "stability/StabilityInternal.h"

namespace Globals {

PseudoCritical PseudoCriticalConditions(const MoleFractions& x, double w)
{
    using stability::R;
    PseudoCritical r;
    const double k = std::pow(2.0, 0.3333333333333333) - 1;

    // Start value: the mole-fraction mean of the critical temperatures of all present species.
    CriticalValues();
    double Ts = 0;
    for (std::size_t i = 0; i < 15; ++i)
        if (x[i] > 0) Ts = Ts + x[i] * Tcrit[i];

    r.b = bMixture(x, w);
    r.V = r.b / k;
    r.V2 = r.b + (r.V - r.b) / 2;
    const double b = r.b;
    auto f = [&](double T) {
        return T - std::pow(k, 4.0 / 3.0) * std::pow((3 * aMixture(x, w, T)) / (b * R), 2.0 / 3.0);
    };

    // Half-secant iteration from Ts and Ts + 1, the point with the smaller residual first.
    const double T0 = Ts, f0 = f(T0), T1 = Ts + 1, f1 = f(T1);
    double u = T1, fu = f1, p = T0, fp = f0;
    if (std::fabs(f1) > std::fabs(f0)) {
        u = T0, fu = f0, p = T1, fp = f1;
    }
    double s = (u - p) / 2;
    int c = 1;
    while (c <= 1000) {
        ++c;
        s = HalfSecantStep(u, p, fu, fp, s);
        p = u;
        fp = fu;
        u = u + s;
        if (u <= 0) u = (u - s) / 2;   // never step to 0 K or below: halve the temperature instead
        fu = f(u);
        if (std::fabs(s) > 1e300)
            c = 1001;
        else if (std::fabs(s / u) < 1e-12 || fu == 0)
            c = 1010;
        ++c;
    }
    r.converged = c >= 1005 && std::isfinite(u) && std::isfinite(fu);
    r.T = r.converged ? u : Ts;

    const double aT = aMixture(x, w, r.T);
    r.P = std::pow((R * aT * aT) / (3 * std::pow(b, 5.0)), 1.0 / 3.0) * std::pow(k, 7.0 / 3.0);
    return r;
}

} // namespace Globals
