// An independent Helmholtz energy of the equation of state, written out here from its
// definition, whose finite differences check the analytic stability mathematics.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/Globals.h"

namespace stability_test {

constexpr double R = 8.314472;
constexpr double M_NaCl = 58.442468, M_H2O = 18.01528;

// Salinity (mass % NaCl) of the NaCl and H2O mole numbers of n.
template <typename Real, typename Vec>
Real salinity(const Vec& n)
{
    const Real m0 = Real(M_NaCl) * Real(n[0]), m1 = Real(M_H2O) * Real(n[1]);
    return m0 + m1 > 0 ? Real(100) * m0 / (m0 + m1) : Real(0);
}

// Helmholtz energy of the mixture, in long double, as a function of z = (V, n_0 .. n_14):
//   F = RT sum n_i ln n_i - n RT ln(V - B) - A/(B sqrt(T)) ln((V + B)/V)   (+ terms linear in n)
// with A = sum n_l n_m a_lm and B = sum n_l b_l. The pair parameters and gas co-volumes are a
// snapshot of the model's tables at the reference composition; the NaCl-H2O pair parameter and
// the NaCl and H2O co-volumes follow the salinity w(n). The solvent attraction a0 in the cross
// parameters with the gases stays fixed, as the model defines its composition derivative as 0.
class Helmholtz {
public:
    using Point = std::array<long double, 16>;   // [0] = V, [1 + i] = n_i

    Helmholtz(const MoleFractions& x, double T) : Helmholtz(x, T, salinity<double>(x)) {}

    // At a salinity w given beside x, as the windows pass the salinity of the bulk fluid with
    // the composition of each phase: the parameters take their values at w, and the salinity
    // still follows the mole numbers from there (w(n) = w + salinity(n) - salinity(x)), as the
    // model's composition derivatives have it.
    Helmholtz(const MoleFractions& x, double T, double w) : T_(T), wOffset_(w - salinity<double>(x))
    {
        Globals::aMixture(x, w, T);
        Globals::bMixture(x, w);
        for (int l = 0; l < 15; ++l) {
            bGas_[l] = Globals::b[l];
            for (int m = 0; m < 15; ++m) a_[l][m] = Globals::a[l][m];
        }
    }

    long double operator()(const Point& z) const
    {
        const Mix m = mix(z);
        const long double V = z[0], RT = (long double)R * T_;
        return RT * m.ideal - m.ntot * RT * std::log(V - m.B) - m.A / (m.B * std::sqrt((long double)T_)) * std::log((V + m.B) / V);
    }

    // F less its ideal mixing term RT sum n_i ln n_i: smooth in every n_i, also at traces.
    long double residual(const Point& z) const
    {
        const Mix m = mix(z);
        const long double V = z[0], RT = (long double)R * T_;
        return -m.ntot * RT * std::log(V - m.B) - m.A / (m.B * std::sqrt((long double)T_)) * std::log((V + m.B) / V);
    }

    // Pressure -dF/dV (MPa), written out: n RT / (V - B) - A / (sqrt(T) V (V + B)).
    long double pressure(const Point& z) const
    {
        const Mix m = mix(z);
        const long double V = z[0];
        return m.ntot * (long double)R * T_ / (V - m.B) - m.A / (std::sqrt((long double)T_) * V * (V + m.B));
    }

    // The co-volume B of the mole numbers of z.
    long double coVolume(const Point& z) const { return mix(z).B; }

    static Point point(const MoleFractions& x, double V)
    {
        Point z{};
        z[0] = V;
        for (int i = 0; i < 15; ++i) z[1 + i] = x[i];
        return z;
    }

    // Mixed derivative over the variables in vars (2 or 3 of them, repeats allowed): central
    // differences with steps h and h/2, combined by Richardson extrapolation (error O(h^4)).
    long double derivative(const Point& z, const std::vector<int>& vars, const Point& h) const
    {
        Point half = h;
        for (auto& v : half) v /= 2;
        return (4 * difference(z, vars, half) - difference(z, vars, h)) / 3;
    }

private:
    struct Mix {
        long double ntot = 0, A = 0, B = 0, ideal = 0;
    };

    Mix mix(const Point& z) const
    {
        const long double E = std::exp(-0.00982646L * ((long double)T_ - 273.15L));
        long double n[15];
        Mix m;
        for (int i = 0; i < 15; ++i) m.ntot += (n[i] = z[1 + i]);
        const long double w = salinity<long double>(n) + wOffset_;
        // The model clamps a negative solvent self term (cold, salty) to 0.
        const long double aSalt = std::max((111.3057L + 50.70033L * E - 8.05658L * E * w) * 101325.0L, 0.0L);
        const long double bSalt = 14.6L - 0.04420283L * w;
        for (int l = 0; l < 15; ++l) {
            m.B += n[l] * (l < 2 ? bSalt : (long double)bGas_[l]);
            if (n[l] > 0) m.ideal += n[l] * std::log(n[l]);
            for (int m2 = 0; m2 < 15; ++m2) {
                if (n[l] == 0 || n[m2] == 0) continue;
                m.A += n[l] * n[m2] * (l < 2 && m2 < 2 ? aSalt : (long double)a_[l][m2]);
            }
        }
        return m;
    }

    long double difference(const Point& z, const std::vector<int>& vars, const Point& h) const
    {
        const int k = static_cast<int>(vars.size());
        long double sum = 0, denom = 1;
        for (int v : vars) denom *= 2 * h[v];
        for (int mask = 0; mask < (1 << k); ++mask) {
            Point y = z;
            long double sign = 1;
            for (int b = 0; b < k; ++b) {
                const bool plus = mask & (1 << b);
                y[vars[b]] += plus ? h[vars[b]] : -h[vars[b]];
                if (!plus) sign = -sign;
            }
            sum += sign * (*this)(y);
        }
        return sum / denom;
    }

    double T_;
    double wOffset_ = 0;
    double a_[15][15]{};
    double bGas_[15]{};
};

// Variable of the stability-matrix position p (0 = V, p >= 1 = mole number of species s_p).
inline std::vector<int> matrixVariables(const MoleFractions& x)
{
    std::vector<int> vars;
    for (int i = 0; i < 15; ++i)
        if (x[i] > 0) vars.push_back(1 + i);
    if (!vars.empty()) vars[0] = 0;
    return vars;
}

} // namespace stability_test
