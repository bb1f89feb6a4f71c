// Tavrin B - fluid model core: the shared state of the
// program and every routine of the modified Redlich-Kwong model of H2O-NaCl-gas fluids.
//
// Plain C++20, no Qt. One thread: the routines are not reentrant, because several of them
// leave results in the shared state (Globals::a, Globals::b, the species tables, ...).
// No routine shows anything or throws; where a routine guards its domain it returns its
// neutral value (0, zeros, coefficients 1). Species indices outside 0..14 give the neutral
// value of the routine and never read or write outside an array.
//
// Units: T in K, P in MPa, V in cm3/mol, density g/cm3, energies J/mol, entropy J/(mol K),
// a in MPa cm6 K^0.5 mol^-2, b in cm3/mol, salinity w in mass % NaCl of the H2O-NaCl
// solution, R = 8.314472.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Globals {

// ---- Shared types ------------------------------------------------------------------------

inline constexpr std::size_t SpeciesCount = 15;

// A composition vector: 15 mole fractions in Species order (also read as the mole numbers
// of one mole of fluid). Also used for every per-species array of doubles.
using MoleFractions = std::array<double, 15>;
using SpeciesArray = std::array<double, 15>;

// Roots of a cubic: [0][k] real part, [1][k] imaginary part of root k (k = 0, 1, 2).
// Three real roots: root 1 smallest, root 0 middle, root 2 largest. One real root: root 0,
// roots 1 and 2 a complex pair. All zeros when there is nothing to report.
using CubicRoots = std::array<std::array<double, 3>, 2>;

// The fixed species order of every per-species array.
enum class Species : std::int64_t {
    NaCl = 0, H2O = 1, CO2 = 2, CH4 = 3, N2 = 4, H2S = 5, NH3 = 6, H2 = 7,
    O2 = 8, CO = 9, Ar = 10, C2H6 = 11, C3H8 = 12, iC4H10 = 13, nC4H10 = 14
};

// Array index of a species (0..14).
constexpr std::size_t index(Species s) { return static_cast<std::size_t>(s); }

// Species names in Species order ("NaCl", "H2O", ..., "nC4H10").
inline constexpr std::array<std::string_view, 15> SpeciesNames = {
    "NaCl", "H2O", "CO2", "CH4", "N2", "H2S", "NH3", "H2",
    "O2", "CO", "Ar", "C2H6", "C3H8", "iC4H10", "nC4H10"};

// Name of species i, or "" when i is outside 0..14.
constexpr std::string_view speciesName(std::int64_t i)
{
    return (i >= 0 && i < 15) ? SpeciesNames[static_cast<std::size_t>(i)] : std::string_view{};
}

// ---- Shared state: 22 properties, all live for the whole run ----------------

inline MoleFractions fraction{};                      // bulk composition incl. NaCl (mole fractions)
inline double massNaCl = 0;                           // salinity w, mass % NaCl in the H2O-NaCl solution
inline double molNaCl = 0;                            // mol NaCl per mol salt-free fluid
inline std::array<std::int64_t, 15> IntegerFraction{}; // typed salt-free fractions x 10^12 (only what the user typed)
inline constexpr std::int64_t PrecisionFactor = 1000000000000; // 10^12, integer scale of mole fractions
inline SpeciesArray Ttrip{};                          // triple-point temperatures, K (NaCl: melting point)
inline SpeciesArray Tcrit{};                          // critical temperatures, K
inline SpeciesArray Pcrit{};                          // critical pressures, MPa
inline SpeciesArray Vcrit{};                          // critical molar volumes, cm3/mol
inline SpeciesArray Acentric{};                       // acentric factors
inline SpeciesArray MM{};                             // molar masses, g/mol
inline std::array<std::array<double, 15>, 15> a{};    // pair attraction parameters of the last aMixture
inline SpeciesArray b{};                              // co-volumes of the last bMixture, cm3/mol
inline double TempKelvin = 0;                         // temperature stored last by a window, K
inline double PresMPa = 0;                            // pressure stored last by a window, MPa
inline std::array<double, 4> MolarVolumes{};          // 0..2 roots of the last molar-volume calculation (0 if complex); 3 unused
inline SpeciesArray Fugacity{};                       // fugacities of the last Fugacities call, MPa
inline SpeciesArray Coefficient{};                    // fugacity coefficients of the last Fugacities call
inline SpeciesArray K_liq_vap{};                      // distribution coefficients K_i = y_i/x_i
inline MoleFractions xgas{};                          // composition of phase X (liquid-like)
inline MoleFractions ygas{};                          // composition of phase Y (vapour-like)
inline std::int64_t thermo = 0;                       // function of the thermodynamics window: 1 U, 2 H, 3 S, 4 A, 5 G; 0 none

// Start-up initialisation: every array property to zeros, every scalar to 0 (thermo 0).
// Run once at program start; tests call it to reset the shared state.
void initialise();

// ---- Species data -----------------------------------------------------------

// Fills Ttrip, Tcrit, Pcrit, Vcrit and Acentric with the fixed species constants.
void CriticalValues();
// Fills MM with the fixed molar masses (g/mol).
void MolecularMasses();

// ---- Mixing rules -----------------------------------------------------------

// a of the mixture, sum of x_i x_j a_ij (MPa cm6 K^0.5 mol^-2); rewrites Globals::a (15 x 15)
// and the species tables. NaN for T <= 0 or T not a number; pairs with weight 0 are skipped.
double aMixture(const MoleFractions& x, double w, double T);
// b of the mixture, sum of x_i b_i (cm3/mol); rewrites Globals::b and the species tables.
double bMixture(const MoleFractions& x, double w);
// Solvent (H2O-NaCl) attraction value a0(w, T) of the cross terms with gases (MPa cm6 K^0.5 mol^-2).
double a0(double w, double T);
// d(a_mix)/dT at constant composition (MPa cm6 K^-0.5 mol^-2); reads Tcrit/Pcrit, writes nothing.
double dAdT(const MoleFractions& x, double w, double T);

// ---- Equation-of-state solutions --------------------------------------------

// Pressure (MPa) at T (K) and V (cm3/mol); 0 unless V > b (then aMixture is not called).
double Pressure(const MoleFractions& x, double w, double T, double V);
// Temperature (K) at which Pressure(x, w, T, V) = P, damped secant iteration (at most 500
// passes). *converged (if given) is true only when the stopping test was met with V > b, a
// finite positive result and a residual small on the scale of the pressure; otherwise the
// return value is the last estimate, not a result (windows show "no solution").
double Temperature(const MoleFractions& x, double w, double P, double V, bool* converged = nullptr);
// The step rule of the secant iterations: half the secant step through (u_prev, f_prev) and
// (u, f); when f == f_prev != 0, twice lastStep if u == u_prev, else (u - u_prev)/2.
double HalfSecantStep(double u, double u_prev, double f, double f_prev, double lastStep);
// Roots of z^3 + c2 z^2 + c1 z + c0 = 0 in closed form (see CubicRoots); zeros when p q of
// the reduced cubic is 0 or NaN (also for p = 0 or q = 0) and when a root is not finite.
CubicRoots CubicEquation(double c2, double c1, double c0);
// The three molar volumes (cm3/mol) at T (K) and P (MPa); zeros at P = 0 or NaN. Calls
// aMixture then bMixture.
CubicRoots Volume(const MoleFractions& x, double w, double T, double P);
// One real root out of roots: mode 0 largest (vapour-like), 1 middle, 2 smallest
// (liquid-like), other modes root 2; the only real root when fewer than two are real, 0 if
// none. Sets the real part of every complex root in roots to 0.
double VolumeChoice(CubicRoots& roots, std::int64_t mode);
// Mass density (g/cm3) of x at V (cm3/mol): sum MM_i x_i / V; refills MM. No guard on V.
double Density(const MoleFractions& x, double V);

// ---- Fugacities and first composition derivatives ---------------------------

// Writes all 15 Globals::Coefficient (phi_i) and Globals::Fugacity (x_i phi_i P, MPa) at
// (T, P, V); coefficients 1 and fugacities 0 unless P != 0, T > 0 and V > b.
void Fugacities(const MoleFractions& x, double w, double T, double P, double V);
// d(n^2 a_mix)/dn_i at n = x (units of a); reads Globals::a of the last aMixture(x, w, T).
double dAdn(std::int64_t i, const MoleFractions& x, double w, double T);
// d(n b_mix)/dn_i at n = x (cm3/mol); reads Globals::b of the last bMixture(x, w).
double dBdn(std::int64_t i, const MoleFractions& x);
// dw/dn_i, derivative of the salinity (mass % per mole); reads Globals::MM; 0 for i > 1.
double dwdn(std::int64_t i, const MoleFractions& x);
// da0/dn_i through the salinity: always 0 by the model's definition.
double da0dn(std::int64_t i, const MoleFractions& x, double w, double T);

// ---- Vapour pressures and first-approach estimates --------------------------

// Vapour pressure (MPa) of species i at T (K); refills the species tables. 0 for i outside
// 0..14. At T <= 0 the species with temperature correlations give 0 (their limit T -> 0+);
// NaCl, Ar, C3H8, iC4H10, nC4H10 (straight line) and H2 (0.1) keep their rules.
double SaturationPressure(std::int64_t i, double T);
// Raoult pressure (MPa) of x at T: mode 0 bubble point sum x_i Psat_i, mode 1 dew point
// 1/sum(x_i/Psat_i) (0 if that sum is not positive); other modes 0. The sums run over the
// species present (x_i != 0).
double RaoultPressure(const MoleFractions& x, double T, std::int64_t mode);
// Wilson distribution coefficients K_i = (Pc_i/P) exp(5.373 (1 + w_i)(1 - Tc_i/T)); all 1
// unless T > 0 and P > 0 (and 1 where both terms overflow, so no entry is NaN).
SpeciesArray WilsonDistribution(double T, double P);
// Truncates x to multiples of 1e-12 and renormalises it in place to sum 1 (unchanged when the
// truncated sum is exactly 1); returns the truncated sum. A sum of 0 leaves x unchanged and
// returns 0 (a sum that is not finite likewise leaves x unchanged). Exact 64-bit integer
// arithmetic where the scaled entries and their sum fit, doubles otherwise. Does not touch
// Globals::IntegerFraction, which keeps what the user typed.
double Normaliser(MoleFractions& x);

// ---- Ideal-gas properties ---------------------------------------------------

// Ideal-gas property of the mixture at T (K), standard state 298.15 K / 0.1 MPa: mode 0 Cp
// J/(mol K), 1 entropy J/(mol K), 2 enthalpy J/mol (from the elements); other modes 0.
// Species with x_i < 1e-12 (or not finite) are absent. 0 for T <= 0 or not a number.
double IdealGas(std::int64_t mode, const MoleFractions& x, double T);

// ---- Thermodynamic functions, relative to the ideal-gas data ----------------

// Internal energy U (J/mol) at (T, V); 0 unless V > 0 and T > 0.
double Energy(const MoleFractions& x, double w, double T, double V);
// Enthalpy H = U + P V (J/mol); 0 unless V > b and T > 0.
double Enthalpy(const MoleFractions& x, double w, double T, double V);
// Entropy S (J/(mol K)) incl. ideal mixing from 0.1 MPa; 0 unless V > b and T > 0.
double Entropy(const MoleFractions& x, double w, double T, double V);
// Helmholtz energy A = U - T S (J/mol); 0 unless V > b and T > 0.
double Helmholtz(const MoleFractions& x, double w, double T, double V);
// Gibbs energy G = A + P V (J/mol); 0 unless V > b and T > 0.
double Gibbs(const MoleFractions& x, double w, double T, double V);
// Chemical potential of species i (J/mol); 0 unless V > b and T > 0, and 0 for i outside
// 0..14. For x_i <= 0 the result is not finite (no caller asks for it).
double ChemicalPotential(std::int64_t i, const MoleFractions& x, double w, double T, double V);

} // namespace Globals

// The shared types are also available without the namespace prefix.
using Globals::CubicRoots;
using Globals::MoleFractions;
using Globals::Species;
