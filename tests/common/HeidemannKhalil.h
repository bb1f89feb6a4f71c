// The Heidemann-Khalil criterion of a critical point, worked out from the independent Helmholtz
// energy of tests/common/Helmholtz.h by finite differences, without the stability mathematics:
// at constant T, the Hessian Q of F in (V, n_1 .. n_(N-1)) (the first present mole number held)
// is singular on the spinodal, and at a critical point the cubic form sum F_ijk u_i u_j u_k
// along its null vector u vanishes as well. Variables are scaled by their size (V, x_i) so that
// the measures are pure numbers.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tests/common/Helmholtz.h"

namespace stability_test {

using LMatrix = std::vector<std::vector<long double>>;

// Eigenvalues and eigenvectors (columns of `vectors`) of a symmetric matrix, by cyclic Jacobi
// rotations.
inline void symmetricEigen(LMatrix A, std::vector<long double>& values, LMatrix& vectors)
{
    const std::size_t n = A.size();
    vectors.assign(n, std::vector<long double>(n, 0));
    for (std::size_t i = 0; i < n; ++i) vectors[i][i] = 1;
    for (int sweep = 0; sweep < 100; ++sweep) {
        long double off = 0, diag = 0;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) (i == j ? diag : off) += A[i][j] * A[i][j];
        if (off <= 1e-36L * diag) break;
        for (std::size_t p = 0; p < n; ++p)
            for (std::size_t q = p + 1; q < n; ++q) {
                if (A[p][q] == 0) continue;
                const long double theta = (A[q][q] - A[p][p]) / (2 * A[p][q]);
                const long double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const long double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (std::size_t k = 0; k < n; ++k) {   // A = J^T A J
                    const long double akp = A[k][p], akq = A[k][q];
                    A[k][p] = c * akp - s * akq;
                    A[k][q] = s * akp + c * akq;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    const long double apk = A[p][k], aqk = A[q][k];
                    A[p][k] = c * apk - s * aqk;
                    A[q][k] = s * apk + c * aqk;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    const long double vkp = vectors[k][p], vkq = vectors[k][q];
                    vectors[k][p] = c * vkp - s * vkq;
                    vectors[k][q] = s * vkp + c * vkq;
                }
            }
    }
    values.resize(n);
    for (std::size_t i = 0; i < n; ++i) values[i] = A[i][i];
}

// The Hessian of F at constant T in the variables of the stability matrices, each scaled by its
// size (V, x_i), from central differences of relative step `step` (1e-4 unless given: far out in
// the gas, where F is large against its second differences, 1e-3 keeps clear of rounding).
struct ScaledHessian {
    LMatrix Q;
    std::vector<int> vars;
    std::vector<long double> scale;
};

inline ScaledHessian scaledHessian(const Helmholtz& F, const MoleFractions& x, double V, long double step = 1e-4L)
{
    ScaledHessian h;
    const Helmholtz::Point z = Helmholtz::point(x, V);
    h.vars = matrixVariables(x);
    const std::size_t n = h.vars.size();
    h.scale.resize(n);
    for (std::size_t k = 0; k < n; ++k) h.scale[k] = h.vars[k] == 0 ? (long double)V : (long double)x[h.vars[k] - 1];
    Helmholtz::Point steps{};
    for (std::size_t k = 0; k < n; ++k) steps[h.vars[k]] = step * h.scale[k];
    h.Q.assign(n, std::vector<long double>(n));
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t l = k; l < n; ++l)
            h.Q[k][l] = h.Q[l][k] = F.derivative(z, {h.vars[k], h.vars[l]}, steps) * h.scale[k] * h.scale[l];
    return h;
}

// Determinant of the scaled Hessian (the product of its eigenvalues): its sign changes on the
// spinodal.
inline long double spinodalDeterminant(const MoleFractions& x, double T, double V, long double step = 1e-4L)
{
    const ScaledHessian h = scaledHessian(Helmholtz(x, T), x, V, step);
    std::vector<long double> values;
    LMatrix vectors;
    symmetricEigen(h.Q, values, vectors);
    long double d = 1;
    for (long double v : values) d *= v;
    return d;
}

struct Criticality {
    double spinodal = 1;   // |smallest eigenvalue| / |largest| of the scaled Hessian
    double cubic = 1;      // |cubic form along u| / largest |cubic form along one variable|
    double signedCubic = 1;   // the same with its sign, u turned so that its largest component is positive
};

// The two Heidemann-Khalil conditions at (T, V) for the composition x (mole numbers of one
// mole; the salinity follows from its NaCl and H2O).
inline Criticality heidemannKhalil(const MoleFractions& x, double T, double V, long double step = 1e-4L)
{
    const Helmholtz F(x, T);
    const Helmholtz::Point z = Helmholtz::point(x, V);
    const ScaledHessian h = scaledHessian(F, x, V, step);
    const std::vector<int>& vars = h.vars;
    const std::vector<long double>& scale = h.scale;
    const std::size_t n = vars.size();
    std::vector<long double> values;
    LMatrix vectors;
    symmetricEigen(h.Q, values, vectors);
    std::size_t smallest = 0;
    long double largest = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (std::fabs(values[k]) < std::fabs(values[smallest])) smallest = k;
        largest = std::max(largest, std::fabs(values[k]));
    }

    // Third derivative of F along a direction (in scaled variables), by central differences
    // with steps t and t/2 combined by Richardson extrapolation.
    auto cubicForm = [&](const std::vector<long double>& u) {
        auto along = [&](long double t) {
            Helmholtz::Point y = z;
            for (std::size_t k = 0; k < n; ++k) y[vars[k]] += t * u[k] * scale[k];
            return F(y);
        };
        auto third = [&](long double t) {
            return (along(2 * t) - 2 * along(t) + 2 * along(-t) - along(-2 * t)) / (2 * t * t * t);
        };
        const long double t = 1e-3L;
        return (4 * third(t / 2) - third(t)) / 3;
    };
    std::vector<long double> u(n);
    std::size_t main = 0;
    for (std::size_t k = 0; k < n; ++k) {
        u[k] = vectors[k][smallest];
        if (std::fabs(u[k]) > std::fabs(u[main])) main = k;
    }
    if (u[main] < 0)
        for (long double& component : u) component = -component;
    long double reference = 0;
    for (std::size_t k = 0; k < n; ++k) {
        std::vector<long double> e(n, 0);
        e[k] = 1;
        reference = std::max(reference, std::fabs(cubicForm(e)));
    }
    Criticality c;
    c.spinodal = static_cast<double>(std::fabs(values[smallest]) / largest);
    c.signedCubic = static_cast<double>(cubicForm(u) / reference);
    c.cubic = std::fabs(c.signedCubic);
    return c;
}

// The spinodal temperature of the scaled Hessian at V nearest to T: the first sign change of its
// determinant met stepping outward from T (steps that double from 1e-6 T up to 5 %), bisected; 0
// when there is none.
inline double nearestSpinodal(const MoleFractions& x, double T, double V, long double step = 1e-4L)
{
    const auto negative = [&](double t) { return spinodalDeterminant(x, t, V, step) < 0; };
    const bool atT = negative(T);
    for (double d = 1e-6; d < 0.05; d *= 2) {
        for (const double end : {T * (1 - d), T * (1 + d)}) {
            if (negative(end) == atT) continue;
            double lo = T, hi = end;
            for (int i = 0; i < 60; ++i) {
                const double mid = 0.5 * (lo + hi);
                (negative(mid) == atT ? lo : hi) = mid;
            }
            return 0.5 * (lo + hi);
        }
    }
    return 0;
}

// Whether the cubic form along the spinodal changes sign between V (1 - eps) and V (1 + eps), at
// the spinodal temperatures there nearest to T (the spinodal temperature at V): a zero of the
// cubic form, that is a critical point, lies within eps of V. Where the cubic form is small along
// a whole stretch of the spinodal, its size alone does not tell a critical point.
inline bool cubicFormChangesSign(const MoleFractions& x, double T, double V, double eps, long double step = 1e-4L)
{
    double signs[2];
    for (int side = 0; side < 2; ++side) {
        const double v = V * (side == 0 ? 1 - eps : 1 + eps);
        const double t = nearestSpinodal(x, T, v, step);
        if (!(t > 0)) return false;
        signs[side] = heidemannKhalil(x, t, v, step).signedCubic;
    }
    return (signs[0] < 0 && signs[1] > 0) || (signs[0] > 0 && signs[1] < 0);
}

} // namespace stability_test
