// Shared state and species data.
#include "model/Globals.h"

namespace Globals {

namespace {

// One row of the species table; the initialiser rows fill these fields by position, so the field
// order here fixes the column order of every row below.
struct SpeciesRecord {
    double Ttrip, Tcrit, Pcrit, Vcrit, Acentric, MM;
};

// The species table, values exactly as stored.
constexpr std::array<SpeciesRecord, 15> SpeciesTable = {{
    {1074, 3900, 26, 0, 0, 58.442468},                           // 0 NaCl
    {273.16, 647.096, 22.064, 56, 0.3449, 18.01528},             // 1 H2O
    {216.592, 304.128, 7.3773, 94.118905, 0.2276, 44.0098},      // 2 CO2
    {90.6941, 190.564, 4.5922, 98.628, 0.0115, 16.04276},        // 3 CH4
    {63.148, 126.193, 3.3978, 89.46944618, 0.0403, 28.01348},    // 4 N2
    {187.6, 373.539, 8.94, 97.6998, 0.0827, 34.08188},           // 5 H2S
    {195.4, 405.6, 11.28, 72.5, 0.25, 17.03056},                 // 6 NH3
    {13.8, 32.98, 1.293, 65.029, -0.215, 2.01588},               // 7 H2
    {54.361, 154.581, 5.043, 73.36757153, 0.0218, 31.9988},      // 8 O2
    {68.127, 132.85, 3.4935, 92.16589862, 0.0663, 28.0104},      // 9 CO
    {83.3, 150.87, 4.898, 74.29496, 0, 39.9484},                 // 10 Ar
    {90.352, 305.33, 4.8718, 145.5604076, 0.0995, 30.06964},     // 11 C2H6
    {85.47, 369.83, 4.248, 200, 0.1523, 44.096},                 // 12 C3H8
    {113.55, 408.14, 3.648, 262.7, 0.177, 58.123},               // 13 iC4H10
    {134.6, 425.12, 3.796, 255, 0.2002, 58.123},                 // 14 nC4H10
}};

// One column of the species table as a per-species array.
constexpr SpeciesArray column(double SpeciesRecord::*field)
{
    SpeciesArray c{};
    // The bound 15 matches both the table and SpeciesArray, so every entry is written; as a
    // constexpr function this runs at compile time for the tables below.
    for (std::size_t i = 0; i < 15; ++i) c[i] = SpeciesTable[i].*field;
    return c;
}

// Each column is split out once at compile time, so the fill routines only copy arrays; for
// example TcritTable[1] is 647.096, taken from row 1.
constexpr SpeciesArray TtripTable = column(&SpeciesRecord::Ttrip);
constexpr SpeciesArray TcritTable = column(&SpeciesRecord::Tcrit);
constexpr SpeciesArray PcritTable = column(&SpeciesRecord::Pcrit);
constexpr SpeciesArray VcritTable = column(&SpeciesRecord::Vcrit);
constexpr SpeciesArray AcentricTable = column(&SpeciesRecord::Acentric);
constexpr SpeciesArray MMTable = column(&SpeciesRecord::MM);

} // namespace

// Zeroes the mutable state only; the species tables stay zero until CriticalValues and
// MolecularMasses refill them, so after a reset they must run before Tcrit or MM are read.
void initialise()
{
    fraction.fill(0);
    massNaCl = 0;
    molNaCl = 0;
    IntegerFraction.fill(0);
    // PrecisionFactor is the constant 10^12.
    Ttrip.fill(0);
    Tcrit.fill(0);
    Pcrit.fill(0);
    Vcrit.fill(0);
    Acentric.fill(0);
    MM.fill(0);
    // a is an array of rows, so each row is zeroed in turn.
    for (auto& row : a)
        row.fill(0);
    b.fill(0);
    TempKelvin = 0;
    PresMPa = 0;
    MolarVolumes.fill(0);
    Fugacity.fill(0);
    Coefficient.fill(0);
    K_liq_vap.fill(0);
    xgas.fill(0);
    ygas.fill(0);
    thermo = 0;
}

// aMixture and bMixture call this at each use, so any value written into these tables between
// calls is overwritten.
void CriticalValues()
{
    Ttrip = TtripTable;
    Tcrit = TcritTable;
    Pcrit = PcritTable;
    Vcrit = VcritTable;
    Acentric = AcentricTable;
}

// MM is filled apart from the critical constants; Density refills it on its own.
void MolecularMasses() { MM = MMTable; }

} // namespace Globals
