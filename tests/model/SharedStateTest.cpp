// Shared state and species data.
#include "ModelTestSupport.h"

using namespace tavrin_test;

namespace {

// This test runs without the fixture. It first makes each field non-zero, so that the single
// initialise() call below has to reset every one of them.
TEST(SharedState, InitialiseResetsEverything)
{
    Globals::fraction[3] = 0.5;
    Globals::massNaCl = 3;
    Globals::molNaCl = 0.1;
    Globals::IntegerFraction[2] = 42;
    Globals::Tcrit[1] = 1;
    Globals::a[14][14] = 7;
    Globals::b[0] = 2;
    Globals::TempKelvin = 300;
    Globals::PresMPa = 10;
    Globals::MolarVolumes[3] = 1;
    Globals::Fugacity[4] = 1;
    Globals::Coefficient[4] = 1;
    Globals::K_liq_vap[5] = 2;
    Globals::xgas[6] = 1;
    Globals::ygas[7] = 1;
    Globals::thermo = 3;
    Globals::initialise();

    for (double v : Globals::fraction) EXPECT_EQ(v, 0);
    for (auto v : Globals::IntegerFraction) EXPECT_EQ(v, 0);
    // An initializer_list of pointers needs one element type, so each of these arrays has the same
    // type.
    for (const auto* arr : {&Globals::Ttrip, &Globals::Tcrit, &Globals::Pcrit, &Globals::Vcrit, &Globals::Acentric,
                            &Globals::MM, &Globals::b, &Globals::Fugacity, &Globals::Coefficient,
                            &Globals::K_liq_vap, &Globals::xgas, &Globals::ygas})
        for (double v : *arr) EXPECT_EQ(v, 0);
    for (const auto& row : Globals::a)
        for (double v : row) EXPECT_EQ(v, 0);
    for (double v : Globals::MolarVolumes) EXPECT_EQ(v, 0);
    // MolarVolumes holds 4 entries, unlike the 15-entry species arrays, and a is 15 by 15.
    EXPECT_EQ(Globals::MolarVolumes.size(), 4u);
    EXPECT_EQ(Globals::a.size(), 15u);
    EXPECT_EQ(Globals::a[0].size(), 15u);
    EXPECT_EQ(Globals::massNaCl, 0);
    EXPECT_EQ(Globals::molNaCl, 0);
    EXPECT_EQ(Globals::TempKelvin, 0);
    EXPECT_EQ(Globals::PresMPa, 0);
    EXPECT_EQ(Globals::thermo, 0);
    // PrecisionFactor is not zeroed: initialise() sets it to 1e12.
    EXPECT_EQ(Globals::PrecisionFactor, 1000000000000);
}

TEST(SharedState, SpeciesOrderAndNames)
{
    // The names are listed in species index order: NaCl is index 0 and H2O is index 1, which the
    // other tests rely on when they use raw indices.
    const char* names[] = {"NaCl", "H2O", "CO2", "CH4", "N2", "H2S", "NH3", "H2",
                           "O2", "CO", "Ar", "C2H6", "C3H8", "iC4H10", "nC4H10"};
    for (std::int64_t i = 0; i < 15; ++i) {
        EXPECT_EQ(Globals::speciesName(i), names[i]);
        EXPECT_EQ(Globals::SpeciesNames[static_cast<std::size_t>(i)], names[i]);
    }
    // An index outside 0..14 gives an empty name, not a failure.
    EXPECT_EQ(Globals::speciesName(-1), "");
    EXPECT_EQ(Globals::speciesName(15), "");
    EXPECT_EQ(Globals::index(Species::NaCl), 0u);
    EXPECT_EQ(Globals::index(Species::H2O), 1u);
    EXPECT_EQ(Globals::index(Species::Ar), 10u);
    EXPECT_EQ(Globals::index(Species::nC4H10), 14u);
}

// One expected row of species data, compared field by field with the tables that CriticalValues()
// and MolecularMasses() fill.
struct CriticalRow {
    Species s;
    double Ttrip, Tcrit, Pcrit, Vcrit, Acentric, MM;
};

// The species table.
const CriticalRow kTable[] = {
    {Species::NaCl, 1074, 3900, 26, 0, 0, 58.442468},
    {Species::H2O, 273.16, 647.096, 22.064, 56, 0.3449, 18.01528},
    {Species::CO2, 216.592, 304.128, 7.3773, 94.118905, 0.2276, 44.0098},
    {Species::CH4, 90.6941, 190.564, 4.5922, 98.628, 0.0115, 16.04276},
    {Species::N2, 63.148, 126.193, 3.3978, 89.46944618, 0.0403, 28.01348},
    {Species::H2S, 187.6, 373.539, 8.94, 97.6998, 0.0827, 34.08188},
    {Species::NH3, 195.4, 405.6, 11.28, 72.5, 0.25, 17.03056},
    {Species::H2, 13.8, 32.98, 1.293, 65.029, -0.215, 2.01588},
    {Species::O2, 54.361, 154.581, 5.043, 73.36757153, 0.0218, 31.9988},
    {Species::CO, 68.127, 132.85, 3.4935, 92.16589862, 0.0663, 28.0104},
    {Species::Ar, 83.3, 150.87, 4.898, 74.29496, 0, 39.9484},
    {Species::C2H6, 90.352, 305.33, 4.8718, 145.5604076, 0.0995, 30.06964},
    {Species::C3H8, 85.47, 369.83, 4.248, 200, 0.1523, 44.096},
    {Species::iC4H10, 113.55, 408.14, 3.648, 262.7, 0.177, 58.123},
    {Species::nC4H10, 134.6, 425.12, 3.796, 255, 0.2002, 58.123},
};

TEST(SharedState, CriticalValuesAndMolecularMassesFillTheTables)
{
    // initialise() runs first because no fixture resets the shared state left by earlier tests.
    Globals::initialise();
    Globals::CriticalValues();
    // A repeated call must leave identical values, so filling the tables is idempotent.
    Globals::CriticalValues();   // a second call leaves the same values
    Globals::MolecularMasses();
    for (const auto& r : kTable) {
        const auto i = Globals::index(r.s);
        SCOPED_TRACE(std::string(Globals::SpeciesNames[i]));
        EXPECT_EQ(Globals::Ttrip[i], r.Ttrip);
        EXPECT_EQ(Globals::Tcrit[i], r.Tcrit);
        EXPECT_EQ(Globals::Pcrit[i], r.Pcrit);
        EXPECT_EQ(Globals::Vcrit[i], r.Vcrit);
        EXPECT_EQ(Globals::Acentric[i], r.Acentric);
        EXPECT_EQ(Globals::MM[i], r.MM);
    }
    EXPECT_EQ(Globals::Tcrit[1], 647.096);
    EXPECT_EQ(Globals::Pcrit[1], 22.064);
    EXPECT_EQ(Globals::MM[13], 58.123);
    EXPECT_EQ(Globals::MM[14], 58.123);
    EXPECT_EQ(Globals::Acentric[7], -0.215);
    // Neither fill call writes MolarVolumes, so it keeps the 0 that initialise() set.
    EXPECT_EQ(Globals::MolarVolumes[3], 0);
}

TEST(SharedState, CriticalValuesDoesNotTouchMolarMasses)
{
    Globals::initialise();
    Globals::CriticalValues();
    // Molar masses stay 0 until MolecularMasses() runs, which is why the ModelTest fixture calls
    // it after initialise().
    for (double v : Globals::MM) EXPECT_EQ(v, 0);
}

} // namespace
