// Tavrin B - stability mathematics: the higher composition derivatives of the mixture
// parameters, the spinodal matrix of Helmholtz-energy derivatives, its derivative and cofactor
// matrices, the critical matrix, the LU determinant, the spinodal temperature search and the
// pseudo-critical conditions.
//
// Plain C++20, no Qt, on top of the fluid model core (model/Globals.h). One thread: the
// matrix routines call Globals::aMixture and Globals::bMixture, which rewrite Globals::a,
// Globals::b and the species tables, so nothing here is reentrant. No routine shows anything
// or throws; infinities and NaN that arise in the arithmetic pass through to the caller.
//
// Conventions: x is a composition vector read as the mole numbers of one mole of fluid;
// every derivative is taken at n = x, constant T and constant other mole numbers. A species
// is present when x_i > 0 (0, negative and NaN entries count as absent). Species indices are
// signed 64-bit; an index outside 0..14 gives the neutral value 0 (or a zero matrix) and is
// never used to read or write an array. w is the salinity in mass % NaCl, T in K, V in cm3/mol,
// R = 8.314472.
//
// Stability matrix layout (N = number of present species s_0 < s_1 < ... < s_(N-1)): row and
// column 0 belong to the molar volume, row/column p = 1..N-1 to species s_p; the mole number of
// s_0 is held constant. N = 0 gives an empty matrix.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Globals.h"

namespace Globals {

// A square matrix of doubles, M[row][column], both counted from 0.
using Matrix = std::vector<std::vector<double>>;
using StabilityMatrix = Matrix;

// ---- Higher composition derivatives -----------------------------------------------------

// d2w/dn_i dn_j, mass % mol^-2; 0 unless i, j are 0 (NaCl) or 1 (H2O) and MM0 x0 + MM1 x1 > 0.
double dwdn2(std::int64_t i, std::int64_t j, const MoleFractions& x);
// d3w/dn_i dn_j dn_k, mass % mol^-3; 0 unless i, j, k are 0 or 1 and MM0 x0 + MM1 x1 > 0.
double dwdn3(std::int64_t i, std::int64_t j, std::int64_t k, const MoleFractions& x);
// d2a0/dn_i dn_j through the salinity (units of a0 per mol^2): always 0 by the model's definition.
double da0dn2(std::int64_t i, std::int64_t j, const MoleFractions& x, double w, double T);
// d3a0/dn_i dn_j dn_k through the salinity (units of a0 per mol^3): always 0 by the model's definition.
double da0dn3(std::int64_t i, std::int64_t j, std::int64_t k, const MoleFractions& x, double w, double T);
// B_ij = d2B/dn_i dn_j of B = sum n_l b_l, cm3 mol^-2; 0 unless both indices are NaCl or H2O.
double dBdn2(std::int64_t i, std::int64_t j, const MoleFractions& x);
// B_ijk = d3B/dn_i dn_j dn_k, cm3 mol^-3; 0 unless all indices are NaCl or H2O.
double dBdn3(std::int64_t i, std::int64_t j, std::int64_t k, const MoleFractions& x);
// A_ij = d2A/dn_i dn_j of A = sum n_l n_m a_lm, MPa cm6 K^0.5 mol^-2; reads Globals::a of the
// last aMixture(x, w, T) (call it first). 0 for an index outside 0..14.
double dAdn2(std::int64_t i, std::int64_t j, const MoleFractions& x, double w, double T);
// A_ijk = d3A/dn_i dn_j dn_k, MPa cm6 K^0.5 mol^-3; nonzero only for indices all NaCl or H2O.
// Does not read Globals::a.
double dAdn3(std::int64_t i, std::int64_t j, std::int64_t k, const MoleFractions& x, double w, double T);

// ---- Stability matrices ------------------------------------------------------------------

// N x N matrix of second derivatives of the Helmholtz energy at constant T: (0,0) F_VV in
// MPa cm^-3, border F_Vi in MPa mol^-1, block F_ij in J mol^-2. Calls aMixture, bMixture first.
Matrix SpinodalMatrix(const MoleFractions& x, double w, double T, double V);
// Derivative of the spinodal matrix, same layout: k = -1 with respect to V (F_VVV, F_VVi,
// F_Vij), k = 0..14 with respect to the mole number of species k (F_VVk, F_Vki, F_kij).
// k outside -1..14, or a species k with x_k <= 0, gives the N x N zero matrix.
Matrix DerivativeMatrix(std::int64_t k, const MoleFractions& x, double w, double T, double V);
// Determinant of the leading m x m block (m = rows, or the shortest row if smaller) by Crout
// LU decomposition with implicit partial pivoting, in place: M holds the factors afterwards.
// A zero pivot becomes 1e-30; |det| <= 1e-12 returns exactly 0; an empty matrix gives 1.
double Det_LU_Decomposition(Matrix& M);
// New m x m matrix of signed minor determinants (cofactors) of M, each minor's determinant by
// Det_LU_Decomposition (so a minor of magnitude <= 1e-12 gives 0). M is only read. An empty
// matrix gives an empty matrix.
Matrix CofactorMatrix(const Matrix& M);
// The spinodal matrix with its last row replaced by the gradient of its determinant with
// respect to V and the mole numbers of s_1..s_(N-1) (Jacobi's formula: cofactors times
// derivative matrices). Its determinant vanishes, together with the spinodal's, at a critical
// point. Empty matrix when no species is present. The cofactors are those of CofactorMatrix up
// to order 4; beyond, they come from one LU decomposition and agree with the minors up to
// rounding. One evaluation of the mixture serves all its matrices.
Matrix CriticalMatrix(const MoleFractions& x, double w, double T, double V);
// The same with row `row` replaced instead of the last (CriticalMatrixLastRow, or a row beyond
// the matrix, replaces the last). On the spinodal its determinant is, up to a non-zero factor,
// u_row times the cubic form sum F_ijk u_i u_j u_k (u the null vector of the spinodal matrix),
// so it vanishes falsely where u_row = 0; the row of the largest null-vector component avoids that.
inline constexpr std::size_t CriticalMatrixLastRow = static_cast<std::size_t>(-1);
Matrix CriticalMatrix(const MoleFractions& x, double w, double T, double V, std::size_t row);

// ---- Searches ----------------------------------------------------------------------------

// Spinodal temperature (K) at molar volume V: secant search on T for a zero of
// Det_LU_Decomposition(SpinodalMatrix(x, w, T, V)) from T0 and 0.99 T0 (at most 1001 passes).
// Converged when a step is below 1e-20 relative, the determinant is (flushed to) 0, or two
// steps in a row are below 1e-13 relative (the temperature is resolved to double precision).
// Returns exactly 0 when the search diverges, is exhausted, no species is present, or V is at
// or below the co-volume of the mixture.
double SpinDetSolution(const MoleFractions& x, double w, double T0, double V);

// First-guess temperatures (K), in the order tried, of the spinodal window and of the
// critical-point search and its analysis table.
inline constexpr std::array<double, 3> SpinodalWindowGuesses{1000, 500, 250};
inline constexpr std::array<double, 3> CriticalPointGuesses{1000, 600, 300};

// The lowest spinodal temperature accepted (K): a search that ends below it found none.
inline constexpr double LowestSpinodalTemperature = 0.1;

// Spinodal temperature (K) at V from the guesses in turn: the first SpinDetSolution result
// of LowestSpinodalTemperature or more; 0 when every guess gives less.
double SpinodalTemperature(const MoleFractions& x, double w, double V, const std::array<double, 3>& guesses);

// Result of the critical-point function at one molar volume.
struct ZeroFunctionResult {
    double T = 0;   // spinodal temperature used (K), 0 when there is none
    double D = 0;   // Det_LU_Decomposition(CriticalMatrix(x, w, T, V)); 0 when T is 0
};
// The critical-point function at V: T = SpinodalTemperature(x, w, V, CriticalPointGuesses),
// then the determinant of the critical matrix at (T, V), with row `row` replaced (the last by
// default); no matrix is built when T is 0.
ZeroFunctionResult ZeroFunction(const MoleFractions& x, double w, double V,
                                std::size_t row = CriticalMatrixLastRow);

// Pseudo-critical conditions: the critical point of one Redlich-Kwong fluid with the mixture's
// a(T) and b (k = 2^(1/3) - 1: Tc = k^(4/3) (3 a(Tc)/(b R))^(2/3), Vc = b/k,
// Pc = (R a(Tc)^2/(3 b^5))^(1/3) k^(7/3)).
struct PseudoCritical {
    double T = 0;            // Tpc, K (the start value Ts when the iteration did not converge)
    double V = 0;            // Vpc = b/k, cm3/mol
    double P = 0;            // Ppc at T, MPa
    double b = 0;            // co-volume of the mixture, cm3/mol
    double V2 = 0;           // second first guess of the critical-point search, b + (Vpc - b)/2
    bool converged = false;  // false: T is only the start value, not a result (show a failure)
};
// Half-secant iteration on f(T) = T - k^(4/3) (3 a(T)/(b R))^(2/3) from Ts = sum x_i Tcrit_i
// and Ts + 1 (at most 500 passes). Calls CriticalValues, bMixture and aMixture.
PseudoCritical PseudoCriticalConditions(const MoleFractions& x, double w);

} // namespace Globals
